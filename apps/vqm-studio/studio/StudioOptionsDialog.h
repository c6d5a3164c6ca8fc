#pragma once
// The host's options dialog, holding the library's settings page (the toolkit's settings window
// of the session, shown through the renderer) and the host's own viewer options. OK asks the
// session to save the page, then to close it; Cancel, Escape and the close box only close it.
// The viewer options are the host's alone: the session never sees them.
//
// The page shows a name two rows share and saves whatever it holds; the dialog is stricter: it
// lists under the page each row whose name is empty, another row's or a built-in preset's, and
// keeps OK disabled while any is left.
#include <QDialog>

#include "StudioFrameBudgets.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORVidObservation.h"
#include "kor/KORVidWidgetObserver.h"

class KORQtRenderer;
class KORVidWidget;
class QDialogButtonBox;
class QLabel;
class QTabWidget;
class StudioViewerOptionsTab;

class StudioOptionsDialog : public QDialog, public KORVidWidgetObserver {
  Q_OBJECT
 public:
  StudioOptionsDialog(KORQtRenderer& iRenderer, KORVidWidget* iSettingsWindow, const StudioFrameBudgets& iBudgets,
                      QWidget* iParent);
  ~StudioOptionsDialog() override;

  QDialogButtonBox* Buttons() const { return _buttons; }
  // The faults listed under the page, one a line.
  QStringList Faults() const { return _faults; }
  QTabWidget* Categories() const { return _categories; }
  // The budgets as the viewer tab shows them now.
  StudioFrameBudgets Budgets() const;

  void ChildPlaced(KORVidWidget* iParent, KORVidWidget* iChild) override;
  void ChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild) override;
  void PropertyChanged(KORVidWidget* iWidget, const char* iName) override;

 signals:
  void SaveRequested();
  void CloseRequested();

 protected:
  void reject() override;

 private:
  // Once the toolkit's current change is over: a row may still be being built.
  void QueueCheck();
  void CheckRows();

  KORQtRenderer& _renderer;
  KORBaseUnknown_WR _page;
  QDialogButtonBox* _buttons;
  QTabWidget* _categories;
  StudioViewerOptionsTab* _viewerOptions;
  QLabel* _faultList;
  QStringList _faults;
  QStringList _builtInNames;
  bool _checkQueued = false;
  KORVidObservation _observation{this};
};
