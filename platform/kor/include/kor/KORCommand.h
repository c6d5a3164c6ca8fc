#pragma once
// A host command: what opens a panel window and stays its parent command. It does not own
// the windows it opens.
#include "kor/KORBaseUnknown.h"
#include "kor/KORString.h"

class KORCommand : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORCommand)
 public:
  explicit KORCommand(const KORString& iName = KORString()) : _name(iName) {}
  const KORString& GetName() const { return _name; }

 protected:
  ~KORCommand() override = default;

 private:
  KORString _name;
};
