/*
 * Turns menu and toolbar actions into session commands, and turns what the session reports back
 * into tabs, action states, journal lines and status messages. A handler passes its command to
 * RunOnViewer, which adds the current viewer's name and gives it to the session. The visible
 * change arrives separately through the observer callbacks, so a replayed record updates the
 * window as a click does. Callbacks mark pages for refresh, and ShowPending does the work once the
 * command has ended. RefreshActions and the action handlers share _syncing, which keeps a refresh
 * from sending commands of its own.
 */
#include "StudioMainWindow.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "StudioHelpMenu.h"
#include "StudioJournalDock.h"
#include "StudioJournalWords.h"
#include "StudioOutsideChangeDialog.h"
#include "StudioPresetFiles.h"
#include "StudioSaveNameHint.h"
#include "StudioSession.h"
#include "StudioStatusMessages.h"
#include "StudioViewerPage.h"
#include "VqmPanels.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidFraWindow.h"
#include "korqt/KORQtRenderer.h"
#include "visquality/KORVizViewer.h"
#ifdef VQM_STUDIO_VIEWER3D
#include "StudioMeasureActions.h"
#endif

namespace {
// The environments a user can put behind a viewer; the first entry removes it.
const char* const kEnvironments[] = {"",           "PureWhite",  "NeoPureWhite", "WhiteMirror", "Studio", "WhiteReview",
                                     "DarkReview", "DarkMirror", "WhiteDesign",  "BlueDesign",  "Indoor", "Outdoor",
                                     "City"};

// How long what happened stays in the status bar.
constexpr std::chrono::seconds kStatusShownFor{5};
// The room between the main window and a panel floating beside it.
constexpr int kPanelGap = 12;
}  // namespace

StudioMainWindow::StudioMainWindow(StudioSession& iSession, bool iForceNew, bool iDestroyOnClose,
                                   const QString& iSettingsFile)
    : _session(iSession),
      _forceNew(iForceNew),
      _destroyOnClose(iDestroyOnClose),
      _tabs(new QTabWidget),
      _journal(new StudioJournalDock(this)),
      _status(new StudioStatusMessages(statusBar(), kStatusShownFor)),
      _windowSettings(iSettingsFile),
      _settingsFile(iSettingsFile),
      _budgets(StudioFrameBudgets::Load(iSettingsFile)),
      _renderer(std::make_unique<KORQtRenderer>(this)) {
  _renderer->SetFollowNewWindows(true);
  _renderer->SetPlaceholderSource(&StudioSaveNameHint::For);
  setWindowTitle(tr("VQM Studio"));
  setObjectName("StudioMainWindow");
  _tabs->setDocumentMode(true);
  setCentralWidget(_tabs);
  addDockWidget(Qt::BottomDockWidgetArea, _journal);
  // The actions must exist before currentChanged is connected and before RefreshActions runs,
  // because RefreshActions dereferences them without a null check.
  BuildActions();
  StudioHelpMenu::Install(this);
  statusBar()->showMessage(tr("Ready"));
  connect(&_session, &StudioSession::Failure, this, &StudioMainWindow::ShowFailure);
  connect(&_session, &StudioSession::CommandEnded, this, &StudioMainWindow::ShowPending);
  connect(_tabs, &QTabWidget::currentChanged, this, &StudioMainWindow::RefreshActions);
  // The host's loop performs the toolkit's delayed destructions whenever it is about to wait.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [] { KORDelayedDestruction::Perform(); });
  // Observing starts only now, when the tabs, journal, status and actions that the callbacks use
  // are all in place.
  _session.AddObserver(this);
  RefreshActions();
  // Without a restored place the window opens 40 pixels in from the screen's top left corner, at
  // 1000 by 700 or what FittingSize makes of that.
  if (!_windowSettings.RestoreWindow(*this)) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.topLeft() + QPoint(40, 40));
    resize(StudioWindowSettings::FittingSize(*this, QSize(1000, 700)));
    StudioWindowSettings::KeepOnScreen(*this);
  }
}

