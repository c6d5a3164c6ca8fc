#pragma once
// KORVidFraDialog: a dialog window, window-modal while the toolkit dialog is modal, shown and
// hidden by the toolkit only (no loop of its own). Its standard buttons are OK (2) and Cancel
// (16), the default one marked; the buttons, Escape and the close box are UserPressButton,
// UserEscape and UserClose; Enter presses the default button.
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
  void PressEnter();

  QPointer<QDialogButtonBox> _buttons;
};
