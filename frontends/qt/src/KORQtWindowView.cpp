/*
 * Shows a toolkit window as a top-level KORQtWindowFrame. Flags works out the title bar from the
 * toolkit's settings and Apply puts it on the frame. LayOut makes a new layout from content and
 * footer and then calls ApplySizing, since the size constraint belongs to the layout. The event
 * filter sets _sizedByPerson, after which FitToContent leaves the size alone.
 */
#include "KORQtWindowView.h"

#include <QEvent>
#include <QLayout>

#include "KORQtResources.h"
#include "KORQtWindowFrame.h"
#include "kor/KORVidFraPanel.h"

namespace {
KORVidFraWindow* Window(const KORQtView* iView) { return static_cast<KORVidFraWindow*>(iView->Toolkit()); }
}  // namespace

QWidget* KORQtWindowView::MakeWidget() {
  auto* frame = new KORQtWindowFrame(nullptr, Kind());
  connect(frame, &KORQtWindowFrame::closeRequested, this, [this] { Act([&] { Window(this)->UserClose(); }); });
  frame->installEventFilter(this);
  return frame;
}

Qt::WindowFlags KORQtWindowView::Kind() const { return KORCast<KORVidFraPanel>(Toolkit()) ? Qt::Tool : Qt::Window; }

Qt::WindowFlags KORQtWindowView::Flags() const {
  const KORVidFraWindow* window = Window(this);
  // CustomizeWindowHint turns off Qt's default title-bar hints, so the buttons are those added
  // below.
  Qt::WindowFlags flags = Kind() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (window->GetCloseButtonFlag()) flags |= Qt::WindowCloseButtonHint;
  if (window->GetMinimiseButtonFlag()) flags |= Qt::WindowMinimizeButtonHint;
  if (window->GetResizableFlag() && !window->GetCompactFlag()) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void KORQtWindowView::SetOwner(QWidget* iOwner) {
  // Without the flags, setParent would make the frame a child widget inside its owner instead of a
  // window.
  if (Widget()->parentWidget() != iOwner) Widget()->setParent(iOwner, Flags());
}

void KORQtWindowView::Apply(const char* iName) {
  const KORVidFraWindow* window = Window(this);
  QWidget* frame = Widget();
  if (Wants(iName, "Title")) frame->setWindowTitle(QString::fromStdString(window->GetTitle().str()));
  if (Wants(iName, "Icon") || Wants(iName, "IconInTitleBar"))
    frame->setWindowIcon(window->GetIconInTitleBarFlag() ? KORQtResources::Icon(window->GetIcon().str()) : QIcon());
  const bool shaping = Wants(iName, "CloseButton") || Wants(iName, "MinimiseButton") || Wants(iName, "Resizable") ||
                       Wants(iName, "Compact");
  if (!shaping) return;
  if (frame->windowFlags() != Flags()) {
    frame->setWindowFlags(Flags());  // hides the window
    // A named change must show the window again here; with null, Refresh goes on to
    // ApplyVisibility, which does it.
    if (iName && window->GetVisibleFlag()) frame->show();
  }
  ApplySizing();
}

void KORQtWindowView::ApplySizing() {
  QLayout* layout = Widget()->layout();
  // There is no layout before the first LayOut, which calls this again itself.
  if (!layout) return;
  const KORVidFraWindow* window = Window(this);
  const bool followsContent = !window->GetResizableFlag() || window->GetCompactFlag();
  if (followsContent) return layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  // SetFixedSize leaves equal minimum and maximum sizes on the window; both are reset so that it
  // can be resized again.
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void KORQtWindowView::FitToContent() {
  // A fixed size follows the content by itself; a size the person chose stays.
  if (!Widget() || _sizedByPerson || Widget()->layout()->sizeConstraint() == QLayout::SetFixedSize) return;
  Widget()->adjustSize();
}

bool KORQtWindowView::eventFilter(QObject* iWatched, QEvent* iEvent) {
  // Spontaneous events come from the window system, as when a person drags an edge.
  if (iEvent->type() == QEvent::Resize && iEvent->spontaneous() && Widget() && Widget()->isVisible())
    _sizedByPerson = true;
  return KORQtView::eventFilter(iWatched, iEvent);
}

void KORQtWindowView::LayOut(const std::vector<KORQtView*>& iChildren) {
  QWidget* frame = Widget();
  // A widget holds one layout at a time; deleting the old one leaves the children's widgets alive.
  delete frame->layout();
  auto* layout = new QVBoxLayout(frame);
  for (KORQtView* child : iChildren) layout->addWidget(child->Widget(), 1);
  AddFooter(layout);
  ApplySizing();
}
