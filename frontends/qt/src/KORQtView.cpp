#include "KORQtView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <cstring>

#include "KORQtMirror.h"

KORQtView::KORQtView(KORVidWidget* iToolkit, KORQtMirror& iMirror) : _toolkit(iToolkit), _mirror(iMirror) {}

KORQtView::~KORQtView() = default;

void KORQtView::Create() {
  _widget = MakeWidget();
  _widget->setObjectName(QString::fromStdString(_toolkit->GetName().str()));
  connect(_widget, &QObject::destroyed, this, [this] { _mirror.WidgetLost(this); });
}

bool KORQtView::Wants(const char* iName, const char* iProperty) { return !iName || std::strcmp(iName, iProperty) == 0; }

void KORQtView::Refresh(const char* iName) {
  if (!_toolkit || !_widget) return;
  ++_applying;
  Apply(iName);
  // Each setter only for a change: most of a new widget's properties are Qt's defaults already,
  // and a setter sends its events (and may allocate the widget's extra data) even for the same value.
  // Qt marks a widget disabled for itself (not through its parent) with WA_ForceDisabled.
  if (Wants(iName, "Enabled") && _widget->testAttribute(Qt::WA_ForceDisabled) == _toolkit->GetEnableFlag())
    _widget->setEnabled(_toolkit->GetEnableFlag());
  if (Wants(iName, "ShortHelp")) SetIfChanged(_toolkit->GetShortHelp(), &QWidget::toolTip, &QWidget::setToolTip);
  if (iName && Wants(iName, "Label")) _mirror.QueueWindowUpdate(this);
  // An icon button's name is its tooltip.
  if (iName && Wants(iName, "ShortHelp")) NameByLabels();
  if (Wants(iName, "LongHelp")) SetIfChanged(_toolkit->GetLongHelp(), &QWidget::whatsThis, &QWidget::setWhatsThis);
  const QSize minimum(_toolkit->GetMinimumWidth(), _toolkit->GetMinimumHeight());
  if ((Wants(iName, "MinimumWidth") || Wants(iName, "MinimumHeight")) && _widget->minimumSize() != minimum)
    _widget->setMinimumSize(minimum);
  if (Wants(iName, "Visible")) ApplyVisibility();
  if (iName && Wants(iName, "Visible") && IsWindowView()) _mirror.QueueWindowUpdate(this);
  --_applying;
}

void KORQtView::SetIfChanged(const KORUnicodeString& iText, QString (QWidget::*iGet)() const,
                             void (QWidget::*iSet)(const QString&)) {
  const QString text = QString::fromStdString(iText.str());
  if ((_widget->*iGet)() != text) (_widget->*iSet)(text);
}

void KORQtView::ApplyVisibility() {
  const bool visible = _toolkit->GetVisibleFlag();
  // A window shown with its tree built hidden, once, at the end of the turn of the Qt loop.
  if (IsWindowView()) return visible ? _mirror.QueueShow(this) : _widget->hide();
  if (_parent) return _parent->ShowChild(this, visible);
  // A root that is not a window shows wherever its host puts it.
  if (!visible) _widget->hide();
}

void KORQtView::ShowChild(KORQtView* iChild, bool iShown) {
  QWidget* child = iChild->Widget();
  // A child never hidden shows with its hidden parent: shown now, it would lay out its subtree
  // again for every widget above it.
  const bool showsWithParent = !child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->parentWidget() &&
                               !child->parentWidget()->isVisible();
  if (iShown && showsWithParent) return;
  child->setVisible(iShown);
}

QWidget* KORQtView::OwnerWindow() const { return _widget ? _widget->window() : _mirror.Host(); }

void KORQtView::Embed(QWidget* iChild, QWidget* iContainer) {
  if (iChild->parentWidget() != iContainer) iChild->setParent(iContainer);
}

void KORQtView::AdoptChild(KORQtView* iChild) {
  iChild->_parent = this;
  _children.push_back(iChild);
  if (iChild->IsWindowView()) {
    iChild->SetOwner(OwnerWindow());
    return;
  }
  // At once, so that the child never shows as a window of its own.
  Embed(iChild->Widget(), ChildContainer());
  Relayout();
}

void KORQtView::ReleaseChild(KORQtView* iChild) {
  _children.erase(std::remove(_children.begin(), _children.end(), iChild), _children.end());
  iChild->_parent = nullptr;
}

void KORQtView::TakeOut(QWidget* iChildWidget) {
  ++_applying;
  iChildWidget->setParent(nullptr);
  --_applying;
}

void KORQtView::Retire() {
  // From here on Refresh, Act and Relayout return at once, so a signal that arrives before the
  // deferred deletion does nothing.
  _toolkit = nullptr;
  _parent = nullptr;
  _children.clear();
  disconnect();
  deleteLater();
}

void KORQtView::Relayout() {
  if (_building || !_toolkit || !_widget) return;
  // In the toolkit's order, whatever order the views were built in.
  std::vector<KORQtView*> placed;
  for (int i = 0; i < _toolkit->GetChildCount(); ++i) {
    KORQtView* child = _mirror.ViewFor(_toolkit->GetChild(i));
    // A child not built yet has no view and is skipped; AdoptChild lays out again when it comes.
    if (child && child->_parent == this && !child->IsWindowView() && child->Widget()) placed.push_back(child);
  }
  ++_applying;
  LayOut(placed);
  --_applying;
}

void KORQtView::CollectFocusChain(std::vector<QWidget*>& ioChain) const {
  if (!_toolkit || !_widget) return;
  // Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit, so the mask finds them too.
  if (_widget->focusPolicy() & Qt::TabFocus) ioChain.push_back(_widget);
  for (int i = 0; i < _toolkit->GetChildCount(); ++i) {
    const KORQtView* child = _mirror.ViewFor(_toolkit->GetChild(i));
    if (child && child->_parent == this && !child->IsWindowView()) child->CollectFocusChain(ioChain);
  }
}

void KORQtView::NameByLabels() {
  if (!_toolkit || !_widget) return;
  const KORVidWidget* labelWidget = _toolkit->GetLabelWidget();
  KORQtView* labelView = labelWidget ? _mirror.ViewFor(labelWidget) : nullptr;
  auto* label = labelView ? qobject_cast<QLabel*>(labelView->Widget()) : nullptr;
  auto* button = qobject_cast<QAbstractButton*>(_widget);
  QString name;
  if (label) {
    name = label->text();
    if (!label->buddy()) label->setBuddy(_widget);
  } else if (!_toolkit->GetLabel().IsEmpty()) {
    name = QString::fromStdString(_toolkit->GetLabel().str());
  } else if (button && button->text().isEmpty()) {
    name = QString::fromStdString(_toolkit->GetShortHelp().str());  // an icon button: its tooltip
  }
  if (_widget->accessibleName() != name) _widget->setAccessibleName(name);
  for (KORQtView* child : _children)
    if (!child->IsWindowView()) child->NameByLabels();
}

void KORQtView::BeginAction() { _mirror.ActionStarted(); }

void KORQtView::EndAction() {
  // The action may have retired this view; it is deleted only after this Qt event.
  Refresh(nullptr);
  // Reached by a retired view as well, so that it matches the ActionStarted of BeginAction.
  _mirror.ActionEnded(this);
}
