/*
 * Measures the rasterizer presets in an offscreen 3D view and writes the results as text. Run
 * makes the view, loads the scene if one is given, and hands the view to a StudioPresetMeasurer,
 * whose cost table and savings then feed the printers, mode by mode, before the recommendations.
 * The presets are measured first, and the parameters only when that run succeeds. Results go to
 * iOut, while errors and the warning about keeping them go to iErr, so a script can read the
 * tables alone.
 */
#include "StudioMeasureRun.h"

#include <QFileInfo>
#include <cstdio>
#include <ostream>

#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityRecommender.h"
#include "visquality/VisQualityTools.h"

namespace {
// The value is padded on the left to iWidth and never cut to it; a width of 0 adds no padding. The
// buffer limits the text to 31 characters.
std::string Fixed(double iValue, int iWidth, int iDecimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", iWidth, iDecimals, iValue);
  return text;
}

// A right-aligned column of iWidth characters that keeps a space before it when its value is
// wider, so that scripts can still split the row.
std::string Column(double iValue, int iWidth, int iDecimals) { return " " + Fixed(iValue, iWidth - 1, iDecimals); }

// Text that already fills the width still gets one space, so the next column stays apart: at width
// 12, a name of 5 characters gets 7 spaces and one of 14 gets 1.
std::string Padded(std::string iText, std::size_t iWidth) {
  iText.append(iText.size() < iWidth ? iWidth - iText.size() : 1, ' ');
  return iText;
}

// The widths used for the rows (2 + 12, 10, 9, 11, then 2 spaces) are those of the header text, so
// change both together.
void PrintTable(std::ostream& iOut, const VisQualityCostTable& iTable, VisQuality::RenderMode iMode,
                const VisQualityRecommender::Budgets& iBudgets, const std::optional<double>& iVideoMiB) {
  const double budget = iBudgets.FrameMs(iMode);
  iOut << "mode " << VisQuality::Convert(iMode).str() << ", budget " << Fixed(budget, 0, 1) << " ms\n";
  iOut << "  preset        frame ms      fps  video MiB  budget\n";
  for (const auto& [id, cost] : iTable.Get(iMode)) {
    // When the device's video memory is unknown, no preset is ruled out for its memory and the
    // frame time alone decides.
    const bool memoryFits = !iVideoMiB || cost.videoMiB <= *iVideoMiB;
    const bool within = cost.frameMs <= budget && memoryFits;
    // A frame time of 20 ms prints as 50.0 fps; a time that is not positive prints 0.0 instead of
    // being divided by.
    iOut << "  " << Padded(VisQualityTools::GetPresetDisplayName(id, iMode).str(), 12) << Column(cost.frameMs, 10, 2)
         << Column(cost.frameMs > 0 ? 1000.0 / cost.frameMs : 0, 9, 1) << Column(cost.videoMiB, 11, 1) << "  "
         << (within ? "within" : "over") << "\n";
  }
}
// A mode's parameter savings at Low, biggest first; nothing for a mode not measured.
void PrintSavings(std::ostream& iOut, const StudioPresetMeasurer& iMeasurer, VisQuality::RenderMode iMode) {
  const auto savings = iMeasurer.Savings().find(iMode);
  if (savings == iMeasurer.Savings().end()) return;
  iOut << "  parameter at Low              saving ms      %\n";
  for (const StudioParameterSavings::Saving& saving : savings->second)
    iOut << StudioMeasureRun::SavingsRow(saving) << "\n";
}

// Without a viewer of its own, each mode's parameters are measured against its Ultra preset,
// where every parameter has the most to save.
StudioPresetMeasurer::InForce UltraValues() {
  // A mode for which FindPreset has no Ultra values gets no entry, rather than an entry of default
  // values.
  StudioPresetMeasurer::InForce inForce;
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes)
    if (VisQualityData values; VisQualityTools::FindPreset(VisQuality::Ultra, mode, &values)) inForce[mode] = values;
  return inForce;
}
}  // namespace

// The columns end where those of the header in PrintSavings do: 2 + 28 + 11 + 7 = 48 characters.
std::string StudioMeasureRun::SavingsRow(const StudioParameterSavings::Saving& iSaving) {
  return "  " + Padded(iSaving.parameter, 28) + Column(iSaving.ms, 11, 2) + Column(iSaving.percent, 7, 1);
}

int StudioMeasureRun::Run(const QString& iSceneFile, StudioPresetMeasurer::Frames iFrames, std::ostream& iOut,
                          std::ostream& iErr) {
  // Checked before the view is built, so that a platform without OpenGL gets an error and status
  // 1.
  if (!Viewer3DView::CanRender()) {
    iErr << "error: cannot measure: no OpenGL context can be made on this platform\n";
    return 1;
  }
  // Declared before the measurer, which holds its address, so it is destroyed after it.
  Viewer3DView view(nullptr);
  // Drawn offscreen: the view is shown to Qt, never on the screen.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(kWidth, kHeight);
  view.show();
  QString scene = StudioPresetMeasurer::kBuiltInScene;
  if (!iSceneFile.isEmpty()) {
    const QString problem = view.LoadScene(iSceneFile);
    if (!problem.isEmpty()) {
      iErr << "error: " << problem.toStdString() << "\n";
      return 1;
    }
    // The costs are kept under this name, and an absolute path makes it the same from whichever
    // folder the studio is started.
    scene = QFileInfo(iSceneFile).absoluteFilePath();
  }
  StudioPresetMeasurer measurer(&view, iFrames);
  if (measurer.Run()) measurer.MeasureParameters(UltraValues());
  const std::optional<VisQualityDevice>& device = VisQualityDevice::GetCurrent();
  if (!device || measurer.Table().IsEmpty()) {
    iErr << "error: cannot measure: the 3D view drew no frame\n";
    return 1;
  }
  // Failing to keep the costs is only a warning: the tables are still printed and the status is
  // still 0.
  if (!measurer.Save(scene)) iErr << "warning: the measurements could not be kept\n";
  std::optional<double> videoMiB;
  if (const auto known = device->KnownVideoMemoryMiB()) videoMiB = double(*known);
  iOut << "measured on \"" << device->renderer << "\" \"" << device->driver << "\", scene " << scene.toStdString()
       << ", " << kWidth << "x" << kHeight << ", "
       << (videoMiB ? "video memory " + std::to_string(std::int64_t(*videoMiB)) + " MiB" : "video memory unknown")
       << "\n";
  // The same budgets serve the tables' last column and the recommender, so both judge by the same
  // limits.
  const VisQualityRecommender::Budgets budgets;
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes) {
    PrintTable(iOut, measurer.Table(), mode, budgets, videoMiB);
    PrintSavings(iOut, measurer, mode);
  }
  const VisQualityRecommender recommender = StudioPresetMeasurer::Recommender(budgets);
  for (const auto& recommendation : recommender.RecommendAll(measurer.Table()))
    iOut << "recommend " << VisQuality::Convert(recommendation.mode).str() << " "
         << (recommendation.preset == VisQuality::Invalid ? "none: " : "") << recommendation.reason << "\n";
  return 0;
}
