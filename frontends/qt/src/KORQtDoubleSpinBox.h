#pragma once
// A decimal spin box whose arrows ask for steps instead of taking them (see KORQtSpinBox).
#include <QDoubleSpinBox>

class KORQtDoubleSpinBox : public QDoubleSpinBox {
  Q_OBJECT
 public:
  using QDoubleSpinBox::QDoubleSpinBox;
  void stepBy(int iSteps) override { emit stepRequested(iSteps); }
  // A person is typing a value not yet committed.
  bool IsTyping() const { return hasFocus() && cleanText() != textFromValue(value()); }

 signals:
  void stepRequested(int iSteps);

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
