#pragma once
// KORVidLayGrid: a grid layout; each child in its cell, aligned by its attachments (both sides of
// an axis: it fills the cell along it; one side: it keeps its size against that side; none: it
// keeps its size, at the start horizontally and centred vertically). Children sharing a cell sit
// side by side in it, the left-attached ones first and the right-attached ones last. The room
// left over goes to the columns whose children fill their cells, else it stays past the last one.
#include "KORQtView.h"

class KORQtGridView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override { return new QWidget; }
  void Apply(const char* iName) override;
  void LayOut(const std::vector<KORQtView*>& iChildren) override;
};
