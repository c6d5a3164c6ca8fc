/*
 * Builds a dialog frame with an OK/Cancel box, hands what a person does there to the toolkit
 * dialog inside Act, and applies the toolkit's buttons and modality back to Qt. MakeWidget must
 * have run before AddFooter or ApplyButtons, which use the box it makes. Both buttons exist from
 * the start and are only shown or hidden afterwards.
 */
#include "KORQtDialogView.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "KORQtDialogFrame.h"
#include "kor/KORVidFraDialog.h"

namespace {
KORVidFraDialog* Dialog(const KORQtView* iView) { return static_cast<KORVidFraDialog*>(iView->Toolkit()); }

struct StandardButton {
  int bit;
  QDialogButtonBox::StandardButton qt;
};
constexpr StandardButton kStandardButtons[] = {{KORVidFraDialog::AcceptButton, QDialogButtonBox::Ok},
                                               {KORVidFraDialog::RejectButton, QDialogButtonBox::Cancel}};
}  // namespace

QWidget* KORQtDialogView::MakeWidget() {
  auto* frame = new KORQtDialogFrame(nullptr, Kind());
  frame->setSizeGripEnabled(false);
  frame->installEventFilter(this);
  connect(frame, &KORQtDialogFrame::escapePressed, this, [this] { Act([&] { Dialog(this)->UserEscape(); }); });
  connect(frame, &KORQtDialogFrame::closeRequested, this, [this] { Act([&] { Dialog(this)->UserClose(); }); });
  connect(frame, &KORQtDialogFrame::enterPressed, this, [this] { Act([&] { Dialog(this)->UserEnter(); }); });
  _buttons = new QDialogButtonBox(frame);
  for (const StandardButton& button : kStandardButtons) {
    QPushButton* shown = _buttons->addButton(button.qt);
    // An auto-default button takes the default mark while it has the focus; with this off, the
    // mark stays where ApplyButtons puts it.
    shown->setAutoDefault(false);
    shown->installEventFilter(frame);
    connect(shown, &QPushButton::clicked, this,
            [this, bit = button.bit] { Act([&] { Dialog(this)->UserPressButton(bit); }); });
  }
  return frame;
}

void KORQtDialogView::TakeFirstFocus(const std::vector<QWidget*>& iFocusChain) {
  if (!Widget()) return;
  // Once each time it shows.
  if (!Widget()->isVisible()) _focusGiven = false;
  // A call made while the window is hidden only clears the flag; the first call after it shows,
  // with a chain that isn't empty, gives the focus.
  if (_focusGiven || iFocusChain.empty() || !Widget()->isVisible()) return;
  _focusGiven = true;
  // The order of the chain decides: for a check box, a line edit and a button the line edit is
  // taken; without the line edit, the check box.
  auto field = std::find_if(iFocusChain.begin(), iFocusChain.end(),
                            [](QWidget* iWidget) { return qobject_cast<QLineEdit*>(iWidget) != nullptr; });
  QWidget* first = field != iFocusChain.end() ? *field : iFocusChain.front();
  first->setFocus(Qt::OtherFocusReason);
}

void KORQtDialogView::AddFooter(QBoxLayout* iLayout) { iLayout->addWidget(_buttons); }

void KORQtDialogView::Apply(const char* iName) {
  KORQtWindowView::Apply(iName);
  if (Wants(iName, "StandardButtons") || Wants(iName, "DefaultButton")) ApplyButtons();
  if (Wants(iName, "Modal")) {
    const Qt::WindowModality modality = Dialog(this)->GetModal() ? Qt::WindowModal : Qt::NonModal;
    QWidget* frame = Widget();
    // This return leaves Apply altogether, so a property handled below this block would be skipped
    // whenever the modality is unchanged.
    if (frame->windowModality() == modality) return;
    // Qt takes a new modality only while the window is hidden.
    const bool shown = frame->isVisible();
    if (shown) frame->hide();
    frame->setWindowModality(modality);
    if (shown) frame->show();
  }
}

void KORQtDialogView::ApplyButtons() {
  const KORVidFraDialog* dialog = Dialog(this);
  for (const StandardButton& button : kStandardButtons) {
    QPushButton* shown = _buttons->button(button.qt);
    // The shown buttons are a mask, the default is one value: with 18 (2 | 16) both show, and a
    // default of 2 marks OK alone.
    shown->setVisible((dialog->GetStandardButtons() & button.bit) != 0);
    shown->setDefault(dialog->GetDefaultButton() == button.bit);
  }
  // With neither button wanted the box itself is hidden, so that the layout keeps no room for it.
  _buttons->setVisible((dialog->GetStandardButtons() & KORVidFraDialog::AcceptAndRejectButtons) != 0);
}
