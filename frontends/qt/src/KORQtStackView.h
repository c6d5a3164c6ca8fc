#pragma once
// KORVidLayStack: a box layout along its orientation. A child attached (constraint 1) takes the
// room left over; append policy 1 stretches the children across the stack, 0 keeps each to the
// size it asks for.
#include "KORQtBoxView.h"

class KORQtStackView : public KORQtBoxView {
  Q_OBJECT
 public:
  using KORQtBoxView::KORQtBoxView;

 protected:
  void Apply(const char* iName) override;
  QBoxLayout::Direction Direction() const override;
  int StretchOf(const KORQtView* iChild) const override;
  Qt::Alignment AlignmentOf(const KORQtView* iChild) const override;
  bool PacksToStart() const override { return true; }
};
