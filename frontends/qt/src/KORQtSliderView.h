#pragma once
// KORVidCtlSlider: a horizontal slider; each position a person moves it to is UserSlide.
#include "KORQtView.h"

class KORQtSliderView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
};
