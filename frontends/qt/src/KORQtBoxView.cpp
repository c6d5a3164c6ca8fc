/*
 * Makes the whole box layout anew on each call, asking virtual hooks for direction, spacing,
 * stretch and alignment, so a subclass can change the arrangement and keep this loop.
 */
#include "KORQtBoxView.h"

void KORQtBoxView::LayOut(const std::vector<KORQtView*>& iChildren) {
  QWidget* content = ChildContainer();
  // A widget that has a layout refuses another, so the old one must go first.
  delete content->layout();
  auto* box = new QBoxLayout(Direction(), content);
  box->setContentsMargins(0, 0, 0, 0);
  if (Spacing() >= 0) box->setSpacing(Spacing());
  bool stretched = false;
  for (KORQtView* child : iChildren) {
    const int stretch = StretchOf(child);
    stretched = stretched || stretch > 0;
    box->addWidget(child->Widget(), stretch, AlignmentOf(child));
  }
  // A stretching child already takes the spare room; a trailing stretch would share it.
  if (PacksToStart() && !stretched) box->addStretch(1);
}

Qt::Alignment KORQtBoxView::AlignmentOf(const KORQtView* iChild) const {
  const bool holdsChildren = iChild->Toolkit()->GetChildCount() > 0;
  const bool stretches = iChild->Widget()->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
  return holdsChildren || stretches ? Qt::Alignment() : Qt::AlignLeft;
}
