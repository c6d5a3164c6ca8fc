#pragma once
// A widget that holds children and is nothing more (a templated control, the settings page, a
// layout of unknown kind): its children one under the other, in the toolkit's order. A child that
// holds children, or stretches (a slider, a line editor), takes the whole width; any other keeps
// its own width, on the left.
#include <QBoxLayout>

#include "KORQtView.h"

class KORQtBoxView : public KORQtView {
  Q_OBJECT
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override { return new QWidget; }
  void LayOut(const std::vector<KORQtView*>& iChildren) override;

  virtual QBoxLayout::Direction Direction() const { return QBoxLayout::TopToBottom; }
  virtual int StretchOf(const KORQtView* iChild) const { return (void)iChild, 0; }
  virtual Qt::Alignment AlignmentOf(const KORQtView* iChild) const;
  // Children that do not stretch sit at the start, the room left over after them.
  virtual bool PacksToStart() const { return false; }
  virtual int Spacing() const { return -1; }
};
