#include "StudioMainWindow.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "StudioHelpMenu.h"
#include "StudioJournalDock.h"
#include "StudioOutsideChangeDialog.h"
#include "StudioPresetFiles.h"
#include "StudioSaveNameHint.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"
#include "VqmPanels.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidFraWindow.h"
#include "korqt/KORQtRenderer.h"
#include "visquality/KORVizViewer.h"

namespace {
// The environments a user can put behind a viewer; the first entry removes it.
const char* const kEnvironments[] = {"",           "PureWhite",  "NeoPureWhite", "WhiteMirror", "Studio", "WhiteReview",
                                     "DarkReview", "DarkMirror", "WhiteDesign",  "BlueDesign",  "Indoor", "Outdoor",
                                     "City"};
}  // namespace

StudioMainWindow::StudioMainWindow(StudioSession& iSession, bool iForceNew, bool iDestroyOnClose)
    : _session(iSession),
      _forceNew(iForceNew),
      _destroyOnClose(iDestroyOnClose),
      _tabs(new QTabWidget),
      _journal(new StudioJournalDock(this)),
      _renderer(std::make_unique<KORQtRenderer>(this)) {
  _renderer->SetFollowNewWindows(true);
  _renderer->SetPlaceholderSource(&StudioSaveNameHint::For);
  setWindowTitle(tr("VQM Studio"));
  setObjectName("StudioMainWindow");
  _tabs->setDocumentMode(true);
  setCentralWidget(_tabs);
  addDockWidget(Qt::BottomDockWidgetArea, _journal);
  BuildActions();
  StudioHelpMenu::Install(this);
  statusBar()->showMessage(tr("Ready"));
  connect(&_session, &StudioSession::Failure, this, &StudioMainWindow::ShowFailure);
  connect(_tabs, &QTabWidget::currentChanged, this, &StudioMainWindow::RefreshActions);
  // The host's loop performs the toolkit's delayed destructions whenever it is about to wait.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [] { KORDelayedDestruction::Perform(); });
  _session.AddObserver(this);
  RefreshActions();
  resize(1000, 700);
}

StudioMainWindow::~StudioMainWindow() {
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
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);

  QMenu* viewer = menuBar()->addMenu(tr("&Viewer"));
  _panelAction = viewer->addAction(tr("Visualization &quality"));
  _panelAction->setObjectName("QualityPanelAction");
  _panelAction->setCheckable(true);
  _panelAction->setShortcut(Qt::Key_F4);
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
  _environments = new QActionGroup(this);
  for (const char* name : kEnvironments) {
    QAction* action = environments->addAction(*name ? QString(name) : tr("None"));
    action->setCheckable(true);
    action->setData(QString(name));
    _environments->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] {
      if (!_syncing) SetEnvironment(action->data().toString());
    });
  }
  viewer->addSeparator();
  viewer->addAction(tr("Change a parameter from &outside..."), this, &StudioMainWindow::AskOutsideChange);

  QMenu* view = menuBar()->addMenu(tr("V&iew"));
  view->addAction(_journal->toggleViewAction());

  QToolBar* tools = addToolBar(tr("Viewer"));
  tools->setObjectName("ViewerToolBar");
  tools->addAction(newViewer);
  tools->addAction(_panelAction);
  tools->addSeparator();
  tools->addAction(_rayTracingAction);
  tools->addAction(_virtualRealityAction);
}

QString StudioMainWindow::AddViewer() {
  int number = 1;
  while (_session.FindViewer(QString("V%1").arg(number))) ++number;
  const QString name = QString("V%1").arg(number);
  if (!_session.Run("viewer " + name)) return QString();
  SetCurrentViewer(name);
  return name;
}

StudioViewerPage* StudioMainWindow::CurrentPage() const {
  return qobject_cast<StudioViewerPage*>(_tabs->currentWidget());
}

StudioViewerPage* StudioMainWindow::Page(const QString& iName) const {
  for (int i = 0; i < _tabs->count(); ++i) {
    auto* page = qobject_cast<StudioViewerPage*>(_tabs->widget(i));
    if (page && page->Name() == iName) return page;
  }
  return nullptr;
}

void StudioMainWindow::SetCurrentViewer(const QString& iName) {
  if (StudioViewerPage* page = Page(iName)) _tabs->setCurrentWidget(page);
}

bool StudioMainWindow::RunOnViewer(const QString& iCommand, const QString& iArguments) {
  const StudioViewerPage* page = CurrentPage();
  if (!page) {
    ShowFailure(tr("error: no viewer; add one with File > New viewer"));
    return false;
  }
  return _session.Run(iCommand + " " + StudioSession::Word(page->Name()) +
                      (iArguments.isEmpty() ? "" : " " + iArguments));
}

