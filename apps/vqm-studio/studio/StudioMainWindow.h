#pragma once
// The studio's main window: one tab per simulated viewer, the host's menus and toolbar, the
// journal dock and the status bar that says what happened and shows each failure. Closing it
// quits the studio, with every window it opened; where the windows were is kept for the next
// start, with the frame budgets the options give the viewer tabs. Every command goes through the
// session as the host command a script would write, so captures replay headless. Tabs, pages
// and actions follow what the session tells, as it happens, whoever made the change (the menus,
// a replayed record, a person in a panel).
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "StudioFrameBudgets.h"
#include "StudioOptionsDialog.h"
#include "StudioWindowSettings.h"
#include "VqmSessionObserver.h"

class KORQtRenderer;
class QAction;
class QActionGroup;
class QTabWidget;
class StudioJournalDock;
class StudioMeasureActions;
class StudioSession;
class StudioStatusMessages;
class StudioViewerPage;

class StudioMainWindow : public QMainWindow, private VqmSessionObserver {
  Q_OBJECT
 public:
  // The windows' places and the frame budgets are read from and kept in the settings file, when
  // one is given.
  StudioMainWindow(StudioSession& iSession, bool iForceNew, bool iDestroyOnClose,
                   const QString& iSettingsFile = QString());
  ~StudioMainWindow() override;

  // The new viewer's name, empty when it could not be made.
  QString AddViewer();
  StudioViewerPage* CurrentPage() const;
  StudioViewerPage* Page(const QString& iName) const;
  // Every viewer's tab, in the tabs' order.
  QList<StudioViewerPage*> Pages() const;
  void SetCurrentViewer(const QString& iName);

  // The host's command on the current viewer's quality panel; open means started and shown.
  bool SetPanelOpen(bool iOpen);
  bool IsPanelOpen() const;
  bool SetRayTracing(bool iOn);
  bool SetVirtualReality(bool iOn);
  bool SetEnvironment(const QString& iName);
  bool ChangeFromOutside(const QString& iMode, const QString& iParameter, const QString& iValue);
  // The host's options dialog with the library's settings page; null while it is closed.
  StudioOptionsDialog* OpenOptions();
  StudioOptionsDialog* Options() const { return _options; }
  const StudioFrameBudgets& Budgets() const { return _budgets; }

  StudioJournalDock* Journal() const { return _journal; }
  StudioStatusMessages& Status() const { return *_status; }
#ifdef VQM_STUDIO_VIEWER3D
  StudioMeasureActions& MeasureActions() const { return *_measureActions; }
#endif
  KORQtRenderer& Renderer() const { return *_renderer; }

 signals:
  void PanelToggled(bool iOpen);

 protected:
  void showEvent(QShowEvent* iEvent) override;
  void closeEvent(QCloseEvent* iEvent) override;

 private:
  void JournalLine(const std::string& iLine) override;
  void ViewerAdded(const std::string& iName, KORVizViewer& iViewer) override;
  void ViewerChanged(const std::string& iName, KORVizViewer& iViewer) override;
  void ViewerRemoved(const std::string& iName, KORVizViewer& iViewer) override;
  void PanelOpened(const std::string& iViewer) override;
  void PanelClosed(const std::string& iViewer) override;
  void SettingsOpened() override;
  void SettingsClosed() override;
  void RepositoryWritten() override;

  void BuildActions();
  // What the last changes left to show: the journal's lines, the stale viewer tabs.
  void ShowPending();
  bool RunOnViewer(const QString& iCommand, const QString& iArguments = QString());
  // The actions from the current viewer's state.
  void RefreshActions();
  void RefreshActionsOf(const std::string& iViewer);
  void ShowFailure(const QString& iText);
  void AskOutsideChange();
  // Preset files through file dialogs; an import first shows what it adds and asks.
  void AskExportPresets();
  void AskImportPresets();
  void PlacePanel(const std::string& iViewer);
  // Kept for the next start and given to every viewer tab.
  void SetBudgets(const StudioFrameBudgets& iBudgets);
  // The toolkit's panel of a viewer, shown or not, as the renderer shows it; null when none.
  QWidget* PanelWidget(const QString& iViewer) const;

  StudioSession& _session;
  bool _forceNew;
  bool _destroyOnClose;
  QTabWidget* _tabs;
  StudioJournalDock* _journal;
  StudioStatusMessages* _status;
  StudioWindowSettings _windowSettings;
  QString _settingsFile;
  StudioFrameBudgets _budgets;
#ifdef VQM_STUDIO_VIEWER3D
  StudioMeasureActions* _measureActions = nullptr;
#endif
  // Shows the toolkit's windows (panels, dialogs) as they open, floating over this window.
  std::unique_ptr<KORQtRenderer> _renderer;
  QPointer<StudioOptionsDialog> _options;
  QAction* _panelAction = nullptr;
  QAction* _rayTracingAction = nullptr;
  QAction* _virtualRealityAction = nullptr;
  QActionGroup* _environments = nullptr;
  // Actions set from the viewer's state must not run their command again.
  bool _syncing = false;
  bool _shown = false;
};
