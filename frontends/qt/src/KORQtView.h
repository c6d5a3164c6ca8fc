#pragma once
// One rendered toolkit widget: its Qt widget, how toolkit changes show on it and how a person's
// actions on it reach the toolkit. A class of the mapping table derives from it.
//
// Feedback: while the view applies a toolkit change (Refresh), the Qt signals it causes are
// dropped, so a change that comes from the toolkit never goes back as a user action. After a
// user action the view shows the toolkit's state again: a refused or corrected action leaves no
// trace in Qt.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "kor/KORVidWidget.h"

class KORQtMirror;

class KORQtView : public QObject {
  Q_OBJECT
 public:
  KORQtView(KORVidWidget* iToolkit, KORQtMirror& iMirror);
  ~KORQtView() override;

  // Makes the Qt widget; called once, right after construction.
  void Create();

  // Null once the toolkit widget is gone or no longer rendered.
  KORVidWidget* Toolkit() const { return _toolkit; }
  QWidget* Widget() const { return _widget; }
  KORQtView* ParentView() const { return _parent; }
  const std::vector<KORQtView*>& ChildViews() const { return _children; }
  // Toolkit windows show as Qt windows of their own, whoever holds them.
  bool IsWindowView() const { return _toolkit && _toolkit->IsWindow(); }

  // Shows one published property (its introspection name), or every one for null.
  void Refresh(const char* iName);

  // Containment, in the toolkit's order. A window child is not placed: it is a window of its own.
  void AdoptChild(KORQtView* iChild);
  void ReleaseChild(KORQtView* iChild);
  // Takes a child's Qt widget out of this view's Qt widget (a tab drops its page) without the
  // container's reaction reaching the toolkit.
  void TakeOut(QWidget* iChildWidget);
  // The toolkit is done with this view: it ends after the current Qt event.
  void Retire();
  // Lays the placed children out again; held back while the subtree is being built.
  void Relayout();
  void SetBuilding(bool iBuilding) { _building = iBuilding; }

  // The widgets of the subtree that take the focus by Tab, in the toolkit's order (windows of
  // their own excluded).
  void CollectFocusChain(std::vector<QWidget*>& ioChain) const;

  // Names the subtree's controls for assistive technology from their toolkit labels, and makes
  // each label the buddy of the first control it names; run once the tree is complete, since a
  // label may be built after the control it names.
  void NameByLabels();

  // How the view shows a child's visibility (a tab shows it in its tab bar).
  virtual void ShowChild(KORQtView* iChild, bool iShown);
  // The Qt window that owns child windows (a dialog made by a widget of this tree).
  QWidget* OwnerWindow() const;
  // A window whose size is its content's takes it again (after the tree changed).
  virtual void FitToContent() {}
  // A window gives the focus to one of its controls (in Tab order) when it first shows.
  virtual void TakeFirstFocus(const std::vector<QWidget*>& iFocusChain) { (void)iFocusChain; }
  // A window view takes its Qt owner (the host, or the window of the tree holding it).
  virtual void SetOwner(QWidget* iOwner) { (void)iOwner; }

 protected:
  virtual QWidget* MakeWidget() = 0;
  // Shows one property of the class (iName null: all of them); the base shows the widget's own.
  virtual void Apply(const char* iName) { (void)iName; }
  // Where the Qt widgets of the child views go.
  virtual QWidget* ChildContainer() const { return _widget; }
  // Places the Qt widgets of the child views (non-window ones, in order) in this view's layout.
  virtual void LayOut(const std::vector<KORQtView*>& iChildren) { (void)iChildren; }

  // Whether iName is null (everything) or names iProperty.
  static bool Wants(const char* iName, const char* iProperty);
  bool Applying() const { return _applying > 0; }
  // A person's action: runs it on the toolkit (not while applying a toolkit change), then shows
  // the toolkit's state again.
  template <class Action>
  void Act(Action&& iAction) {
    if (Applying() || !_toolkit) return;
    BeginAction();
    iAction();
    EndAction();
  }
  KORQtMirror& Mirror() const { return _mirror; }
  // Places a child's Qt widget under this view's Qt widget.
  static void Embed(QWidget* iChild, QWidget* iContainer);

 private:
  void BeginAction();
  void EndAction();
  void ApplyVisibility();
  // Shows the toolkit's text through the Qt setter only when the widget shows another one.
  void SetIfChanged(const KORUnicodeString& iText, QString (QWidget::*iGet)() const,
                    void (QWidget::*iSet)(const QString&));

  KORVidWidget* _toolkit;
  KORQtMirror& _mirror;
  QPointer<QWidget> _widget;
  KORQtView* _parent = nullptr;
  std::vector<KORQtView*> _children;
  int _applying = 0;
  bool _building = false;
};
