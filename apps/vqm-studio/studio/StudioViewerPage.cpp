/*
 * Shows one viewer's state as labels, a picture and a table of applied values. Changes to the
 * viewer arrive through RefreshLater, which marks the page stale and queues one reading; Refresh
 * then rereads the viewer and updates the parts together. The accessors that return refreshed
 * content catch up first, so a hidden page can be read without being shown. The 3D view, where
 * there is one, updates the cost readout on its own signals, and measurements and savings are set
 * apart from Refresh.
 */
#include "StudioViewerPage.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <utility>

#include "StudioAppliedQualityView.h"
#include "StudioPreview.h"
#include "StudioQualityWords.h"
#include "StudioSlotQuality.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQuality.h"
#ifdef VQM_STUDIO_VIEWER3D
#include <QFileInfo>

#include "StudioPresetMeasurer.h"
#include "viewer3d/Viewer3DView.h"
#endif

namespace {
// One file name shared by the pages, made on first use. A page reads it while it is constructed,
// so a later change does not reload its scene.
QString& SceneFile() {
  static QString file;
  return file;
}
}  // namespace

void StudioViewerPage::SetSceneFile(const QString& iFile) { SceneFile() = iFile; }

StudioViewerPage::StudioViewerPage(const QString& iName, KORVizViewer* iViewer, QWidget* iParent)
    : QWidget(iParent),
      _name(iName),
      _viewer(iViewer),
      _viewMode(new QLabel),
      _preview(new StudioPreview),
      _viewKind(new QLabel),
      _cost(new QLabel),
      _caption(new QLabel),
      _measured(new QLabel),
      _savings(new QLabel),
      _applied(new StudioAppliedQualityView) {
  _viewMode->setObjectName("ViewMode");
  _caption->setObjectName("PreviewCaption");
  _caption->setWordWrap(true);
  _viewKind->setObjectName("ViewKind");
  _viewKind->setWordWrap(true);
  _cost->setObjectName("CostReadout");
  _cost->setWordWrap(true);
  _measured->setObjectName("MeasuredCosts");
  _measured->setWordWrap(true);
  _savings->setObjectName("ParameterSavings");
  _savings->setWordWrap(true);
  _savings->hide();
  auto* picture = new QWidget;
  auto* pictureLayout = new QVBoxLayout(picture);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->addWidget(_viewKind);
#ifdef VQM_STUDIO_VIEWER3D
  // Without a context _view3d stays null, and the rest of the page takes that as the sign to use
  // the painted preview.
  if (Viewer3DView::CanRender()) {
    _view3d = new Viewer3DView(_viewer);
    pictureLayout->addWidget(_view3d, 1);
    connect(_view3d, &Viewer3DView::FrameDrawn, this, &StudioViewerPage::ShowCost);
    connect(_view3d, &Viewer3DView::SettingsApplied, this, &StudioViewerPage::ShowCost);
    // The problem text is kept as well as logged, because ShowCost repeats it beside the view's
    // kind whenever it rewrites that label.
    if (!SceneFile().isEmpty()) _sceneProblem = _view3d->LoadScene(SceneFile());
    if (!_sceneProblem.isEmpty()) qWarning("%s", qPrintable(_sceneProblem));
  }
#endif
  _preview->setVisible(!_view3d);
  _cost->setVisible(_view3d);
  pictureLayout->addWidget(_preview, 1);
  pictureLayout->addWidget(_cost);
  pictureLayout->addWidget(_caption);
  pictureLayout->addWidget(_measured);
  pictureLayout->addWidget(_savings);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(picture);
  splitter->addWidget(_applied);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({520, 440});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(_viewMode);
  layout->addWidget(splitter, 1);
  // Runs once the 3D view is settled, since Refresh picks the label's text by whether _view3d is
  // set.
  Refresh();
#ifdef VQM_STUDIO_VIEWER3D
  ShowMeasurements();
#endif
}