StudioMainWindow::~StudioMainWindow() {
  // The session outlives this window, so both of its routes here, observer calls and signals, are
  // cut before anything they touch is destroyed.
  _session.RemoveObserver(this);
  disconnect(&_session, nullptr, this, nullptr);
  // The options dialog hands its page back to the renderer, and the renderer's Qt windows go,
  // before this window's children are deleted.
  delete _options;
  _renderer.reset();
}

void StudioMainWindow::BuildActions() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* newViewer = file->addAction(tr("&New viewer"), this, [this] { AddViewer(); });
  newViewer->setObjectName("NewViewerAction");
  newViewer->setShortcut(QKeySequence::New);
  QAction* options = file->addAction(tr("&Options..."), this, &StudioMainWindow::OpenOptions);
  options->setObjectName("OptionsAction");
  options->setShortcut(QKeySequence::Preferences);
  file->addSeparator();
  file->addAction(tr("&Export presets..."), this, &StudioMainWindow::AskExportPresets)
      ->setObjectName("ExportPresetsAction");
  file->addAction(tr("&Import presets..."), this, &StudioMainWindow::AskImportPresets)
      ->setObjectName("ImportPresetsAction");
  file->addSeparator();
  // Quitting closes the window instead of ending the loop directly, so that closeEvent still saves
  // where the windows are.
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setObjectName("QuitAction");
  // Ctrl+Q on every platform, also where the platform's theme binds no key to quitting.
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* viewer = menuBar()->addMenu(tr("&Viewer"));
  _panelAction = viewer->addAction(tr("Visualization &quality"));
  _panelAction->setObjectName("QualityPanelAction");
  _panelAction->setCheckable(true);
  _panelAction->setShortcut(Qt::Key_F4);
  // QAction emits toggled for setChecked as well as for a click. Without the _syncing test,
  // RefreshActions would start or stop a panel merely by showing its state.
  connect(_panelAction, &QAction::toggled, this, [this](bool on) {
    if (!_syncing) SetPanelOpen(on);
  });
  viewer->addSeparator();
  _rayTracingAction = viewer->addAction(tr("&Ray tracing"));
  _rayTracingAction->setObjectName("RayTracingAction");
  _rayTracingAction->setCheckable(true);
  connect(_rayTracingAction, &QAction::toggled, this, [this](bool on) {
    if (!_syncing) SetRayTracing(on);
  });
  _virtualRealityAction = viewer->addAction(tr("&Virtual reality"));
  _virtualRealityAction->setObjectName("VirtualRealityAction");
  _virtualRealityAction->setCheckable(true);
  connect(_virtualRealityAction, &QAction::toggled, this, [this](bool on) {
    if (!_syncing) SetVirtualReality(on);
  });
  QMenu* environments = viewer->addMenu(tr("&Environment"));
  // A QActionGroup is exclusive by default, so checking one environment unchecks the one before
  // it.
  _environments = new QActionGroup(this);
  for (const char* name : kEnvironments) {
    QAction* action = environments->addAction(*name ? QString(name) : tr("None"));
    action->setCheckable(true);
    // The data keeps the untranslated name, which both the command and the comparison in
    // RefreshActions use. The first entry reads "None" but carries an empty string, matching a
    // viewer without an environment.
    action->setData(QString(name));
    _environments->addAction(action);
    // Choosing an environment changes two entries, the new one and the one that loses its check.
    // Unlike toggled, triggered comes only from the chosen one, so a single command runs.
    connect(action, &QAction::triggered, this, [this, action] {
      if (!_syncing) SetEnvironment(action->data().toString());
    });
  }
  viewer->addSeparator();
  viewer->addAction(tr("Change a parameter from &outside..."), this, &StudioMainWindow::AskOutsideChange);
#ifdef VQM_STUDIO_VIEWER3D
  viewer->addSeparator();
  _measureActions = new StudioMeasureActions(*this, _session, *viewer);
