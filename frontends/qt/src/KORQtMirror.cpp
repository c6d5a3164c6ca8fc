/*
 * Keeps one view for each toolkit widget it shows and carries toolkit changes over to Qt. Build
 * enters a view in the map and Retire takes it out, each for a whole subtree. Observer calls act
 * at once or queue work for one zero-delay timer, whose Settle runs pending builds, delayed
 * destructions, shows and window updates in that order. Attach and WidgetFor run the builds and
 * shows early, so that the caller gets a finished widget.
 */
#include "KORQtMirror.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "KORQtClassTable.h"
#include "KORQtView.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORFailureReport.h"
#include "kor/KORVidWidget.h"

KORQtMirror::KORQtMirror(QWidget* iHost) : _host(iHost) {}

KORQtMirror::~KORQtMirror() {
  // Qt widgets first, while their views still know them; the views are this object's children.
  std::vector<const KORVidWidget*> roots = _roots;
  // A copy is walked because Retire erases each root from _roots.
  for (const KORVidWidget* root : roots)
    if (KORQtView* view = ViewFor(root)) Retire(view, true);
}

QWidget* KORQtMirror::Attach(KORVidWidget* iRoot) {
  if (!iRoot) return nullptr;
  // iRoot may itself be waiting in _pending; built now, it is found by the lookup below instead of
  // being built a second time.
  BuildPending();
  if (KORQtView* view = ViewFor(iRoot)) return view->Widget();
  KORQtView* view = Build(iRoot, nullptr);
  _roots.push_back(iRoot);
  ShowPending();
  return view->Widget();
}

void KORQtMirror::Detach(KORVidWidget* iRoot) {
  auto it = std::find(_roots.begin(), _roots.end(), iRoot);
  // Only a root can be detached; a widget shown inside another one's tree keeps its view.
  if (it == _roots.end()) return;
  _roots.erase(it);
  if (KORQtView* view = ViewFor(iRoot)) Retire(view, true);
}

QWidget* KORQtMirror::WidgetFor(const KORVidWidget* iWidget) {
  BuildPending();
  ShowPending();
  KORQtView* view = ViewFor(iWidget);
  return view ? view->Widget() : nullptr;
}

KORQtView* KORQtMirror::ViewFor(const KORVidWidget* iWidget) const {
  auto it = _views.find(iWidget);
  return it == _views.end() ? nullptr : it->second;
}

KORQtView* KORQtMirror::Build(KORVidWidget* iWidget, KORQtView* iParent) {
  KORQtView* view = KORQtClassTable::MakeView(iWidget, *this);
  view->setParent(this);
  // Entered before Create and before the children are built, so that a lookup made meanwhile finds
  // this view.
  _views[iWidget] = view;
  view->Create();
  view->SetBuilding(true);
  if (iParent)
    iParent->AdoptChild(view);
  else if (view->IsWindowView())
    view->SetOwner(_host);
  for (int i = 0; i < iWidget->GetChildCount(); ++i) {
    KORVidWidget* child = iWidget->GetChild(i);
    // The map holds one view per widget: a second Build would overwrite the first view's entry.
    if (!ViewFor(child)) Build(child, view);
  }
  view->SetBuilding(false);
  view->Relayout();
  view->Refresh(nullptr);
  QueueWindowUpdate(view);
  return view;
}

void KORQtMirror::Retire(KORQtView* iView, bool iDisposeWidget) {
  // The children first, so that nothing Qt does while the widgets go reaches the toolkit; their
  // Qt widgets go with this one, except windows, which are Qt windows of their own.
  const std::vector<KORQtView*> children = iView->ChildViews();
  // The list is a copy, since each child's Retire calls ReleaseChild on this view.
  for (KORQtView* child : children) Retire(child, child->IsWindowView());
  _views.erase(iView->Toolkit());
  auto root = std::find(_roots.begin(), _roots.end(), iView->Toolkit());
  if (root != _roots.end()) _roots.erase(root);
  KORQtView* parent = iView->ParentView();
  if (parent) parent->ReleaseChild(iView);
  // The window it leaves may fit its screen again.
  if (parent && parent->Toolkit()) QueueWindowUpdate(parent);
  QWidget* widget = iDisposeWidget ? iView->Widget() : nullptr;
  iView->Retire();
  if (!widget) return;
  widget->hide();
  if (parent)
    parent->TakeOut(widget);
  else
    widget->setParent(nullptr);
  // A widget whose signal is being handled must outlive the handler.
  if (InAction())
    widget->deleteLater();
  else
    delete widget;
}

void KORQtMirror::WidgetLost(KORQtView* iView) {
  if (iView->Toolkit()) Retire(iView, false);
}

void KORQtMirror::ActionEnded(KORQtView* iView) {
  // What the action built, removed or renamed queued a whole update already.
  if (iView->Toolkit()) QueueWindowFit(iView);
  // Actions can nest: at a depth of 2 the inner end leaves 1 and returns, and the outermost end
  // builds what was made and asks for the destructions.
  if (--_actionDepth > 0) return;
  BuildPending();
  _destructionRequested = true;
  QueueSettle();
}

void KORQtMirror::NoteUnknownClass(const char* iClassName) {
  if (!_unknownClasses.insert(iClassName).second) return;
  const std::string condition = std::string("Qt rendering of ") + iClassName;
  KORReportFailure(condition.c_str(), __FILE__, __LINE__);
}

