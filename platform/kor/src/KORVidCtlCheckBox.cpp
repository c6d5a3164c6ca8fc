/*
 * A check box with a label and an on/off state. Code sets the state through SetCheckState, which
 * does not dispatch Toggled; a user's change comes through UserCheck, which asks for acceptance,
 * stores the state and then dispatches the event.
 */
#include "kor/KORVidCtlCheckBox.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidCtlCheckBox, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlCheckBoxSYPMetaClassBuilder", &KORVidCtlCheckBox::CreateSYPMetaClassBuilder),
     true);
}

KORSYPEvent* KORVidCtlCheckBox::Toggled() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlCheckBox>("Toggled");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlCheckBox::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlCheckBox;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlCheckBox", "KORVidCtl");
  builder->AddProperty<C>("CheckState", &C::GetCheckState, &C::SetCheckState);
  builder->AddProperty<C>("Text", &C::GetText, &C::SetText);
  builder->AddEvent("Toggled", &C::Toggled);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlCheckBox::KORVidCtlCheckBox(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

void KORVidCtlCheckBox::SetCheckState(bool iOn) { KORVidControlRules::Assign(this, _checked, iOn, "CheckState"); }

void KORVidCtlCheckBox::SetText(const KORUnicodeString& iText) {
  KORVidControlRules::Assign(this, _text, iText, "Text");
}

bool KORVidCtlCheckBox::UserCheck(bool iOn) {
  // A refusal returns before the state is touched; the wanted state is passed along as the
  // action's argument.
  if (!KORVidControlRules::AcceptUserAction(this, "check", KORVidControlRules::OnOff(iOn))) return false;
  SetCheckState(iOn);
  // Sent on every accepted call, even when iOn equals the state already held.
  DispatchEvent(Toggled());
  return true;
}

// The dump shows the state alone, not the label.
KORUnicodeString KORVidCtlCheckBox::GetDumpValue() const { return KORVidControlRules::OnOff(_checked); }
