#pragma once
// KORVidCtlCheckBox: a check box with its text; a person's click is UserCheck of the new state.
#include "KORQtView.h"

class KORQtCheckBoxView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
};