void KORQtMirror::BuildPending() {
  std::vector<KORVidWidget*> pending;
  // Swapped out first, so that a widget announced during these builds goes into a fresh list and
  // not into the one being walked.
  pending.swap(_pending);
  for (KORVidWidget* widget : pending) {
    // Building one entry builds its children too: with a panel and its button both pending, the
    // button already has its view here.
    if (ViewFor(widget)) continue;
    // Without a view for the parent the entry is dropped; a later Build of the parent reaches the
    // widget through its children.
    if (KORQtView* parent = ViewFor(widget->GetParentWidget())) Build(widget, parent);
  }
}

void KORQtMirror::QueueSettle() {
  if (_settleQueued) return;
  _settleQueued = true;
  QTimer::singleShot(0, this, [this] { Settle(); });
}

void KORQtMirror::Settle() {
  // Cleared before the work, so that anything queued while settling gets a new timer.
  _settleQueued = false;
  BuildPending();
  if (std::exchange(_destructionRequested, false)) KORDelayedDestruction::Perform();
  // Shown first: a window takes its first focus only once it shows.
  ShowPending();
  UpdateWindows();
}

void KORQtMirror::QueueShow(KORQtView* iWindow) {
  if (iWindow->Widget()->isVisible()) return;
  if (std::find(_pendingShows.begin(), _pendingShows.end(), iWindow) == _pendingShows.end())
    _pendingShows.emplace_back(iWindow);
  QueueSettle();
}

void KORQtMirror::ShowPending() {
  std::vector<QPointer<KORQtView>> windows;
  // Visibility is read again below, so a window shown and hidden within one turn stays hidden. The
  // QPointers turn null for views deleted in between.
  windows.swap(_pendingShows);
  for (const QPointer<KORQtView>& window : windows)
    if (window && window->Toolkit() && window->Widget() && window->Toolkit()->GetVisibleFlag())
      window->Widget()->setVisible(true);
}

KORQtView* KORQtMirror::WindowOf(KORQtView* iView) {
  // Ends at the nearest window view, or at the topmost view when the attached root is not a
  // window.
  KORQtView* window = iView;
  while (window->ParentView() && !window->IsWindowView()) window = window->ParentView();
  return window;
}

void KORQtMirror::Enlist(std::vector<QPointer<KORQtView>>& ioWindows, KORQtView* iWindow) {
  if (std::find(ioWindows.begin(), ioWindows.end(), iWindow) == ioWindows.end()) ioWindows.emplace_back(iWindow);
}

void KORQtMirror::QueueWindowUpdate(KORQtView* iView) {
  Enlist(_updatedWindows, WindowOf(iView));
  QueueSettle();
}

void KORQtMirror::QueueWindowFit(KORQtView* iView) {
  Enlist(_fittedWindows, WindowOf(iView));
  QueueSettle();
}

void KORQtMirror::UpdateWindows() {
  std::vector<QPointer<KORQtView>> windows, fitted;
  windows.swap(_updatedWindows);
  fitted.swap(_fittedWindows);
  for (const QPointer<KORQtView>& window : windows) {
    if (!window) continue;
    std::vector<QWidget*> chain;
    window->CollectFocusChain(chain);
    // Tab order is linked in pairs: a chain of a, b, c sets a before b, then b before c.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    window->NameByLabels();
    window->TakeFirstFocus(chain);
    window->FitToContent();
  }
  // A window in both lists was already fitted by its full update.
  for (const QPointer<KORQtView>& window : fitted)
    if (window && std::find(windows.begin(), windows.end(), window) == windows.end()) window->FitToContent();
}

void KORQtMirror::WidgetCreated(KORVidWidget* iWidget) {
  if (!ViewFor(iWidget->GetParentWidget())) return;
  _pending.push_back(iWidget);
  QueueSettle();
}

void KORQtMirror::WidgetDestroying(KORVidWidget* iWidget) {
  // A widget can be destroyed before its turn to be built; left in the list, its pointer would be
  // used by BuildPending.
  _pending.erase(std::remove(_pending.begin(), _pending.end(), iWidget), _pending.end());
  if (KORQtView* view = ViewFor(iWidget)) Retire(view, true);
}

void KORQtMirror::ChildPlaced(KORVidWidget* iParent, KORVidWidget* iChild) {
  KORQtView* parent = ViewFor(iParent);
  KORQtView* child = ViewFor(iChild);
  // Both sides may be null: a root placed under a parent that has no view keeps its own view
  // untouched.
  if (child && child->ParentView() == parent) {
    if (!parent) return;
    parent->Relayout();  // placed again, with new constraints
    return QueueWindowUpdate(parent);
  }
  if (child) Retire(child, true);  // moved in from elsewhere: built again where it now is
  if (parent) Build(iChild, parent);
}

void KORQtMirror::ChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild) {
  KORQtView* child = ViewFor(iChild);
  // A child whose view already hangs under another parent is left alone.
  if (child && child->ParentView() && child->ParentView() == ViewFor(iParent)) Retire(child, true);
}

void KORQtMirror::PropertyChanged(KORVidWidget* iWidget, const char* iName) {
  if (KORQtView* view = ViewFor(iWidget)) return view->Refresh(iName);
  // While following is on, a parentless window without a view becomes a root when its Visible
  // property changes to true.
  const bool shownWindow = _follow && iWidget->IsWindow() && !iWidget->GetParentWidget() &&
                           std::string_view(iName) == "Visible" && iWidget->GetVisibleFlag();
  if (!shownWindow) return;
  BuildPending();
  Build(iWidget, nullptr);
  _roots.push_back(iWidget);
}
