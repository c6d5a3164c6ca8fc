#pragma once
// KORVidFraDialog: a dialog window, window-modal while the toolkit dialog is modal, shown and
// hidden by the toolkit only (no loop of its own). Its standard buttons are OK (2) and Cancel
// (16), the default one marked; the buttons, Enter, Escape and the close box are
// UserPressButton, UserEnter (the default button), UserEscape and UserClose.
#include <QDialogButtonBox>
#include <QPointer>

#include "KORQtWindowView.h"

class KORQtDialogView : public KORQtWindowView {
  Q_OBJECT
 public:
  using KORQtWindowView::KORQtWindowView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
  Qt::WindowFlags Kind() const override { return Qt::Dialog; }
  void AddFooter(QBoxLayout* iLayout) override;

 private:
  void ApplyButtons();

  QPointer<QDialogButtonBox> _buttons;
};
