#pragma once
// Base of a settings page that the host shows among its options. The page edits its settings
// freely and keeps them to itself until the host commits the page (its OK or Apply), when the
// host calls Commit: that is the only moment a page writes them out.
#include "kor/KORVidCtl.h"

class KORVidCtlTweakerint : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlTweakerint)
 public:
  KORVidCtlTweakerint() = default;
  KORVidCtlTweakerint(KORBaseUnknown* iParent, const KORString& iName);

  // Writes the page's settings out; a page without stored settings has nothing to do.
  virtual void Commit() {}

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlTweakerint() override = default;
};
