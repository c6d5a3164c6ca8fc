/*
 * Describes VisQualityParamUI to the framework by name: its properties, its events, its slider
 * handlers and how to create an instance. Registration hands the dictionary the address of the
 * builder function, not a finished builder, so each call of that function makes a new one. The
 * names given here are the strings by which the class's members are reached.
 */
#include "VisQualityParamUISYPIntro.h"

#include "VisQualityParamUI.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "visquality/VisQuality.h"

KORSYPMetaClassBuilder* VisQualityParamUI::CreateSYPMetaClassBuilder() {
  using C = VisQualityParamUI;
  auto* builder = new KORSYPMetaClassBuilder("VisQualityParamUI", "KORVidCtl");
  builder->AddProperty<C>("LabelName", &C::GetLabelName);
  builder->AddProperty<C>("ControlName", &C::GetControlName);
  // The three float properties read through the same getter and differ in their setter alone, so a
  // change to GetFloatValue affects all of them.
  builder->AddProperty<C>("FloatValue", &C::GetFloatValue, &C::SetFloatValue);
  builder->AddProperty<C>("TwoDecimalFloatValue", &C::GetFloatValue, &C::SetTwoDecimalFloatValue);
  builder->AddProperty<C>("ThreeDecimalFloatValue", &C::GetFloatValue, &C::SetThreeDecimalFloatValue);
  // Properties given a getter and no setter offer no way to write through this table.
  builder->AddProperty<C>("IsEnabled", &C::GetIsEnabled);
  builder->AddProperty<C>("IsDisabled", &C::GetIsDisabled);
  builder->AddProperty<C>("IsVisible", &C::GetIsVisible);
  builder->AddProperty<C>("IsModified", &C::GetIsModified);
  builder->AddProperty<C>("Override", &C::GetOverride, &C::SetOverrideProperty);
  builder->AddProperty<C>("EnumValue", &C::GetEnumValue, &C::SetEnumValue);
  builder->AddProperty<C>("IntValue", &C::GetIntValue, &C::SetIntValue);
  builder->AddProperty<C>("BoolValue", &C::GetBoolValue, &C::SetBoolValue);
  // Reads the same integer as IntValue; only writing takes another path.
  builder->AddProperty<C>("PowerIntValue", &C::GetIntValue, &C::SetPowerIntValue);

  builder->AddEvent("ValueChanged", &C::ValueChanged);
  builder->AddEvent("OverrideSet", &C::OverrideSet);
  builder->AddEvent("OverrideRemoved", &C::OverrideRemoved);

  builder->AddHandler<C>("IntSliderValueChanged", &C::IntSliderValueChanged);
  builder->AddHandler<C>("PowerIntSliderValueChanged", &C::PowerIntSliderValueChanged);
  builder->AddHandler<C>("FloatSliderValueChanged", &C::FloatSliderValueChanged);
  builder->AddHandler<C>("TwoDecimalSliderValueChanged", &C::TwoDecimalSliderValueChanged);
  builder->AddHandler<C>("ThreeDecimalSliderValueChanged", &C::ThreeDecimalSliderValueChanged);

  // An instance made here starts with an empty name and NoMode, so it stands for no parameter yet.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C("", VisQuality::NoMode); });
  return builder;
}

void VisQualityParamUISYPIntroRegister() {
  KORDictionary::Register("VisQualityParamUISYPMetaClassBuilder", &VisQualityParamUI::CreateSYPMetaClassBuilder);
}