StudioPreview* StudioViewerPage::Preview() {
  CatchUp();
  return _preview;
}

StudioAppliedQualityView* StudioViewerPage::AppliedView() {
  CatchUp();
  return _applied;
}

QString StudioViewerPage::ViewModeText() {
  CatchUp();
  return _viewMode->text();
}

QString StudioViewerPage::PreviewCaption() {
  CatchUp();
  return _caption->text();
}

QString StudioViewerPage::ViewKindText() {
  CatchUp();
  return _viewKind->text();
}

QString StudioViewerPage::CostText() {
  CatchUp();
  return _cost->text();
}

void StudioViewerPage::SetBudgets(const StudioFrameBudgets& iBudgets) {
  _budgets = iBudgets;
#ifdef VQM_STUDIO_VIEWER3D
  // Comes before the test for a 3D view because the budgets also decide which measured preset is
  // marked as recommended, and that text shows without a 3D view too.
  ShowMeasurements();
  if (!_view3d) return;
  _view3d->SetBudgets(_budgets.stillHz, _budgets.movingHz, _budgets.virtualRealityHz);
  ShowCost();
#endif
}

QString StudioViewerPage::MeasuredText() const { return _measured->text(); }

QString StudioViewerPage::SavingsText() const { return _savings->text(); }

#ifdef VQM_STUDIO_VIEWER3D
VisQualityRecommender StudioViewerPage::Recommender() const {
  return StudioPresetMeasurer::Recommender(
      {double(_budgets.stillHz), double(_budgets.movingHz), double(_budgets.virtualRealityHz)});
}

QString StudioViewerPage::SceneKey() const {
  if (!_view3d || !_view3d->ShowsOwnScene()) return StudioPresetMeasurer::kBuiltInScene;
  // The absolute path keeps the key from depending on how the file was named: a relative name and
  // the full path to the same place give one key.
  return QFileInfo(SceneFile()).absoluteFilePath();
}

// Loads the stored costs and marks the recommended presets at the current budgets. With no key for
// the device, nothing stored or no preset measured, the list stays empty and the label is cleared
// and hidden.
void StudioViewerPage::ShowMeasurements() {
  const std::optional<VisQualityMeasurementKey> key = StudioPresetMeasurer::KeyOf(SceneKey());
  const std::optional<VisQualityMeasured> measured = key ? VisQualityMeasurements::Load(*key) : std::nullopt;
  QStringList modes;
  if (measured) {
    for (const auto& recommendation : Recommender().RecommendAll(measured->table)) {
      QStringList presets;
      for (const auto& [id, cost] : measured->table.Get(recommendation.mode)) {
        // A preset named "High" at 7.84 ms reads "High 7.8 ms", with "(recommended)" after it if
        // its id is the one recommended for the mode.
        const QString preset =
            tr("%1 %2 ms").arg(StudioQualityWords::Preset(id, recommendation.mode)).arg(cost.frameMs, 0, 'f', 1);
        presets << (id == recommendation.preset ? tr("%1 (recommended)").arg(preset) : preset);
      }
      if (!presets.isEmpty())
        modes << tr("%1: %2").arg(StudioQualityWords::Mode(recommendation.mode), presets.join(" · "));
    }
  }
  _measured->setText(modes.isEmpty() ? QString() : tr("Measured on this device: %1").arg(modes.join("; ")));
  _measured->setVisible(!modes.isEmpty());
}

