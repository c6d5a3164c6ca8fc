#pragma once
// KORVidCtlSimpleCombo: a combo box with the toolkit's lines, selection and display text. A
// person's pick (also of the line already selected) is UserSelect.
#include "KORQtView.h"

class KORQtComboView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
};
