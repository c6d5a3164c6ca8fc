/*
 * Base for windows with a title and frame settings. A window starts hidden and is registered from
 * construction to destruction. It can hold one applicative widget, a child that _applicative also
 * points to; SetApplicativeWidget and RemoveChild keep that pointer in step with the children.
 * UserClose hides the window and dispatches Closed, but does not itself request destruction.
 */
#include "kor/KORVidFraWindow.h"

#include <utility>

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidFraWindow, KORVidWidget, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidFraWindowSYPMetaClassBuilder", &KORVidFraWindow::CreateSYPMetaClassBuilder), true);
}

KORSYPEvent* KORVidFraWindow::Closed() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidFraWindow>("Closed");
  return event;
}

KORSYPMetaClassBuilder* KORVidFraWindow::CreateSYPMetaClassBuilder() {
  using C = KORVidFraWindow;
  auto* builder = new KORSYPMetaClassBuilder("KORVidFraWindow", "KORVidWidget");
  builder->AddProperty<C>("Title", &C::GetTitle, &C::SetTitle);
  builder->AddProperty<C>("Icon", &C::GetIcon, &C::SetIcon);
  builder->AddProperty<C>("CloseButton", &C::GetCloseButtonFlag, &C::SetCloseButtonFlag);
  builder->AddProperty<C>("MinimiseButton", &C::GetMinimiseButtonFlag, &C::SetMinimiseButtonFlag);
  builder->AddProperty<C>("IconInTitleBar", &C::GetIconInTitleBarFlag, &C::SetIconInTitleBarFlag);
  builder->AddProperty<C>("VisibleWhenDeactivated", &C::GetVisibleWhenDeactivatedFlag,
                          &C::SetVisibleWhenDeactivatedFlag);
  builder->AddProperty<C>("Resizable", &C::GetResizableFlag, &C::SetResizableFlag);
  builder->AddProperty<C>("Compact", &C::GetCompactFlag, &C::SetCompactFlag);
  // No setter is registered here: replacing the widget involves ownership and goes through
  // SetApplicativeWidget.
  builder->AddProperty<C>("ApplicativeWidget", &C::GetApplicativeWidget);
  builder->AddEvent("Closed", &C::Closed);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidFraWindow::KORVidFraWindow(KORBaseUnknown* iParent, const KORString& iName) : KORVidWidget(iParent, iName) {
  SetVisibleFlag(false);
  RegisterWindow(this);
}

// Pairs with RegisterWindow in the constructor, so a destroyed window does not stay registered.
KORVidFraWindow::~KORVidFraWindow() { UnregisterWindow(this); }

void KORVidFraWindow::SetTitle(const KORUnicodeString& iTitle) {
  KORVidControlRules::Assign(this, _title, iTitle, "Title");
}

void KORVidFraWindow::SetIcon(const KORString& iFileName) {
  KORVidControlRules::Assign(this, _icon, iFileName, "Icon");
}

void KORVidFraWindow::SetCloseButtonFlag(bool iShown) {
  KORVidControlRules::Assign(this, _closeButton, iShown, "CloseButton");
}

void KORVidFraWindow::SetMinimiseButtonFlag(bool iShown) {
  KORVidControlRules::Assign(this, _minimiseButton, iShown, "MinimiseButton");
}

void KORVidFraWindow::SetIconInTitleBarFlag(bool iShown) {
  KORVidControlRules::Assign(this, _iconInTitleBar, iShown, "IconInTitleBar");
}

void KORVidFraWindow::SetVisibleWhenDeactivatedFlag(bool iVisible) {
  KORVidControlRules::Assign(this, _visibleWhenDeactivated, iVisible, "VisibleWhenDeactivated");
}

void KORVidFraWindow::SetResizableFlag(bool iResizable) {
  KORVidControlRules::Assign(this, _resizable, iResizable, "Resizable");
}

void KORVidFraWindow::SetCompactFlag(bool iCompact) { KORVidControlRules::Assign(this, _compact, iCompact, "Compact"); }

void KORVidFraWindow::SetApplicativeWidget(KORVidWidget* iWidget) {
  // Without this exit, setting the current widget again would remove it and queue it for
  // destruction.
  if (iWidget == _applicative) return;
  // _applicative is cleared first and the base RemoveChild is called directly, which skips the
  // override below; a swap therefore sends one ApplicativeWidget notification, at the end.
  if (KORVidWidget* previous = std::exchange(_applicative, nullptr)) {
    KORVidWidget::RemoveChild(previous);  // its ownership reference comes back, for the queue to drop
    previous->RequestDelayedDestruction();
  }
  if (iWidget) AppendChild(iWidget);
  // The pointer is kept only if this window is now the widget's parent, so it stays null when
  // AppendChild did not take the widget.
  _applicative = iWidget && iWidget->GetParentWidget() == this ? iWidget : nullptr;
  NotifyProperty("ApplicativeWidget");
}

KORVidWidget* KORVidFraWindow::RemoveChild(KORVidWidget* iChild) {
  KORVidWidget* removed = KORVidWidget::RemoveChild(iChild);
  if (removed && removed == _applicative) {
    // Cleared before the notification so that listeners do not read a pointer to the removed
    // child.
    _applicative = nullptr;
    NotifyProperty("ApplicativeWidget");
  }
  return removed;
}

bool KORVidFraWindow::UserClose() {
  if (!KORVidControlRules::AcceptUserAction(this, "close", "")) return false;
  // Hidden first, so Closed handlers find the visible flag already off.
  SetVisibleFlag(false);
  DispatchEvent(Closed());
  return true;
}