// Keeps the order of the savings as given, so the caller must sort them. Modes without savings are
// left out, and the label hides when none remain.
void StudioViewerPage::ShowSavings(
    const std::map<VisQuality::RenderMode, std::vector<StudioParameterSavings::Saving>>& iSavings) {
  QStringList modes;
  for (const auto& [mode, savings] : iSavings) {
    QStringList parameters;
    // A saving of 1.26 ms and 18.4 percent reads "1.3 ms (18 %)" after the parameter's name. The
    // last % has no digit behind it, so arg leaves it as text.
    for (const StudioParameterSavings::Saving& saving : savings)
      parameters << tr("%1 %2 ms (%3 %)")
                        .arg(StudioQualityWords::Parameter(saving.parameter))
                        .arg(saving.ms, 0, 'f', 1)
                        .arg(saving.percent, 0, 'f', 0);
    if (!parameters.isEmpty()) modes << tr("%1: %2").arg(StudioQualityWords::Mode(mode), parameters.join(", "));
  }
  _savings->setText(modes.isEmpty() ? QString() : tr("Savings at Low: %1").arg(modes.join("; ")));
  _savings->setVisible(!modes.isEmpty());
}
#endif

// Uses _view3d unchecked, so call it only when there is a 3D view: Refresh and SetBudgets test for
// one, and the signals connected to it come from the view itself.
void StudioViewerPage::ShowCost() {
#ifdef VQM_STUDIO_VIEWER3D
  _cost->setText(_view3d->CostText());
  QString kind = _view3d->Settings().rayTracingApproximated ? tr("3D view · ray tracing: approximated") : tr("3D view");
  if (!_sceneProblem.isEmpty()) kind += " · " + _sceneProblem;
  _viewKind->setText(kind);
#endif
}

void StudioViewerPage::RefreshLater() {
  // The flag doubles as the record that a reading is due. Three changes in a row queue one call:
  // the first finds false and queues it, the other two find true and return. If CatchUp runs
  // before the queued call, that call finds nothing left to do.
  if (std::exchange(_stale, true)) return;
  QMetaObject::invokeMethod(this, &StudioViewerPage::RefreshIfStale, Qt::QueuedConnection);
}

void StudioViewerPage::RefreshIfStale() {
  // A hidden page stays stale, so further changes queue nothing; showEvent or an accessor does the
  // reading later.
  if (isVisible()) CatchUp();
}

void StudioViewerPage::CatchUp() {
  if (_stale) Refresh();
}

void StudioViewerPage::showEvent(QShowEvent* iEvent) {
  QWidget::showEvent(iEvent);
  CatchUp();
}

void StudioViewerPage::Refresh() {
  // Cleared before the viewer is read, so a change announced during the reading marks the page
  // stale again instead of being lost.
  _stale = false;
  const QString environment = QString::fromStdString(_viewer->GetInfiniteEnvironmentRootName().str());
  const bool rayTracing = _viewer->ViewMode(KORVizViewer::RayTracingViewMode) != 0;
  // The texts go in through a single arg call, so a viewer or environment name that contains "%1"
  // is not taken for a placeholder.
  _viewMode->setText(tr("%1 · %2 · virtual reality %3 · environment: %4")
                         .arg(_name, rayTracing ? tr("ray tracing") : tr("rasterizer"),
                              _viewer->IsInVirtualReality() ? tr("on") : tr("off"),
                              environment.isEmpty() ? tr("none") : environment));
  // The preview and the caption both come from this one reading, so they describe the same slot
  // and preset.
  const StudioSlotQuality still = StudioSlotQuality::Read(*_viewer, StudioSlotQuality::StillViewSlot(*_viewer));
  const StudioPreviewSettings settings = StudioPreviewSettings::From(still, environment);
  _preview->SetSettings(settings);
  // Built-in presets and the user's own are told apart.
  const QString preset = tr("%1 (%2)").arg(still.preset, StudioQualityWords::Origin(still.id));
  _caption->setText(tr("%1: %2 — %3")
                        .arg(StudioQualityWords::Mode(still.mode),
                             still.applied ? preset : tr("%1, not applied yet").arg(preset), settings.Describe()));
  _applied->Refresh(*_viewer);
  if (_view3d)
    ShowCost();
  else
    _viewKind->setText(tr("Painted preview: no OpenGL context can be made on this platform, so no 3D view"));
}
