/*
 * Ties a Qt slider to the toolkit's: a move in Qt goes through Act to UserSlide, and toolkit
 * changes come back through Apply.
 */
#include "KORQtSliderView.h"

#include <QSlider>

#include "kor/KORVidCtlSlider.h"

QWidget* KORQtSliderView::MakeWidget() {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setFocusPolicy(Qt::StrongFocus);
  connect(slider, &QSlider::valueChanged, this,
          [this](int iPosition) { Act([&] { static_cast<KORVidCtlSlider*>(Toolkit())->UserSlide(iPosition); }); });
  return slider;
}

void KORQtSliderView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidCtlSlider*>(Toolkit());
  auto* slider = static_cast<QSlider*>(Widget());
  if (Wants(iName, "Minimum") || Wants(iName, "Maximum"))
    slider->setRange(toolkit->GetMinimum(), toolkit->GetMaximum());
  // Qt may clamp its position to a new range, so the value is set again after it.
  if (Wants(iName, "Position") || Wants(iName, "Minimum") || Wants(iName, "Maximum"))
    slider->setValue(toolkit->GetValue());
}
