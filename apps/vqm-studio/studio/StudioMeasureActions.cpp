/*
 * Measures presets and parameters in the current viewer's 3D view, and applies the presets
 * recommended from measured costs. MeasurePresets saves its costs under the page's scene key, and
 * ApplyRecommendedQuality loads them through that same key, so presets must have been measured
 * before a recommendation can be applied. Measuring drives the 3D view directly behind a progress
 * dialog, whereas applying operates the quality panel's controls through session commands.
 * Parameter savings are only shown on the page and play no part in the recommendation.
 */
#include "StudioMeasureActions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <algorithm>

#include "StudioMainWindow.h"
#include "StudioPresetMeasurer.h"
#include "StudioQualityWords.h"
#include "StudioSession.h"
#include "StudioStatusMessages.h"
#include "StudioViewerPage.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityRecommender.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"

namespace {
// The panel's combo that picks a mode's preset.
QString ComboOf(VisQuality::RenderMode iMode) {
  // A mode that is neither static nor dynamic falls through to the VR combo.
  return iMode == VisQuality::StaticMode    ? "StaticCombo"
         : iMode == VisQuality::DynamicMode ? "DynamicCombo"
                                            : "VRCombo";
}

// The combo's line that shows the preset; -1 when none does.
int LineOf(const KORVidCtlSimpleCombo& iCombo, VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  // The combo is searched by its displayed text, so the match depends on GetPresetDisplayName
  // giving the name the panel used. The first match wins, and its zero-based index is what the
  // "select" command is given.
  const KORUnicodeString name = VisQualityTools::GetPresetDisplayName(iID, iMode);
  for (int i = 0; i < iCombo.GetLineCount(); ++i)
    if (iCombo.GetLine(i).str() == name.str()) return i;
  return -1;
}
}  // namespace

StudioMeasureActions::StudioMeasureActions(StudioMainWindow& iWindow, StudioSession& iSession, QMenu& iMenu)
    : QObject(&iWindow), _window(iWindow), _session(iSession) {
  // Lambdas let each menu entry call its method with the default arguments, which a direct
  // connection to the method could not supply.
  iMenu.addAction(tr("&Measure presets…"), this, [this] { MeasurePresets(); })->setObjectName("MeasurePresetsAction");
  iMenu.addAction(tr("Measure &parameters…"), this, [this] { MeasureParameters(); })
      ->setObjectName("MeasureParametersAction");
  iMenu.addAction(tr("Apply &recommended quality"), this, [this] { ApplyRecommendedQuality(); })
      ->setObjectName("ApplyRecommendedQualityAction");
}

// Blocks until the measurer has finished or was cancelled. The costs are saved only after a
// complete run, and the page shows them only once they are saved.
bool StudioMeasureActions::MeasurePresets(StudioPresetMeasurer::Frames iFrames) {
  StudioViewerPage* page = _window.CurrentPage();
  if (!page || !page->View3D()) {
    _window.Status().Tell(tr("Presets are measured in the 3D view, which this viewer does not have"),
                          StudioStatusMessages::Failure);
    return false;
  }
  StudioPresetMeasurer measurer(page->View3D(), iFrames);
  QProgressDialog progress(tr("Measuring the presets…"), tr("Cancel"), 0, measurer.StepCount(), &_window);
  progress.setObjectName("MeasurePresetsProgress");
  progress.setWindowModality(Qt::WindowModal);
  // QProgressDialog otherwise waits before it appears; zero shows it from the first step.
  progress.setMinimumDuration(0);
  progress.show();
  // An invalid preset moves the bar but keeps the last label. Capturing the dialog by reference
  // works because it and the measurer both live until this method returns.
  connect(&measurer, &StudioPresetMeasurer::Progress, &progress,
          [&progress](int done, int, VisQuality::RenderMode mode, VisQuality::PresetID id) {
            progress.setValue(done);
            if (id != VisQuality::Invalid)
              progress.setLabelText(
                  tr("Measuring %1: %2").arg(StudioQualityWords::Mode(mode), StudioQualityWords::Preset(id, mode)));
          });
  // Run does not return to the main loop, but setValue on a modal progress dialog processes
  // events, so a click on Cancel can arrive between steps.
  connect(&progress, &QProgressDialog::canceled, &measurer, &StudioPresetMeasurer::Cancel);
  if (!measurer.Run()) {
    _window.Status().Tell(tr("Measuring the presets was cancelled; nothing was kept"));
    return false;
  }
  if (!measurer.Save(page->SceneKey())) {
    _window.Status().Tell(tr("The measured costs could not be kept"), StudioStatusMessages::Failure);
    return false;
  }
  page->ShowMeasurements();
  _window.Status().Tell(tr("Measured %1 presets on this device and scene").arg(measurer.StepCount()));
  return true;
}

