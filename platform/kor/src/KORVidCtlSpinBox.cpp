/*
 * An integer spin box built on KORVidCtlNumberBox<int>, a template it shares with the double
 * version; what is added here is the metaclass, the builder and the ValueChanged event.
 */
#include "kor/KORVidCtlSpinBox.h"

#include "kor/KORDictionary.h"

KOR_DEFINE_METACLASS(KORVidCtlSpinBox, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlSpinBoxSYPMetaClassBuilder", &KORVidCtlSpinBox::CreateSYPMetaClassBuilder),
     true);
}

KORSYPEvent* KORVidCtlSpinBox::ValueChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlSpinBox>("ValueChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlSpinBox::CreateSYPMetaClassBuilder() {
  // KORVidCtl is given as the parent name although the direct C++ base is the number box template.
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlSpinBox", "KORVidCtl");
  AddNumberProperties<KORVidCtlSpinBox>(builder);
  builder->AddEvent("ValueChanged", &KORVidCtlSpinBox::ValueChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidCtlSpinBox(); });
  return builder;
}

KORVidCtlSpinBox::KORVidCtlSpinBox(KORBaseUnknown* iParent, const KORString& iName)
    : KORVidCtlNumberBox<int>(iParent, iName, 100) {}
