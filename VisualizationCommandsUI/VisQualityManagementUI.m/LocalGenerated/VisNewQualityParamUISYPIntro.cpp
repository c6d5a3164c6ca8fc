/*
 * Publishes VisNewQualityParamUI, the control of a single quality parameter, by name. Most values
 * come as a static entry and a twin prefixed with Dyn, and the same split runs through the change
 * events and the slider handlers. One stored number can be published under several property names
 * that share a getter and differ in the setter. The register function gives KORDictionary the
 * address of the builder function, which allocates a new builder on each call.
 */
#include "VisNewQualityParamUISYPIntro.h"

#include "VisNewQualityParamUI.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "visquality/VisQuality.h"

KORSYPMetaClassBuilder* VisNewQualityParamUI::CreateSYPMetaClassBuilder() {
  using C = VisNewQualityParamUI;
  auto* builder = new KORSYPMetaClassBuilder("VisNewQualityParamUI", "KORVidCtl");
  builder->AddProperty<C>("LabelName", &C::GetLabelName);
  builder->AddProperty<C>("ControlName", &C::GetControlName);
  builder->AddProperty<C>("FloatValue", &C::GetFloatValue, &C::SetFloatValue);
  builder->AddProperty<C>("DynFloatValue", &C::GetDynFloatValue, &C::SetDynFloatValue);
  // The decimal variants are not separate values: they read through GetFloatValue or
  // GetDynFloatValue like the plain float entries and only write through setters of their own. A
  // write through one name therefore changes what the others read, and a change to the shared
  // getter reaches all three names of its column.
  builder->AddProperty<C>("TwoDecimalFloatValue", &C::GetFloatValue, &C::SetTwoDecimalFloatValue);
  builder->AddProperty<C>("DynTwoDecimalFloatValue", &C::GetDynFloatValue, &C::SetDynTwoDecimalFloatValue);
  builder->AddProperty<C>("ThreeDecimalFloatValue", &C::GetFloatValue, &C::SetThreeDecimalFloatValue);
  builder->AddProperty<C>("DynThreeDecimalFloatValue", &C::GetDynFloatValue, &C::SetDynThreeDecimalFloatValue);
  builder->AddProperty<C>("IsEnabled", &C::GetIsEnabled);
  builder->AddProperty<C>("IsDynEnabled", &C::GetIsDynEnabled);
  builder->AddProperty<C>("IsDisabled", &C::GetIsDisabled);
  builder->AddProperty<C>("IsDynDisabled", &C::GetIsDynDisabled);
  builder->AddProperty<C>("IsVisible", &C::GetIsVisible);
  builder->AddProperty<C>("IsDynVisible", &C::GetIsDynVisible);
  builder->AddProperty<C>("GoupMerge", &C::GetGoupMerge);
  builder->AddProperty<C>("Override", &C::GetOverride, &C::SetOverrideProperty);
  builder->AddProperty<C>("EnumValue", &C::GetEnumValue, &C::SetEnumValue);
  builder->AddProperty<C>("DynEnumValue", &C::GetDynEnumValue, &C::SetDynEnumValue);
  builder->AddProperty<C>("IntValue", &C::GetIntValue, &C::SetIntValue);
  builder->AddProperty<C>("DynIntValue", &C::GetDynIntValue, &C::SetDynIntValue);
  // Same arrangement as the float variants: PowerIntValue reads what IntValue reads, and only the
  // setter differs.
  builder->AddProperty<C>("PowerIntValue", &C::GetIntValue, &C::SetPowerIntValue);
  builder->AddProperty<C>("DynPowerIntValue", &C::GetDynIntValue, &C::SetDynPowerIntValue);
  builder->AddProperty<C>("BoolValue", &C::GetBoolValue, &C::SetBoolValue);
  builder->AddProperty<C>("DynBoolValue", &C::GetDynBoolValue, &C::SetDynBoolValue);

  builder->AddEvent("DynValueChanged", &C::DynValueChanged);
  builder->AddEvent("ValueChanged", &C::ValueChanged);
  builder->AddEvent("OverrideSet", &C::OverrideSet);
  builder->AddEvent("OverrideRemoved", &C::OverrideRemoved);

  // One handler per numeric variant and column, matching the setters above. A new numeric variant
  // needs its property pair and its handler pair here to be reachable by name.
  builder->AddHandler<C>("IntSliderValueChg", &C::IntSliderValueChg);
  builder->AddHandler<C>("DynIntSliderValueChg", &C::DynIntSliderValueChg);
  builder->AddHandler<C>("PowerIntSliderValueChg", &C::PowerIntSliderValueChg);
  builder->AddHandler<C>("DynPowerIntSliderValueChg", &C::DynPowerIntSliderValueChg);
  builder->AddHandler<C>("FloatSliderValueChg", &C::FloatSliderValueChg);
  builder->AddHandler<C>("DynFloatSliderValueChg", &C::DynFloatSliderValueChg);
  builder->AddHandler<C>("TwoDecimalSliderValueChg", &C::TwoDecimalSliderValueChg);
  builder->AddHandler<C>("DynTwoDecimalSliderValueChg", &C::DynTwoDecimalSliderValueChg);
  builder->AddHandler<C>("ThreeDecimalSliderValueChg", &C::ThreeDecimalSliderValueChg);
  builder->AddHandler<C>("DynThreeDecimalSliderValueChg", &C::DynThreeDecimalSliderValueChg);

  // Created without a parameter name and in NoMode, because the factory takes no arguments; the
  // instance stands for no parameter yet.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C("", VisQuality::NoMode); });
  return builder;
}

void VisNewQualityParamUISYPIntroRegister() {
  KORDictionary::Register("VisNewQualityParamUISYPMetaClassBuilder", &VisNewQualityParamUI::CreateSYPMetaClassBuilder);
}
