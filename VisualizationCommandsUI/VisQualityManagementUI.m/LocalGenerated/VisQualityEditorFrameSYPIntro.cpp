/*
 * Publishes VisQualityEditorFrame by name: the group stack, two mode flags, one modification event
 * and a handler for each preset button. Here a preset is chosen through button handlers, where
 * VisNewQualityEditorFrame publishes writable preset indexes instead. Registration only stores the
 * builder function's address.
 */
#include "VisQualityEditorFrameSYPIntro.h"

#include "VisQualityEditorFrame.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

KORSYPMetaClassBuilder* VisQualityEditorFrame::CreateSYPMetaClassBuilder() {
  using C = VisQualityEditorFrame;
  auto* builder = new KORSYPMetaClassBuilder("VisQualityEditorFrame", "KORVidCtl");
  builder->AddProperty<C>("GroupUI", &C::GetGroupUI);
  // VRMode has no setter and cannot be changed by a binding, while GIMode on the next line can.
  builder->AddIntBoolProperty<C>("VRMode", &C::GetVRMode);
  builder->AddIntBoolProperty<C>("GIMode", &C::GetGIMode, &C::SetGIMode);

  builder->AddEvent("PresetModified", &C::PresetModified);

  builder->AddHandler<C>("LowBtnClicked", &C::LowBtnClicked);
  builder->AddHandler<C>("MediumBtnClicked", &C::MediumBtnClicked);
  builder->AddHandler<C>("HighBtnClicked", &C::HighBtnClicked);
  builder->AddHandler<C>("UltraBtnClicked", &C::UltraBtnClicked);
  builder->AddHandler<C>("DefaultBtnClicked", &C::DefaultBtnClicked);
  builder->AddHandler<C>("ImmersiveBtnClicked", &C::ImmersiveBtnClicked);
  builder->AddHandler<C>("ResetBtnClicked", &C::ResetBtnClicked);
  builder->AddHandler<C>("StdBtnClicked", &C::StdBtnClicked);
  builder->AddHandler<C>("OptIntBtnClicked", &C::OptIntBtnClicked);
  builder->AddHandler<C>("OptCaustBtnClicked", &C::OptCaustBtnClicked);

  // The factory knows no render mode, so the frame starts in NoMode and its real mode has to come
  // from elsewhere.
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(VisQuality::NoMode); });
  return builder;
}

void VisQualityEditorFrameSYPIntroRegister() {
  KORDictionary::Register("VisQualityEditorFrameSYPMetaClassBuilder",
                          &VisQualityEditorFrame::CreateSYPMetaClassBuilder);
}
