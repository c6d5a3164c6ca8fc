/*
 * Publishes VisNewQualityEditorFrame to the KOR framework by name, pairing property strings with
 * getters and setters and adding one event and a factory. The register function hands
 * KORDictionary the address of CreateSYPMetaClassBuilder, so registering builds nothing itself;
 * each call of that function returns a newly allocated builder.
 */
#include "VisNewQualityEditorFrameSYPIntro.h"

#include "VisNewQualityEditorFrame.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisNewQualityEditorFrame::CreateSYPMetaClassBuilder() {
  using C = VisNewQualityEditorFrame;
  auto* builder = new KORSYPMetaClassBuilder("VisNewQualityEditorFrame", "KORVidCtl");
  builder->AddProperty<C>("GroupUI", &C::GetGroupUI);
  builder->AddProperty<C>("GroupEnumValue", &C::GetGroupEnumValue, &C::SetGroupEnumValue);
  builder->AddProperty<C>("DynGroupEnumValue", &C::GetDynGroupEnumValue, &C::SetDynGroupEnumValue);
  builder->AddProperty<C>("VRGroupEnumValue", &C::GetVRGroupEnumValue, &C::SetVRGroupEnumValue);
  builder->AddProperty<C>("GIGroupEnumValue", &C::GetGIGroupEnumValue, &C::SetGIGroupEnumValue);
  builder->AddProperty<C>("PresetLinked", &C::GetPresetLinked, &C::SetPresetLinked);
  builder->AddProperty<C>("CustomMode", &C::GetCustomMode);
  builder->AddProperty<C>("GIMode", &C::GetGIMode, &C::SetGIMode);
  builder->AddProperty<C>("IsSaveIconVisible", &C::GetIsSaveIconVisible);
  builder->AddProperty<C>("IsDeleteIconVisible", &C::GetIsDeleteIconVisible);
  builder->AddProperty<C>("SavePreset", &C::GetSavePreset, &C::SetSavePreset);
  builder->AddProperty<C>("DeletePreset", &C::GetDeletePreset, &C::SetDeletePreset);

  builder->AddEvent("PresetModified", &C::PresetModified);

  // An instance made here starts in NoMode, so SetRenderMode or SetGIMode has to run before
  // GetGroupUI, which builds its groups from the parameter list of the current mode.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(VisQuality::NoMode); });
  return builder;
}

void VisNewQualityEditorFrameSYPIntroRegister() {
  KORDictionary::Register("VisNewQualityEditorFrameSYPMetaClassBuilder",
                          &VisNewQualityEditorFrame::CreateSYPMetaClassBuilder);
}
