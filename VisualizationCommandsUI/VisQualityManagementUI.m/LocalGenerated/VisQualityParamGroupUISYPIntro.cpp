/*
 * Publishes VisQualityParamGroupUI, a titled group whose preset is exposed as one flag per preset
 * instead of an index. Registration hands over the address of the builder function, and a builder
 * exists only once that function is called.
 */
#include "VisQualityParamGroupUISYPIntro.h"

#include "VisQualityParamGroupUI.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisQualityParamGroupUI::CreateSYPMetaClassBuilder() {
  using C = VisQualityParamGroupUI;
  auto* builder = new KORSYPMetaClassBuilder("VisQualityParamGroupUI", "KORVidCtl");
  builder->AddProperty<C>("GroupTitle", &C::GetGroupTitle);
  builder->AddProperty<C>("ParamUI", &C::GetParamUI);
  // Nothing in this table makes these seven preset flags exclusive; any relation between them has
  // to be kept by the setters. A further preset needs a flag of its own here.
  builder->AddIntBoolProperty<C>("IsLowPreset", &C::GetIsLowPreset, &C::SetIsLowPreset);
  builder->AddIntBoolProperty<C>("IsMediumPreset", &C::GetIsMediumPreset, &C::SetIsMediumPreset);
  builder->AddIntBoolProperty<C>("IsHighPreset", &C::GetIsHighPreset, &C::SetIsHighPreset);
  builder->AddIntBoolProperty<C>("IsUltraPreset", &C::GetIsUltraPreset, &C::SetIsUltraPreset);
  builder->AddIntBoolProperty<C>("IsDefaultPreset", &C::GetIsDefaultPreset, &C::SetIsDefaultPreset);
  builder->AddIntBoolProperty<C>("IsImmersivePreset", &C::GetIsImmersivePreset, &C::SetIsImmersivePreset);
  builder->AddIntBoolProperty<C>("IsFastPreset", &C::GetIsFastPreset, &C::SetIsFastPreset);
  builder->AddIntBoolProperty<C>("VRMode", &C::GetVRMode, &C::SetVRModeProperty);
  builder->AddIntBoolProperty<C>("GIMode", &C::GetGIMode, &C::SetGIModeProperty);

  builder->AddEvent("ValueChanged", &C::ValueChanged);

  // The group starts with an empty name, since the factory has none to pass.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(""); });
  return builder;
}

void VisQualityParamGroupUISYPIntroRegister() {
  KORDictionary::Register("VisQualityParamGroupUISYPMetaClassBuilder",
                          &VisQualityParamGroupUI::CreateSYPMetaClassBuilder);
}
