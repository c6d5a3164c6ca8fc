#pragma once
// A container that scrolls its children when they do not fit; headless, it only holds them.
#include "kor/KORVidCtl.h"

class KORVidCtlScrollableArea : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlScrollableArea)
 public:
  explicit KORVidCtlScrollableArea(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlScrollableArea() override = default;
};
