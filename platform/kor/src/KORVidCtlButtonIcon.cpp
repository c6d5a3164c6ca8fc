/*
 * Defines a button type with its own metaclass and creation function, built on the click behaviour
 * of KORVidCtlButton.
 */
#include "kor/KORVidCtlButtonIcon.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KOR_DEFINE_METACLASS(KORVidCtlButtonIcon, KORVidCtlButton, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlButtonIconSYPMetaClassBuilder", &KORVidCtlButtonIcon::CreateSYPMetaClassBuilder),
     true);
}

KORSYPMetaClassBuilder* KORVidCtlButtonIcon::CreateSYPMetaClassBuilder() {
  // KORVidCtlButton is named as the parent, and no property or event is added to the builder for
  // this type.
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlButtonIcon", "KORVidCtlButton");
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidCtlButtonIcon(); });
  return builder;
}

KORVidCtlButtonIcon::KORVidCtlButtonIcon(KORBaseUnknown* iParent, const KORString& iName)
    : KORVidCtlButton(iParent, iName) {}