#endif

  QMenu* view = menuBar()->addMenu(tr("V&iew"));
  view->addAction(_journal->toggleViewAction());

  QToolBar* tools = addToolBar(tr("Viewer"));
  tools->setObjectName("ViewerToolBar");
  // The toolbar holds the same QAction objects as the menus, so one refresh updates both.
  tools->addAction(newViewer);
  tools->addAction(_panelAction);
  tools->addSeparator();
  tools->addAction(_rayTracingAction);
  tools->addAction(_virtualRealityAction);
}

// Takes the lowest free number: with V1 and V3 present the new viewer is V2. Selecting it
// afterwards relies on ViewerAdded having made the tab by the time Run returns.
QString StudioMainWindow::AddViewer() {
  int number = 1;
  while (_session.FindViewer(QString("V%1").arg(number))) ++number;
  QString name = QString("V%1").arg(number);
  if (!_session.Run("viewer " + name)) return QString();
  SetCurrentViewer(name);
  return name;
}

StudioViewerPage* StudioMainWindow::CurrentPage() const {
  return qobject_cast<StudioViewerPage*>(_tabs->currentWidget());
}

StudioViewerPage* StudioMainWindow::Page(const QString& iName) const {
  for (StudioViewerPage* page : Pages())
    if (page->Name() == iName) return page;
  return nullptr;
}

QList<StudioViewerPage*> StudioMainWindow::Pages() const {
  QList<StudioViewerPage*> pages;
  for (int i = 0; i < _tabs->count(); ++i) pages << qobject_cast<StudioViewerPage*>(_tabs->widget(i));
  return pages;
}

// An unknown name leaves the current tab as it is.
void StudioMainWindow::SetCurrentViewer(const QString& iName) {
  if (StudioViewerPage* page = Page(iName)) _tabs->setCurrentWidget(page);
}

// Builds the command as name, viewer, arguments, for example "raytracing", V1 and "on". Only the
// viewer's name is passed through StudioSession::Word here, so callers must do the same for
// arguments that come from outside. Without a viewer the session is never asked, and the failure
// is shown directly.
bool StudioMainWindow::RunOnViewer(const QString& iCommand, const QString& iArguments) {
  const StudioViewerPage* page = CurrentPage();
  if (!page) {
    ShowFailure(tr("error: no viewer; add one with File > New viewer"));
    return false;
  }
  return _session.Run(iCommand + " " + StudioSession::Word(page->Name()) +
                      (iArguments.isEmpty() ? "" : " " + iArguments));
}

// Works from the current state: a request that already holds succeeds without a command, so
// nothing extra reaches a capture. Closing is a "stop"; opening is a "start", preceded by a "stop"
// when a hidden panel is still started.
bool StudioMainWindow::SetPanelOpen(bool iOpen) {
  if (iOpen == IsPanelOpen()) return true;
  const StudioViewerPage* page = CurrentPage();
  // A panel the user closed without destroying it is still started: it is stopped, and opening
  // starts a fresh one.
  if (page && VqmPanels::Find(page->Viewer()) && !RunOnViewer("stop")) return false;
  if (!iOpen) return true;
  // These flags come from the studio's start options and go into the command itself, so a replayed
  // record opens the panel in the same way.
  QStringList options;
  if (_forceNew) options << "force-new";
  if (_destroyOnClose) options << "destroy-on-close";
  const bool done = RunOnViewer("start", options.join(' '));
  if (done) emit PanelToggled(true);
  return done;
}

// Open means shown, hence FindOpen. SetPanelOpen uses Find as well, which also returns a panel
// that is started but hidden.
bool StudioMainWindow::IsPanelOpen() const {
  const StudioViewerPage* page = CurrentPage();
  return page && VqmPanels::FindOpen(page->Viewer());
}

bool StudioMainWindow::SetRayTracing(bool iOn) { return RunOnViewer("raytracing", iOn ? "on" : "off"); }

bool StudioMainWindow::SetVirtualReality(bool iOn) { return RunOnViewer("vr", iOn ? "on" : "off"); }