bool StudioMeasureActions::MeasureParameters(StudioPresetMeasurer::Frames iFrames) {
  StudioViewerPage* page = _window.CurrentPage();
  if (!page || !page->View3D()) {
    _window.Status().Tell(tr("Parameters are measured in the 3D view, which this viewer does not have"),
                          StudioStatusMessages::Failure);
    return false;
  }
  StudioPresetMeasurer::InForce inForce;
  // The quality in force is read for each mode before measuring starts, as the baseline that the
  // parameters are compared with.
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes)
    VisQualityServices::GetCurrentQuality(page->Viewer(), mode, inForce[mode]);
  StudioPresetMeasurer measurer(page->View3D(), iFrames);
  // The step count comes from the same inForce that MeasureParameters is given; with another one
  // the bar's range would not match the steps.
  QProgressDialog progress(tr("Measuring the parameters…"), tr("Cancel"), 0,
                           StudioPresetMeasurer::ParameterStepCount(inForce), &_window);
  progress.setObjectName("MeasureParametersProgress");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.show();
  connect(&measurer, &StudioPresetMeasurer::ParameterProgress, &progress,
          [&progress](int done, int, VisQuality::RenderMode mode, const QString& parameter) {
            progress.setValue(done);
            // NoMode only moves the bar. An empty parameter stands for the step that measures the
            // preset in force, before or between the single parameters set to Low.
            if (mode == VisQuality::NoMode) return;
            progress.setLabelText(
                parameter.isEmpty()
                    ? tr("Measuring %1: the preset in force").arg(StudioQualityWords::Mode(mode))
                    : tr("Measuring %1: %2 at Low")
                          .arg(StudioQualityWords::Mode(mode), StudioQualityWords::Parameter(parameter.toStdString())));
          });
  connect(&progress, &QProgressDialog::canceled, &measurer, &StudioPresetMeasurer::Cancel);
  if (!measurer.MeasureParameters(inForce)) {
    _window.Status().Tell(tr("Measuring the parameters was cancelled"));
    return false;
  }
  page->ShowSavings(measurer.Savings());
  _window.Status().Tell(tr("Measured what each parameter saves at Low"));
  return true;
}

// Returns true only if at least one preset was applied and no wanted step failed. If the still
// view succeeds and the moving view fails, the status bar names the still view's preset but the
// result is false.
bool StudioMeasureActions::ApplyRecommendedQuality(const std::vector<VisQuality::RenderMode>& iModes) {
  StudioViewerPage* page = _window.CurrentPage();
  // A missing page, key or stored measurement all end in an empty measured, so the single test
  // below covers them and also guarantees a page for the code after it.
  const std::optional<VisQualityMeasurementKey> key =
      page ? StudioPresetMeasurer::KeyOf(page->SceneKey()) : std::nullopt;
  const std::optional<VisQualityMeasured> measured = key ? VisQualityMeasurements::Load(*key) : std::nullopt;
  if (!measured) {
    _window.Status().Tell(tr("Nothing is measured on this device and scene: measure the presets first"),
                          StudioStatusMessages::Failure);
    return false;
  }
  // The presets are chosen in the panel's combos, so the panel has to be started for that; one
  // that was not open before is stopped again at the end.
  const bool wasStarted = _window.IsPanelOpen();
  const QString viewer = StudioSession::Word(page->Name());
  if (!wasStarted && !_session.Run("start " + viewer)) return false;
  QStringList applied;
  bool done = true;
  // Modes are handled independently: a failure marks the result and goes on to the next. A mode
  // without a recommendation, or one the caller did not ask for, is skipped without counting as a
  // failure.
  for (const auto& recommendation : page->Recommender().RecommendAll(measured->table)) {
    if (recommendation.preset == VisQuality::Invalid || std::ranges::find(iModes, recommendation.mode) == iModes.end())
      continue;
    // A moving view linked to the still view renders the still view's preset: its own
    // recommendation takes the link off first, as the user would.
    if (recommendation.mode == VisQuality::DynamicMode &&
        VisQualityServices::IsPresetLinked(page->Viewer(), VisQuality::StaticMode) &&
        !_session.Run(
            QString("check %1 off").arg(StudioSession::Word("panel:" + page->Name() + "/PresetLinkedCheck")))) {
      done = false;
      continue;
    }
    // For the static mode of viewer V1 this gives "panel:V1/StaticCombo".
    const QString path = "panel:" + page->Name() + "/" + ComboOf(recommendation.mode);
    const auto* combo = dynamic_cast<const KORVidCtlSimpleCombo*>(_session.FindWidget(path));
    // A widget that is missing or of another type leaves combo null and line at -1, so no "select"
    // is sent.
    const int line = combo ? LineOf(*combo, recommendation.preset, recommendation.mode) : -1;
    if (line < 0 || !_session.Run(QString("select %1 %2").arg(StudioSession::Word(path)).arg(line))) {
      done = false;
      continue;
    }
    applied << tr("%1 %2 (%3)")
                   .arg(StudioQualityWords::Mode(recommendation.mode),
                        StudioQualityWords::Preset(recommendation.preset, recommendation.mode),
                        QString::fromStdString(recommendation.reason));
  }
  if (!wasStarted) _session.Run("stop " + viewer);
  if (!applied.isEmpty()) _window.Status().Tell(tr("Applied the recommended quality: %1").arg(applied.join("; ")));
  return done && !applied.isEmpty();
}
