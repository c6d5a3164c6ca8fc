/*
 * Publishes VisNewQualityManagementCtl by name: preset indexes, link and mode switches, modified
 * flags, edition events and handlers for a custom preset. The register function passes the builder
 * function's address to KORDictionary, and each call of that function allocates a fresh builder
 * and returns it. Entries given a getter alone are read-only through this table.
 */
#include "VisNewQualityManagementCtlSYPIntro.h"

#include "VisNewQualityManagementCtl.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisNewQualityManagementCtl::CreateSYPMetaClassBuilder() {
  using C = VisNewQualityManagementCtl;
  auto* builder = new KORSYPMetaClassBuilder("VisNewQualityManagementCtl", "KORVidCtl");
  builder->AddProperty<C>("StaticPresetIndex", &C::GetStaticPresetIndex, &C::SetStaticPresetIndex);
  builder->AddProperty<C>("DynamicPresetIndex", &C::GetDynamicPresetIndex, &C::SetDynamicPresetIndex);
  // GetPresetLinked takes a render mode, which a property read cannot supply, so the lambda fixes
  // it to StaticMode and turns the bool into 1 or 0. The published link state is therefore the
  // static one.
  builder->AddIntBoolProperty<C>(
      "PresetLinked", [](C* iCtl) { return iCtl->GetPresetLinked(VisQuality::StaticMode) ? 1 : 0; },
      &C::SetPresetLinked);
  builder->AddProperty<C>("VRPresetIndex", &C::GetVRPresetIndex, &C::SetVRPresetIndex);
  builder->AddProperty<C>("UseCasePresetIndex", &C::GetUseCasePresetIndex, &C::SetUseCasePresetIndex);
  builder->AddIntBoolProperty<C>("BasicMode", &C::GetBasicMode);
  builder->AddIntBoolProperty<C>("AdvancedMode", &C::GetAdvancedMode, &C::SetAdvancedMode);
  builder->AddProperty<C>("ActiveRenderModeTabIndex", &C::GetActiveRenderModeTabIndex, &C::SetActiveRenderModeTabIndex);
  builder->AddProperty<C>("StaticPresetModified", &C::GetStaticPresetModified);
  builder->AddProperty<C>("DynamicPresetModified", &C::GetDynamicPresetModified);
  builder->AddProperty<C>("UseCasePresetModified", &C::GetUseCasePresetModified);

  builder->AddEvent("CustomEditionStarted", &C::CustomEditionStarted);
  builder->AddEvent("CustomEditionEnded", &C::CustomEditionEnded);

  // Handlers are reached through these strings, so renaming a C++ method is harmless while the
  // string stays, but a changed string breaks whatever binds to it.
  builder->AddHandler<C>("CustomPresetModified", &C::CustomPresetModified);
  builder->AddHandler<C>("CustomPresetOK", &C::CustomPresetOK);
  builder->AddHandler<C>("CustomPresetCancel", &C::CustomPresetCancel);

  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

void VisNewQualityManagementCtlSYPIntroRegister() {
  KORDictionary::Register("VisNewQualityManagementCtlSYPMetaClassBuilder",
                          &VisNewQualityManagementCtl::CreateSYPMetaClassBuilder);
}
