#pragma once
// KORVidGPLabel: a label with the toolkit's text, colour and text height; a cropped label is cut
// to the width it is given instead of asking for its whole text.
#include "KORQtView.h"

class KORQtLabelView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;
  bool eventFilter(QObject* iWatched, QEvent* iEvent) override;

 private:
  void ShowColour();
};
