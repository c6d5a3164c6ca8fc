#pragma once
// The renderer's inside: the map from toolkit widgets to their views, kept in step with the
// toolkit through its observer.
//
// A widget made with a parent widget is announced from its base constructor, before its class
// is known: its view is built once construction is over (at the end of the person's action that
// made it, or from the Qt event loop). A widget placed later, whole, is shown at once.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kor/KORVidObservation.h"
#include "kor/KORVidWidgetObserver.h"

class KORQtView;

class KORQtMirror : public QObject, public KORVidWidgetObserver {
  Q_OBJECT
 public:
  explicit KORQtMirror(QWidget* iHost);
  ~KORQtMirror() override;

  QWidget* Attach(KORVidWidget* iRoot);
  void Detach(KORVidWidget* iRoot);
  QWidget* WidgetFor(const KORVidWidget* iWidget);
  KORQtView* ViewFor(const KORVidWidget* iWidget) const;
  void SetFollowNewWindows(bool iFollow) { _follow = iFollow; }
  QWidget* Host() const { return _host; }
  void SetPlaceholderSource(std::function<QString(const KORVidWidget&)> iSource) { _placeholder = std::move(iSource); }
  QString PlaceholderFor(const KORVidWidget& iLineEditor) const {
    return _placeholder ? _placeholder(iLineEditor) : QString();
  }

  // A view's Qt widget was destroyed by Qt (its Qt parent went): the subtree is no longer shown.
  void WidgetLost(KORQtView* iView);
  // Around a person's action handed to the toolkit: what it built shows when it returns, and the
  // toolkit's delayed destructions run from the event loop after it.
  void ActionStarted() { ++_actionDepth; }
  void ActionEnded(KORQtView* iView);
  bool InAction() const { return _actionDepth > 0; }
  // A window view to show once the changes of the current turn of the Qt loop are in (or its Qt
  // widget is asked for), so that its tree is laid out and painted once.
  void QueueShow(KORQtView* iWindow);
  // A class shown by no mapping of its own; reported once per class.
  void NoteUnknownClass(const char* iClassName);

  // The window holding the view takes its Tab order from the toolkit's order, and its size from
  // its content and its controls their names, once the changes of the current turn of the Qt loop are in.
  void QueueWindowUpdate(KORQtView* iView);
  // Only its size from its content (values changed, the tree did not).
  void QueueWindowFit(KORQtView* iView);

  void WidgetCreated(KORVidWidget* iWidget) override;
  void WidgetDestroying(KORVidWidget* iWidget) override;
  void ChildPlaced(KORVidWidget* iParent, KORVidWidget* iChild) override;
  void ChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild) override;
  void PropertyChanged(KORVidWidget* iWidget, const char* iName) override;

 private:
  KORQtView* Build(KORVidWidget* iWidget, KORQtView* iParent);
  // Ends the views of the subtree; the Qt widgets go too unless Qt is destroying them already.
  void Retire(KORQtView* iView, bool iDisposeWidget);
  void BuildPending();
  void ShowPending();
  void UpdateWindows();
  static KORQtView* WindowOf(KORQtView* iView);
  static void Enlist(std::vector<QPointer<KORQtView>>& ioWindows, KORQtView* iWindow);
  // What waits for the end of the current turn of the Qt loop: pending builds, the toolkit's
  // delayed destructions, then the windows' updates, once the tree is complete.
  void QueueSettle();
  void Settle();

  QPointer<QWidget> _host;
  std::unordered_map<const KORVidWidget*, KORQtView*> _views;
  std::vector<const KORVidWidget*> _roots;
  std::vector<KORVidWidget*> _pending;
  std::set<std::string> _unknownClasses;
  bool _follow = false;
  bool _settleQueued = false;
  bool _destructionRequested = false;
  std::vector<QPointer<KORQtView>> _updatedWindows;
  std::vector<QPointer<KORQtView>> _fittedWindows;
  std::vector<QPointer<KORQtView>> _pendingShows;
  int _actionDepth = 0;
  std::function<QString(const KORVidWidget&)> _placeholder;
  KORVidObservation _observation{this};
};
