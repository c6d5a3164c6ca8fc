/*
 * A dialog window that a user answers with accept or reject. Button, Enter, Escape and close
 * actions pass through AcceptUserAction and end in Answer, which dispatches the matching event and
 * then, with AutoClose on, hides the dialog and may request its destruction. The setters store the
 * dialog's settings through Assign under their property names.
 */
#include "kor/KORVidFraDialog.h"

#include "kor/KORDictionary.h"
#include "kor/KORRef.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidFraDialog, KORVidFraWindow, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidFraDialogSYPMetaClassBuilder", &KORVidFraDialog::CreateSYPMetaClassBuilder), true);
}

KORSYPEvent* KORVidFraDialog::AcceptButtonClicked() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidFraDialog>("AcceptButtonClicked");
  return event;
}

KORSYPEvent* KORVidFraDialog::RejectButtonClicked() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidFraDialog>("RejectButtonClicked");
  return event;
}

KORSYPMetaClassBuilder* KORVidFraDialog::CreateSYPMetaClassBuilder() {
  using C = KORVidFraDialog;
  auto* builder = new KORSYPMetaClassBuilder("KORVidFraDialog", "KORVidFraWindow");
  builder->AddProperty<C>("StandardButtons", &C::GetStandardButtons, &C::SetStandardButtons);
  builder->AddProperty<C>("DefaultButton", &C::GetDefaultButton, &C::SetDefaultButton);
  builder->AddProperty<C>("EscapeButton", &C::GetEscapeButton, &C::SetEscapeButton);
  builder->AddProperty<C>("Modal", &C::GetModal, &C::SetModal);
  builder->AddProperty<C>("AutoClose", &C::GetAutoClose, &C::SetAutoClose);
  builder->AddEvent("AcceptButtonClicked", &C::AcceptButtonClicked);
  builder->AddEvent("RejectButtonClicked", &C::RejectButtonClicked);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidFraDialog::KORVidFraDialog(KORBaseUnknown* iParent, const KORString& iName) : KORVidFraWindow(iParent, iName) {}

void KORVidFraDialog::SetStandardButtons(int iButtons) {
  KORVidControlRules::Assign(this, _buttons, iButtons, "StandardButtons");
}

void KORVidFraDialog::SetDefaultButton(int iButton) {
  KORVidControlRules::Assign(this, _defaultButton, iButton, "DefaultButton");
}

void KORVidFraDialog::SetEscapeButton(int iButton) {
  KORVidControlRules::Assign(this, _escapeButton, iButton, "EscapeButton");
}

void KORVidFraDialog::SetModal(bool iModal) { KORVidControlRules::Assign(this, _modal, iModal, "Modal"); }

void KORVidFraDialog::SetAutoClose(bool iAutoClose) {
  KORVidControlRules::Assign(this, _autoClose, iAutoClose, "AutoClose");
}

bool KORVidFraDialog::HasButton(int iButton) const {
  // The values serve as bits of _buttons; the equality test first makes sure iButton is a single
  // button, since both values combined would also pass the mask.
  return (iButton == AcceptButton || iButton == RejectButton) && (_buttons & iButton);
}

bool KORVidFraDialog::UserPressButton(int iButton) {
  // A missing button is refused before anything is recorded.
  if (!HasButton(iButton)) return false;
  const bool accepted = iButton == AcceptButton;
  if (!KORVidControlRules::AcceptUserAction(this, accepted ? "accept" : "reject", "")) return false;
  Answer(accepted);
  return true;
}

bool KORVidFraDialog::UserEnter() {
  // Enter works when the default button is present on the dialog; otherwise it is refused and not
  // recorded.
  if (!HasButton(_defaultButton) || !KORVidControlRules::AcceptUserAction(this, "enter", "")) return false;
  Answer(_defaultButton == AcceptButton);
  return true;
}

// Escape counts as a rejection even without a reject button, and uses the same verb as pressing
// it.
bool KORVidFraDialog::UserEscape() {
  if (!KORVidControlRules::AcceptUserAction(this, "reject", "")) return false;
  Answer(false);
  return true;
}

// Closing is a rejection too, so it dispatches RejectButtonClicked, not the window's Closed event.
bool KORVidFraDialog::UserClose() { return UserEscape(); }

void KORVidFraDialog::Answer(bool iAccepted) {
  // A handler may queue the dialog's destruction; it is performed later, on a live object.
  KORRef<KORVidFraDialog> keep = KORRef<KORVidFraDialog>::Share(this);
  DispatchEvent(iAccepted ? AcceptButtonClicked() : RejectButtonClicked());
  // Read after the dispatch, so a handler can switch AutoClose off to keep the dialog open.
  if (!_autoClose) return;
  SetVisibleFlag(false);
  // With a parent command the dialog is just hidden; without one its destruction is requested for
  // later, not done here.
  if (!GetParentCommand()) RequestDelayedDestruction();
}
