#pragma once
// KORVidFraDialog: a dialog window, window-modal while the toolkit dialog is modal, shown and
// hidden by the toolkit only (no loop of its own). Its standard buttons are OK (2) and Cancel
// (16), the default one marked; the buttons, Enter, Escape and the close box are
// UserPressButton, UserEnter (the default button), UserEscape and UserClose. It opens with the
// focus in its first text field, else on its first control, so that typing goes into the dialog
// and a space never presses OK by itself.
#include <QDialogButtonBox>
#include <QPointer>

#include "KORQtWindowView.h"

class KORQtDialogView : public KORQtWindowView {
  Q_OBJECT
 public:
  using KORQtWindowView::KORQtWindowView;
  void TakeFirstFocus(const std::vector<QWidget*>& iFocusChain) override;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
  Qt::WindowFlags Kind() const override { return Qt::Dialog; }
  void AddFooter(QBoxLayout* iLayout) override;

 private:
  void ApplyButtons();

  QPointer<QDialogButtonBox> _buttons;
  bool _focusGiven = false;
};
