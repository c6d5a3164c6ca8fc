#pragma once
// What a tab shows in the header of one page. Reference-counted: a tab keeps its own reference.
#include "kor/KORBaseUnknown.h"
#include "kor/KORUnicodeString.h"

class KORVidTabHeaderData : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORVidTabHeaderData)
 public:
  KORVidTabHeaderData() = default;

  void SetLabel(const KORUnicodeString& iLabel) { _label = iLabel; }
  const KORUnicodeString& GetLabel() const { return _label; }

 protected:
  ~KORVidTabHeaderData() override = default;

 private:
  KORUnicodeString _label;
};