// The "None" entry arrives as an empty name and is still passed through Word, as the command's
// argument.
bool StudioMainWindow::SetEnvironment(const QString& iName) {
  return RunOnViewer("environment", StudioSession::Word(iName));
}

// Each part goes through Word on its own, because RunOnViewer appends the arguments exactly as it
// gets them.
bool StudioMainWindow::ChangeFromOutside(const QString& iMode, const QString& iParameter, const QString& iValue) {
  return RunOnViewer("outside", StudioSession::Word(iMode) + " " + StudioSession::Word(iParameter) + " " +
                                    StudioSession::Word(iValue));
}

void StudioMainWindow::AskOutsideChange() {
  StudioOutsideChangeDialog dialog(this);
  if (dialog.exec() == QDialog::Accepted) ChangeFromOutside(dialog.Mode(), dialog.Parameter(), dialog.Value());
}

void StudioMainWindow::AskExportPresets() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export presets"), "presets.json",
                                                    tr("Preset files (*.json);;All files (*)"));
  // The file dialog returns an empty path when the user cancels.
  if (path.isEmpty()) return;
  if (StudioPresetFiles(_session).Export(path))
    _status->Tell(tr("Exported every preset and the overrides to %1").arg(path));
}

void StudioMainWindow::AskImportPresets() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Import presets"), QString(), tr("Preset files (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  // The preview is made before anything is asked or changed, and the same object is later handed
  // to Import, so what the user confirms is what is imported.
  const StudioPresetFiles::Preview preview = StudioPresetFiles::PreviewImport(path);
  if (!preview.importable) {
    QMessageBox::warning(
        this, tr("Import presets"),
        tr("Nothing can be imported from %1.").arg(QFileInfo(path).fileName()) + "\n\n" + preview.refusal);
    return;
  }
  QMessageBox confirm(QMessageBox::Question, tr("Import presets"), tr("Importing %1:").arg(QFileInfo(path).fileName()),
                      QMessageBox::Ok | QMessageBox::Cancel, this);
  confirm.setInformativeText(preview.lines.join('\n'));
  // The order of the test matters: Import runs only after OK. A cancelled or failed import ends
  // here without the success message.
  if (confirm.exec() != QMessageBox::Ok || !StudioPresetFiles(_session).Import(preview)) return;
  _status->Tell(tr("Imported presets from %1").arg(path));
  QMessageBox::information(this, tr("Import presets"), StudioPresetFiles::Notice());
}

// The journal gets the line as the session wrote it, while the status bar gets it in words, ranked
// as an outcome or a mere detail.
void StudioMainWindow::JournalLine(const std::string& iLine) {
  _journal->AppendLine(QString::fromStdString(iLine));
  const StudioJournalWords::Sentence words = StudioJournalWords::Describe(iLine);
  _status->Tell(words.text, words.outcome ? StudioStatusMessages::Outcome : StudioStatusMessages::Detail);
}

// The page is completed before addTab, because adding the first tab makes it current, and the
// resulting currentChanged runs RefreshActions on it at once. The tab widget takes ownership of
// the page.
void StudioMainWindow::ViewerAdded(const std::string& iName, KORVizViewer& iViewer) {
  const QString name = QString::fromStdString(iName);
  auto* page = new StudioViewerPage(name, &iViewer);
  page->SetBudgets(_budgets);
  _tabs->addTab(page, name);
}

void StudioMainWindow::ViewerChanged(const std::string& iName, KORVizViewer&) {
  if (StudioViewerPage* page = Page(QString::fromStdString(iName))) page->RefreshLater();
  RefreshActionsOf(iName);
}

// removeTab does not delete the page, hence the explicit delete. Removing comes first, so that the
// RefreshActions it may trigger reads the next current page and not one already destroyed. An
// unknown name gives a null page, an index of -1 and no effect.
void StudioMainWindow::ViewerRemoved(const std::string& iName, KORVizViewer&) {
  StudioViewerPage* page = Page(QString::fromStdString(iName));
  _tabs->removeTab(_tabs->indexOf(page));
  delete page;
}

