#pragma once
// An integer spin box whose arrows (buttons, keys, wheel) ask for steps instead of taking them,
// so that the toolkit steps its own value.
#include <QSpinBox>

class KORQtSpinBox : public QSpinBox {
  Q_OBJECT
 public:
  using QSpinBox::QSpinBox;
  void stepBy(int iSteps) override { emit stepRequested(iSteps); }
  // The text is the value's (not an edit given up or being typed).
  bool ShowsValue() const { return cleanText() == textFromValue(value()); }
  // A person is typing a value not yet committed.
  bool IsTyping() const { return hasFocus() && !ShowsValue(); }

 signals:
  void stepRequested(int iSteps);

 protected:
  // Every arrow stays available: the toolkit decides what a step leads to.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
