#pragma once
// A widget of a class the table does not know: a box titled with its class and name, holding its
// children, so that nothing of the tree is lost.
#include <QGroupBox>

#include "KORQtBoxView.h"

class KORQtUnknownView : public KORQtBoxView {
  Q_OBJECT
 public:
  using KORQtBoxView::KORQtBoxView;

 protected:
  QWidget* MakeWidget() override {
    const QString title =
        QString("%1 \"%2\"").arg(Toolkit()->IsA(), QString::fromStdString(Toolkit()->GetName().str()));
    return new QGroupBox(title);
  }
};