bool StudioMainWindow::SetPanelOpen(bool iOpen) {
  if (iOpen == IsPanelOpen()) return true;
  const StudioViewerPage* page = CurrentPage();
  // A panel the user closed without destroying it is still started: it is stopped, and opening
  // starts a fresh one.
  if (page && VqmPanels::Find(page->Viewer()) && !RunOnViewer("stop")) return false;
  if (!iOpen) return true;
  QStringList options;
  if (_forceNew) options << "force-new";
  if (_destroyOnClose) options << "destroy-on-close";
  const bool done = RunOnViewer("start", options.join(' '));
  if (done) emit PanelToggled(true);
  return done;
}

bool StudioMainWindow::IsPanelOpen() const {
  const StudioViewerPage* page = CurrentPage();
  return page && VqmPanels::FindOpen(page->Viewer());
}

bool StudioMainWindow::SetRayTracing(bool iOn) { return RunOnViewer("raytracing", iOn ? "on" : "off"); }

bool StudioMainWindow::SetVirtualReality(bool iOn) { return RunOnViewer("vr", iOn ? "on" : "off"); }

bool StudioMainWindow::SetEnvironment(const QString& iName) {
  return RunOnViewer("environment", StudioSession::Word(iName));
}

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
  if (path.isEmpty()) return;
  if (StudioPresetFiles(_session).Export(path))
    statusBar()->showMessage(tr("Exported every preset and the overrides to %1").arg(path));
}

void StudioMainWindow::AskImportPresets() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Import presets"), QString(), tr("Preset files (*.json);;All files (*)"));
  if (path.isEmpty()) return;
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
  if (confirm.exec() != QMessageBox::Ok || !StudioPresetFiles(_session).Import(preview)) return;
  statusBar()->showMessage(tr("Imported presets from %1").arg(path));
  QMessageBox::information(this, tr("Import presets"), StudioPresetFiles::Notice());
}

void StudioMainWindow::JournalLine(const std::string& iLine) { _journal->AppendLine(QString::fromStdString(iLine)); }

void StudioMainWindow::ViewerAdded(const std::string& iName, KORVizViewer& iViewer) {
  const QString name = QString::fromStdString(iName);
  _tabs->addTab(new StudioViewerPage(name, &iViewer), name);
}

void StudioMainWindow::ViewerChanged(const std::string& iName, KORVizViewer&) {
  if (StudioViewerPage* page = Page(QString::fromStdString(iName))) page->Refresh();
  RefreshActionsOf(iName);
}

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
  for (int i = 0; i < _tabs->count(); ++i) qobject_cast<StudioViewerPage*>(_tabs->widget(i))->Refresh();
}

void StudioMainWindow::RefreshActionsOf(const std::string& iViewer) {
  const StudioViewerPage* page = CurrentPage();
  if (page && page->Name().toStdString() == iViewer) RefreshActions();
}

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
  for (QAction* action : _environments->actions()) action->setChecked(action->data().toString() == environment);
}

StudioOptionsDialog* StudioMainWindow::OpenOptions() {
  if (!_options) _session.Run("settings open");
  if (_options) _options->raise();
  return _options;
}

void StudioMainWindow::SettingsOpened() {
  // The session's settings window, however it was opened (the menu or a replayed record), shows
  // in the options dialog, which goes with it.
  KORVidWidget* settings = _session.FindWidget("settings");
  if (!settings || _options) return;
  _options = new StudioOptionsDialog(*_renderer, settings, this);
  connect(_options, &StudioOptionsDialog::SaveRequested, this, [this] {
    if (_session.Run("settings save")) {
      _session.Run("settings close");
      // The panels' preset lists are built once per process.
      statusBar()->showMessage(
          tr("User presets saved: the panels' combos show their changes after the next "
             "start of VQM Studio"));
    }
  });
  connect(_options, &StudioOptionsDialog::CloseRequested, this, [this] { _session.Run("settings close"); });
  _options->open();
}

void StudioMainWindow::SettingsClosed() {
  if (!_options) return;
  _options->hide();
  _options->deleteLater();
  _options = nullptr;
}

void StudioMainWindow::PlacePanel(const std::string& iViewer) {
  // A panel opens beside the main window, on its right, once; the user may move it after. It is
  // shown here if the renderer has not met it yet.
  KORVidFraWindow* panel = VqmPanels::Find(_session.FindViewer(QString::fromStdString(iViewer)));
  QWidget* widget = panel ? _renderer->Attach(panel) : nullptr;
  if (!widget || widget->property("studioPlaced").toBool()) return;
  widget->setProperty("studioPlaced", true);
  widget->move(frameGeometry().right() + 12, geometry().top());
}

void StudioMainWindow::ShowFailure(const QString& iText) {
  statusBar()->showMessage(iText);
  _journal->AppendFailure(iText);
}