void StudioMainWindow::PanelOpened(const std::string& iViewer) {
  PlacePanel(iViewer);
  RefreshActionsOf(iViewer);
}

void StudioMainWindow::PanelClosed(const std::string& iViewer) { RefreshActionsOf(iViewer); }

void StudioMainWindow::RepositoryWritten() {
  // The presets' names and values, and the last preset a viewer renders before one is applied.
  for (StudioViewerPage* page : Pages()) page->RefreshLater();
}

// Runs at each CommandEnded, so a command that changes one viewer many times costs its page a
// single refresh.
void StudioMainWindow::ShowPending() {
  _journal->ShowPending();
  for (StudioViewerPage* page : Pages()) page->RefreshIfStale();
}

// The actions show the current viewer alone, so changes to other viewers are ignored until their
// tab is selected.
void StudioMainWindow::RefreshActionsOf(const std::string& iViewer) {
  const StudioViewerPage* page = CurrentPage();
  if (page && page->Name().toStdString() == iViewer) RefreshActions();
}

// Reads everything afresh from the current viewer, so it can be called at any time, also without a
// viewer, when the actions are disabled. The rollback puts _syncing back to its former value on
// return, which keeps nested calls correct.
void StudioMainWindow::RefreshActions() {
  const QScopedValueRollback<bool> syncing(_syncing, true);
  const StudioViewerPage* page = CurrentPage();
  KORVizViewer* viewer = page ? page->Viewer() : nullptr;
  for (QAction* action : {_panelAction, _rayTracingAction, _virtualRealityAction}) action->setEnabled(viewer);
  _environments->setEnabled(viewer);
  _panelAction->setChecked(IsPanelOpen());
  _rayTracingAction->setChecked(viewer && viewer->ViewMode(KORVizViewer::RayTracingViewMode));
  _virtualRealityAction->setChecked(viewer && viewer->IsInVirtualReality());
  const QString environment = viewer ? QString::fromStdString(viewer->GetInfiniteEnvironmentRootName().str()) : "";
  // A viewer whose environment is not in kEnvironments leaves all entries unchecked.
  for (QAction* action : _environments->actions()) action->setChecked(action->data().toString() == environment);
}

// The dialog is not made here: the command leads to SettingsOpened, which sets _options. If that
// does not happen, the result is null. A dialog already open is only raised.
StudioOptionsDialog* StudioMainWindow::OpenOptions() {
  if (!_options) _session.Run("settings open");
  if (_options) _options->raise();
  return _options;
}

void StudioMainWindow::SettingsOpened() {
  // The session's settings window, however it was opened (the menu or a replayed record), shows
  // in the options dialog, which goes with it.
  KORVidWidget* settings = _session.FindWidget("settings");
  // A second notice while the dialog is up must not build another one around the same settings
  // widget.
  if (!settings || _options) return;
  _options = new StudioOptionsDialog(*_renderer, settings, _budgets, this);
  // A failed save skips the whole block, so the dialog stays open with the user's edits and the
  // budgets stay unchanged.
  connect(_options, &StudioOptionsDialog::SaveRequested, this, [this] {
    if (_session.Run("settings save")) {
      // The host's own options take effect with the page's save; scripts never see them.
      SetBudgets(_options->Budgets());
      // Closing comes after the budgets are read, because it leads to SettingsClosed, which clears
      // _options.
      _session.Run("settings close");
      // The panels' preset lists are built once per process.
      _status->Tell(
          tr("User presets saved: the panels' combos show their changes after the next "
             "start of VQM Studio"));
    }
  });
  connect(_options, &StudioOptionsDialog::CloseRequested, this, [this] { _session.Run("settings close"); });
  // Unlike exec, open returns at once, so the command that opened the settings can finish and a
  // replay can go on.
  _options->open();
}

