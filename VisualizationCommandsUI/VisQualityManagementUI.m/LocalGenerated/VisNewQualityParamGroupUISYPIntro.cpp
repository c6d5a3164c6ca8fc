/*
 * Publishes VisNewQualityParamGroupUI, one titled group of quality parameters, with separate
 * static and dynamic preset values and a change event for each. Registration stores the address of
 * the builder function under a dictionary key; the builder itself is allocated when that function
 * is called.
 */
#include "VisNewQualityParamGroupUISYPIntro.h"

#include "VisNewQualityParamGroupUI.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisNewQualityParamGroupUI::CreateSYPMetaClassBuilder() {
  using C = VisNewQualityParamGroupUI;
  auto* builder = new KORSYPMetaClassBuilder("VisNewQualityParamGroupUI", "KORVidCtl");
  builder->AddProperty<C>("ParamUI", &C::GetParamUI);
  builder->AddProperty<C>("GroupTitle", &C::GetGroupTitle);
  builder->AddProperty<C>("GroupEnumValue", &C::GetGroupEnumValue, &C::SetGroupEnumValue);
  builder->AddProperty<C>("DynGroupEnumValue", &C::GetDynGroupEnumValue, &C::SetDynGroupEnumValue);
  builder->AddProperty<C>("GroupExpand", &C::GetGroupExpand, &C::SetGroupExpand);
  builder->AddProperty<C>("IsDynamicHidden", &C::GetIsDynamicHidden);
  builder->AddProperty<C>("GroupMerge", &C::GetGroupMerge);
  builder->AddProperty<C>("GroupEnable", &C::GetGroupEnable);
  builder->AddProperty<C>("IsDynamicComboEnabled", &C::GetIsDynamicComboEnabled);
  builder->AddProperty<C>("IsStaticComboEnabled", &C::GetIsStaticComboEnabled);

  builder->AddEvent("ValueChanged", &C::ValueChanged);
  builder->AddEvent("DynValueChanged", &C::DynValueChanged);

  // The factory has no group name to give, hence the empty string. VisNewQualityEditorFrame does
  // not come this way: it calls VisNewQualityParamGroupUI::Create with a name, a mode and a
  // template name.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(""); });
  return builder;
}

void VisNewQualityParamGroupUISYPIntroRegister() {
  KORDictionary::Register("VisNewQualityParamGroupUISYPMetaClassBuilder",
                          &VisNewQualityParamGroupUI::CreateSYPMetaClassBuilder);
}
