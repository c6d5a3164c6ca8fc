/*
 * Runs a push button that can also act as a toggle, and offers its properties and its Clicked
 * event for introspection through a builder registered during static initialization. The setters
 * hand their field and its published property name to the shared control rules. A user click asks
 * those rules for permission first, then updates the check state, and dispatches the event last.
 */
#include "kor/KORVidCtlButton.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidCtlButton, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlButtonSYPMetaClassBuilder", &KORVidCtlButton::CreateSYPMetaClassBuilder), true);
}

KORSYPEvent* KORVidCtlButton::Clicked() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlButton>("Clicked");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlButton::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlButton;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlButton", "KORVidCtl");
  builder->AddProperty<C>("Text", &C::GetText, &C::SetText);
  builder->AddProperty<C>("Icon", &C::GetIcon, &C::SetIcon);
  builder->AddProperty<C>("CheckMode", &C::GetCheckMode, &C::SetCheckMode);
  builder->AddProperty<C>("CheckState", &C::GetCheckState, &C::SetCheckState);
  builder->AddEvent("Clicked", &C::Clicked);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlButton::KORVidCtlButton(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

void KORVidCtlButton::SetText(const KORUnicodeString& iText) { KORVidControlRules::Assign(this, _text, iText, "Text"); }

void KORVidCtlButton::SetIcon(const KORString& iIcon) {
  // The field keeps a pointer to the interned string, so the name table's entry has to outlive the
  // button.
  KORVidControlRules::Assign(this, _icon, &KORNameTable::Intern(iIcon.str()), "Icon");
}

void KORVidCtlButton::SetCheckMode(int iMode) { KORVidControlRules::Assign(this, _checkMode, iMode, "CheckMode"); }

void KORVidCtlButton::SetCheckState(bool iOn) { KORVidControlRules::Assign(this, _checked, iOn, "CheckState"); }

bool KORVidCtlButton::UserClick() {
  if (!KORVidControlRules::AcceptUserAction(this, "click", "")) return false;
  // Flipped before the event goes out, so that a Clicked handler on a toggle that was off already
  // finds it on.
  if (_checkMode == ToggleMode) SetCheckState(!_checked);
  DispatchEvent(Clicked());
  return true;
}

KORUnicodeString KORVidCtlButton::GetDumpValue() const {
  // A checked toggle with the text "Bold" dumps as "Bold [on]"; in other modes a set check state
  // is left out.
  if (_checkMode != ToggleMode) return _text;
  return _text + (_checked ? " [on]" : " [off]");
}