// Equal budgets neither rewrite the settings file nor touch the pages.
void StudioMainWindow::SetBudgets(const StudioFrameBudgets& iBudgets) {
  if (iBudgets == _budgets) return;
  _budgets = iBudgets;
  _budgets.Save(_settingsFile);
  for (StudioViewerPage* page : Pages()) page->SetBudgets(_budgets);
}

// This can run inside the dialog's own SaveRequested or CloseRequested signal, so deleting it
// directly would destroy the sender while its handler is still running. Clearing _options right
// away lets the settings be opened again before the deferred deletion happens.
void StudioMainWindow::SettingsClosed() {
  if (!_options) return;
  _options->hide();
  _options->deleteLater();
  _options = nullptr;
}

void StudioMainWindow::PlacePanel(const std::string& iViewer) {
  // A panel is shown here if the renderer has not met it yet. Its Qt window names its viewer; the
  // toolkit's title, which scripts read, stays as the library set it.
  const QString viewer = QString::fromStdString(iViewer);
  KORVidFraWindow* panel = VqmPanels::Find(_session.FindViewer(viewer));
  QWidget* widget = panel ? _renderer->Attach(panel) : nullptr;
  if (!widget) return;
  widget->setWindowTitle(tr("%1 — %2").arg(QString::fromStdString(panel->GetTitle().str()), viewer));
  // Placed once: where it was at the last quit, else beside the main window, on its right when
  // the screen has room there, else on its left; the user may move it after.
  if (widget->property("studioPlaced").toBool()) return;
  // The mark lives on the widget itself, so it goes with it, and a panel that gets a new widget is
  // placed anew.
  widget->setProperty("studioPlaced", true);
  if (_windowSettings.RestorePanel(viewer, *widget)) return;
  const QRect area = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const int width = widget->frameGeometry().width();
  // With a screen from 0 to 1919, a 400 wide panel and a frame ending at 1100, 1100 + 12 + 400 =
  // 1512 fits on the right. A frame from 701 to 1700 would need 2112, so the panel goes left, to
  // 701 - 12 - 400 = 289. When neither side has room the right is used, and KeepOnScreen corrects
  // the place.
  const bool roomOnTheRight = frame.right() + kPanelGap + width <= area.right();
  const bool roomOnTheLeft = frame.left() - kPanelGap - width >= area.left();
  widget->move(roomOnTheRight || !roomOnTheLeft ? frame.right() + kPanelGap : frame.left() - kPanelGap - width,
               frame.top());
  StudioWindowSettings::KeepOnScreen(*widget);
}

QWidget* StudioMainWindow::PanelWidget(const QString& iViewer) const {
  return _renderer->WidgetFor(VqmPanels::Find(_session.FindViewer(iViewer)));
}

// Only the first show corrects the place; showing the window again later leaves it where the user
// put it.
void StudioMainWindow::showEvent(QShowEvent* iEvent) {
  QMainWindow::showEvent(iEvent);
  // Its frame is known once shown: the whole window, frame included, goes on the screen.
  if (!std::exchange(_shown, true)) StudioWindowSettings::KeepOnScreen(*this);
}

void StudioMainWindow::closeEvent(QCloseEvent* iEvent) {
  _windowSettings.SaveWindow(*this);
  // Places are saved before the loop below hides the panels, since only visible ones are recorded.
  for (const StudioViewerPage* page : Pages()) {
    const QString viewer = page->Name();
    const QWidget* panel = PanelWidget(viewer);
    if (panel && panel->isVisible()) _windowSettings.SavePanel(viewer, *panel);
  }
  QMainWindow::closeEvent(iEvent);
  // The panels, a floating dock and the dialogs are windows of their own, which would keep Qt's
  // loop running past the last window it counts: the studio ends them all and quits itself.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->hide();
  QCoreApplication::quit();
}

// Serves both the session's Failure signal and failures found here before a command is sent, so
// both kinds reach the status bar and the journal.
void StudioMainWindow::ShowFailure(const QString& iText) {
  _status->Tell(iText, StudioStatusMessages::Failure);
  _journal->AppendFailure(iText);
}
