/*
 * Registers a control type that brings a metaclass, a builder and a forwarding constructor, with
 * no properties or events added to the builder.
 */
#include "kor/KORVidCtlTweakerint.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KOR_DEFINE_METACLASS(KORVidCtlTweakerint, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlTweakerintSYPMetaClassBuilder", &KORVidCtlTweakerint::CreateSYPMetaClassBuilder),
     true);
}

KORSYPMetaClassBuilder* KORVidCtlTweakerint::CreateSYPMetaClassBuilder() {
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlTweakerint", "KORVidCtl");
  // The object is made with new and handed out as a KORBaseUnknown pointer.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidCtlTweakerint(); });
  return builder;
}

KORVidCtlTweakerint::KORVidCtlTweakerint(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}
