#pragma once
// KORVidCtlScrollableArea: its children in a scroll area that scrolls when they do not fit.
#include <QScrollArea>

#include "KORQtBoxView.h"

class KORQtScrollAreaView : public KORQtBoxView {
  Q_OBJECT
 public:
  using KORQtBoxView::KORQtBoxView;

 protected:
  QWidget* MakeWidget() override {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(new QWidget);
    return area;
  }
  QWidget* ChildContainer() const override { return static_cast<QScrollArea*>(Widget())->widget(); }
  bool PacksToStart() const override { return true; }
};
