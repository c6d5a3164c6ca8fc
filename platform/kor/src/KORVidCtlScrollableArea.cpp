/*
 * Registers a control type with a creation function of its own and no added properties or events;
 * construction simply forwards to KORVidCtl.
 */
#include "kor/KORVidCtlScrollableArea.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KOR_DEFINE_METACLASS(KORVidCtlScrollableArea, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlScrollableAreaSYPMetaClassBuilder",
                             &KORVidCtlScrollableArea::CreateSYPMetaClassBuilder),
     true);
}

KORSYPMetaClassBuilder* KORVidCtlScrollableArea::CreateSYPMetaClassBuilder() {
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlScrollableArea", "KORVidCtl");
  // Objects made through the builder get no parent or name argument; code that has them uses the
  // constructor directly.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidCtlScrollableArea(); });
  return builder;
}

KORVidCtlScrollableArea::KORVidCtlScrollableArea(KORBaseUnknown* iParent, const KORString& iName)
    : KORVidCtl(iParent, iName) {}
