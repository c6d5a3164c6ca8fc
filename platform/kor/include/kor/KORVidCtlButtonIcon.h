#pragma once
// A button showing its icon rather than its text; it behaves as KORVidCtlButton.
#include "kor/KORVidCtlButton.h"

class KORVidCtlButtonIcon : public KORVidCtlButton {
  KOR_DECLARE_METACLASS(KORVidCtlButtonIcon)
 public:
  explicit KORVidCtlButtonIcon(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlButtonIcon() override = default;
};
