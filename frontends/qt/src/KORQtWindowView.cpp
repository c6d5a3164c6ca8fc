/*
 * Shows a toolkit window as a top-level Qt window and keeps its title, flags and size in step with
 * the toolkit. LayOut puts the child widgets in _content; LayOutFrame then puts _content, or the
 * scroll area around it, above the footer and ends with ApplySizing. FitToContent first lets
 * UpdateScrolling choose between the two arrangements and then resizes the frame where its size is
 * still free. Resizes from the window system set _sizedByPerson, which holds FitToContent back.
 */
#include "KORQtWindowView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "KORQtResources.h"
#include "KORQtWindowFrame.h"
#include "kor/KORVidFraPanel.h"

namespace {
KORVidFraWindow* Window(const KORQtView* iView) { return static_cast<KORVidFraWindow*>(iView->Toolkit()); }
}  // namespace

QWidget* KORQtWindowView::MakeWidget() {
  auto* frame = new KORQtWindowFrame(nullptr, Kind());
  // Act drops the request while a toolkit change is being applied and shows the toolkit's state
  // again afterwards, so a refused close leaves the window open.
  connect(frame, &KORQtWindowFrame::closeRequested, this, [this] { Act([&] { Window(this)->UserClose(); }); });
  frame->installEventFilter(this);
  return frame;
}

Qt::WindowFlags KORQtWindowView::Kind() const { return KORCast<KORVidFraPanel>(Toolkit()) ? Qt::Tool : Qt::Window; }

Qt::WindowFlags KORQtWindowView::Flags() const {
  const KORVidFraWindow* window = Window(this);
  Qt::WindowFlags flags = Kind() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (window->GetCloseButtonFlag()) flags |= Qt::WindowCloseButtonHint;
  if (window->GetMinimiseButtonFlag()) flags |= Qt::WindowMinimizeButtonHint;
  if (window->GetResizableFlag() && !window->GetCompactFlag()) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void KORQtWindowView::SetOwner(QWidget* iOwner) {
  // The flags go along because setParent without them would clear the window type and embed the
  // frame in its owner.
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
    // Needed for a single change: a full refresh goes on to the visibility, which queues the show
    // itself.
    if (iName && window->GetVisibleFlag()) frame->show();
  }
  ApplySizing();
}

void KORQtWindowView::ApplySizing() {
  QLayout* layout = Widget()->layout();
  if (!layout) return;
  const KORVidFraWindow* window = Window(this);
  const bool followsContent = !window->GetResizableFlag() || window->GetCompactFlag();
  if (followsContent && !_scroll) return layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  // The fixed size left its limits on the frame; they would still hold the window after the
  // constraint is gone.
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, _scroll ? AvailableHeight() : QWIDGETSIZE_MAX);
}

int KORQtWindowView::AvailableHeight() const {
  const QWidget* frame = Widget();
  const QScreen* screen = frame->screen();
  if (!screen) return QWIDGETSIZE_MAX;
  // What the window manager's frame takes, once the window is shown in one.
  const int decoration = std::max(0, frame->frameGeometry().height() - frame->height());
  return screen->availableGeometry().height() - decoration;
}

bool KORQtWindowView::UpdateScrolling() {
  if (!_content) return false;
  QWidget* frame = Widget();
  QLayout* layout = frame->layout();
  if (!layout) return false;
  // What the window needs with its content laid out whole, as the content is now (the layouts
  // may not have taken the last change in yet).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  int needed = layout->sizeHint().height();
  // Swaps the scroll area's height for the content's: a hint of 500 with a scroll area of 400 and
  // a content of 900 needs 500 + 900 - 400 = 1000.
  if (_scroll) needed += _content->sizeHint().height() - _scroll->sizeHint().height();
  const bool scroll = needed > AvailableHeight();
  if (scroll == !_scroll.isNull()) return false;
  if (scroll) {
    _scroll = new QScrollArea(frame);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(_content);
  } else {
    // Taken out first, since deleting the scroll area deletes the widget it holds.
    _scroll->takeWidget();
    _content->setParent(frame);
    delete _scroll;
  }
  LayOutFrame();
  return true;
}

void KORQtWindowView::FitToContent() {
  if (!Widget() || !Toolkit()) return;
  const bool switched = UpdateScrolling();
  if (_scroll) {
    // A person's size stays, unless the content has just moved into the scroll area.
    if (_sizedByPerson && !switched) return;
    // As wide as the content and the scroll bar, as tall as the screen.
    const int width = _content->sizeHint().width() + _scroll->verticalScrollBar()->sizeHint().width() +
                      Widget()->layout()->contentsMargins().left() + Widget()->layout()->contentsMargins().right();
    Widget()->resize(std::max(width, Widget()->minimumSizeHint().width()), AvailableHeight());
    return;
  }
  // A fixed size follows the content by itself; a size the person chose stays.
  if (_sizedByPerson || Widget()->layout()->sizeConstraint() == QLayout::SetFixedSize) return;
  Widget()->adjustSize();
}

bool KORQtWindowView::eventFilter(QObject* iWatched, QEvent* iEvent) {
  // Spontaneous events come from the window system; the resize calls in this class do not send
  // such ones.
  if (iEvent->type() == QEvent::Resize && iEvent->spontaneous() && Widget() && Widget()->isVisible())
    _sizedByPerson = true;
  return KORQtView::eventFilter(iWatched, iEvent);
}

void KORQtWindowView::LayOut(const std::vector<KORQtView*>& iChildren) {
  if (!_content) _content = new QWidget(Widget());
  // A widget takes one layout, so the old one goes first; deleting it leaves the child widgets
  // alive.
  delete _content->layout();
  auto* layout = new QVBoxLayout(_content);
  layout->setContentsMargins(0, 0, 0, 0);
  for (KORQtView* child : iChildren) layout->addWidget(child->Widget(), 1);
  LayOutFrame();
}

QWidget* KORQtWindowView::ChildContainer() const { return _content ? _content.data() : Widget(); }

void KORQtWindowView::LayOutFrame() {
  QWidget* frame = Widget();
  delete frame->layout();
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(_scroll ? static_cast<QWidget*>(_scroll.data()) : _content.data(), 1);
  // Runs at each rebuild of the frame's layout, so an override must cope with repeated calls.
  AddFooter(layout);
  ApplySizing();
}
