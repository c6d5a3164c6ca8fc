/*
 * Gives the box layout its direction, stretch and alignment, each read from the toolkit's stack
 * when asked for, so a relayout uses the current values.
 */
#include "KORQtStackView.h"

#include "kor/KORVidLayStack.h"

namespace {
const KORVidLayStack* Stack(const KORQtView* iView) { return static_cast<const KORVidLayStack*>(iView->Toolkit()); }
}  // namespace

void KORQtStackView::Apply(const char* iName) {
  // A full refresh passes null and lays nothing out again; a named change does.
  if (iName && (Wants(iName, "Orientation") || Wants(iName, "AppendPolicy"))) Relayout();
}

QBoxLayout::Direction KORQtStackView::Direction() const {
  return Stack(this)->GetOrientation() == 1 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
}

int KORQtStackView::StretchOf(const KORQtView* iChild) const {
  return Stack(this)->GetStackConstraints(iChild->Toolkit()).GetAttachment() == 1 ? 1 : 0;
}

Qt::Alignment KORQtStackView::AlignmentOf(const KORQtView*) const {
  if (Stack(this)->GetAppendPolicy() == 1) return {};
  return Stack(this)->GetOrientation() == 1 ? Qt::AlignVCenter : Qt::AlignLeft;
}
