/*
 * Publishes VisQualityManagementCtl by name: preset indexes, flags that open or close custom
 * edition, link states, denoiser states and modified flags, along with edition events and
 * handlers. Boolean states pass through AddIntBoolProperty, indexes through AddProperty. The
 * register function stores the address of the builder function, and each call of that function
 * returns a newly allocated builder.
 */
#include "VisQualityManagementCtlSYPIntro.h"

#include "VisQualityManagementCtl.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisQualityManagementCtl::CreateSYPMetaClassBuilder() {
  using C = VisQualityManagementCtl;
  auto* builder = new KORSYPMetaClassBuilder("VisQualityManagementCtl", "KORVidCtl");
  builder->AddIntBoolProperty<C>("IsCustomStatic", &C::GetIsCustomStatic, &C::SetIsCustomStatic);
  builder->AddIntBoolProperty<C>("EditCustom", &C::GetEditCustom, &C::SetEditCustom);
  builder->AddProperty<C>("StaticPresetIndex", &C::GetStaticPresetIndex, &C::SetStaticPresetIndex);
  builder->AddProperty<C>("DynamicPresetIndex", &C::GetDynamicPresetIndex, &C::SetDynamicPresetIndex);
  // The getter is bound directly here because this class's GetPresetLinked can be read without
  // choosing a mode; VisNewQualityManagementCtl needs a lambda for the same property. The GI link
  // is a separate property below, so the two can differ.
  builder->AddIntBoolProperty<C>("PresetLinked", &C::GetPresetLinked, &C::SetPresetLinked);
  builder->AddProperty<C>("VRPresetIndex", &C::GetVRPresetIndex, &C::SetVRPresetIndex);
  builder->AddIntBoolProperty<C>("EditVRCustom", &C::GetEditVRCustom, &C::SetEditVRCustom);
  builder->AddProperty<C>("UseCasePresetIndex", &C::GetUseCasePresetIndex, &C::SetUseCasePresetIndex);
  builder->AddIntBoolProperty<C>("GIPresetLinked", &C::GetGIPresetLinked, &C::SetGIPresetLinked);
  builder->AddIntBoolProperty<C>("EditGICustom", &C::GetEditGICustom, &C::SetEditGICustom);
  // Both denoiser states have no setter, so a binding can show them but not change them.
  builder->AddIntBoolProperty<C>("IsDenoiserOverride", &C::GetIsDenoiserOverride);
  builder->AddIntBoolProperty<C>("IsDenoiserEnabled", &C::GetIsDenoiserEnabled);
  builder->AddProperty<C>("StaticPresetModified", &C::GetStaticPresetModified);
  builder->AddProperty<C>("DynamicPresetModified", &C::GetDynamicPresetModified);
  builder->AddProperty<C>("UseCasePresetModified", &C::GetUseCasePresetModified);

  builder->AddEvent("CustomEditionStarted", &C::CustomEditionStarted);
  builder->AddEvent("CustomEditionEnded", &C::CustomEditionEnded);

  builder->AddHandler<C>("CustomPresetModified", &C::CustomPresetModified);
  builder->AddHandler<C>("CustomPresetOK", &C::CustomPresetOK);
  builder->AddHandler<C>("CustomPresetCancle", &C::CustomPresetCancle);
  builder->AddHandler<C>("GlobalDenoiserModified", &C::GlobalDenoiserModified);

  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C; });
  return builder;
}

void VisQualityManagementCtlSYPIntroRegister() {
  KORDictionary::Register("VisQualityManagementCtlSYPMetaClassBuilder",
                          &VisQualityManagementCtl::CreateSYPMetaClassBuilder);
}
