// Measuring the presets in the 3D view of a viewer's page: every mode's list, what a cancel
// leaves, and the viewer's own values rendering again afterwards. Only where OpenGL renders
// (the X11 run); the offscreen platform has no 3D view.
#ifdef VQM_STUDIO_VIEWER3D
#include "StudioPresetMeasurer.h"
#include "StudioQualityWords.h"
#include "StudioTestSupport.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityRecommender.h"

namespace {
// The base set-up has to come first, because Page() reads the window it creates. A skip raised in
// SetUp keeps the case's body from running, so no body needs to check for OpenGL or a null 3D view
// itself.
class StudioPresetMeasurerTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    if (!Viewer3DView::CanRender()) GTEST_SKIP() << "no OpenGL context on this platform";
    ASSERT_NE(Page()->View3D(), nullptr);
  }
  // Few frames are enough: the cases check which presets are measured and what is put back, and of
  // the frame times only that they are above zero.
  static constexpr StudioPresetMeasurer::Frames kFew{1, 2};
};
}  // namespace

TEST_F(StudioPresetMeasurerTest, MeasuresEveryPresetOfEachModeAndLeavesTheViewersValues) {
  Viewer3DView* view = Page()->View3D();
  Run("start V1");
  Run("select panel:V1/StaticCombo 0");
  // Taken after the pick of entry 0, so that it holds values the viewer itself chose; the pick of
  // entry 3 at the end must then differ from them.
  const Viewer3DSettings before = view->Settings();
  StudioPresetMeasurer measurer(view, kFew);
  int reported = 0;
  QObject::connect(&measurer, &StudioPresetMeasurer::Progress, [&](int done, int total) {
    EXPECT_EQ(total, measurer.StepCount());
    EXPECT_LE(done, total);
    ++reported;
  });
  ASSERT_TRUE(measurer.Run());
  // One report more than there are steps, such as 4 for 3 steps: none done at the start, then one
  // after each step.
  EXPECT_EQ(reported, measurer.StepCount() + 1);
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes) {
    const std::vector<VisQuality::PresetID> presets = StudioPresetMeasurer::PresetsOf(mode);
    ASSERT_EQ(measurer.Table().Get(mode).size(), presets.size()) << mode;
    for (VisQuality::PresetID id : {VisQuality::Low, VisQuality::Ultra}) {
      const VisQualityCost* cost = measurer.Table().Find(mode, id);
      // An assertion and not an expectation, since the next line dereferences the cost.
      ASSERT_NE(cost, nullptr) << mode << " " << id;
      EXPECT_GT(cost->frameMs, 0);
    }
    // Ultra's values take more video memory than Low's, whatever the frames cost.
    EXPECT_GT(measurer.Table().Find(mode, VisQuality::Ultra)->videoMiB,
              measurer.Table().Find(mode, VisQuality::Low)->videoMiB);
  }
  // Measuring rendered other presets in this same view, so both its values and its mode have to be
  // put back, not only the values.
  EXPECT_TRUE(view->Settings() == before);
  EXPECT_EQ(view->RenderMode(), VisQuality::StaticMode);
  // The viewer's changes reach the view again once measuring ended.
  Run("select panel:V1/StaticCombo 3");
  EXPECT_FALSE(view->Settings() == before);
}

TEST_F(StudioPresetMeasurerTest, ACancelStopsAtTheNextFrameAndKeepsWhatWasMeasured) {
  const Viewer3DSettings before = Page()->View3D()->Settings();
  StudioPresetMeasurer measurer(Page()->View3D(), kFew);
  // Cancelled while the second preset renders: the first one's cost stays, nothing after it.
  QObject::connect(&measurer, &StudioPresetMeasurer::Progress, [&](int done) {
    // The report with 1 done comes when the first preset is finished. The zero timer leaves the
    // cancel to the event loop, so it arrives after this handler has returned and while Run() is
    // still working.
    if (done == 1) QTimer::singleShot(0, &measurer, &StudioPresetMeasurer::Cancel);
  });
  EXPECT_FALSE(measurer.Run());
  const VisQuality::RenderMode first = VisQualityRecommender::kModes[0];
  // One mode with one cost: the modes are measured in the order of kModes, and the cancelled
  // second preset leaves no entry.
  EXPECT_EQ(measurer.Table().GetModes(), std::vector<VisQuality::RenderMode>{first});
  EXPECT_EQ(measurer.Table().Get(first).size(), 1u);
  EXPECT_TRUE(Page()->View3D()->Settings() == before);
}
#endif

#ifdef VQM_STUDIO_VIEWER3D
#include <QAction>
#include <QProgressDialog>
#include <QPushButton>

#include "visquality/VisQualityServices.h"

TEST_F(StudioPresetMeasurerTest, ApplyRecommendedQualitySelectsEachModesRecommendationAndSaysWhy) {
  QAction* apply = window->findChild<QAction*>("ApplyRecommendedQualityAction");
  ASSERT_NE(apply, nullptr);
  apply->trigger();
  // The first trigger comes before anything is saved, so the action has to explain itself instead
  // of applying a guess.
  EXPECT_EQ(Status(), "Nothing is measured on this device and scene: measure the presets first");

  StudioPresetMeasurer measurer(Page()->View3D(), kFew);
  ASSERT_TRUE(measurer.Run());
  // The page is never handed this measurer; the costs reach it through what is saved under its
  // scene key. Saving therefore has to come before ShowMeasurements() and the second trigger.
  ASSERT_TRUE(measurer.Save(Page()->SceneKey()));
  Page()->ShowMeasurements();
  EXPECT_TRUE(Page()->MeasuredText().startsWith("Measured on this device: Still view: Low "))
      << Page()->MeasuredText().toStdString();
  // One mark for each mode, matching the three recommendations asked for below.
  EXPECT_EQ(Page()->MeasuredText().count("(recommended)"), 3) << Page()->MeasuredText().toStdString();

  apply->trigger();
  // The expected presets are computed from the same table rather than written down, because the
  // costs, and with them the recommendations, differ between devices.
  const auto recommendations = Page()->Recommender().RecommendAll(measurer.Table());
  ASSERT_EQ(recommendations.size(), 3u);
  const auto& still = recommendations[0];
  EXPECT_TRUE(Status().startsWith("Applied the recommended quality: Still view " +
                                  StudioQualityWords::Preset(still.preset, VisQuality::StaticMode) + " (" +
                                  QString::fromStdString(still.reason) + ")"))
      << Status().toStdString();
  VisQualityData values;
  // The status bar text checked above starts with the still view only; this loop asks the back-end
  // about all three modes. The values are filled in by the call, but only the returned preset
  // matters here.
  for (const auto& recommendation : recommendations)
    EXPECT_EQ(VisQualityServices::GetCurrentQuality(Page()->Viewer(), recommendation.mode, values),
              recommendation.preset)
        << recommendation.mode;
  // Applied through the panel, which was closed before and is again.
  EXPECT_FALSE(window->IsPanelOpen());
}

TEST_F(StudioPresetMeasurerTest, MeasurePresetsShowsItsProgressAndItsCancelKeepsNothing) {
  bool shown = false;
  // The dialog's Cancel button, once it shows the first preset measuring.
  QTimer cancel;
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    if (auto* progress = window->findChild<QProgressDialog*>("MeasurePresetsProgress");
        progress && progress->isVisible()) {
      // The label is read before the click, since the click may take the dialog down.
      shown = progress->labelText().startsWith("Measuring Still view: ");
      progress->findChild<QPushButton*>()->click();
    }
  });
  // The timer repeats, as the moment the dialog shows is not known; a tick without a visible
  // dialog does nothing. It must run before the trigger, which returns only when measuring has
  // ended.
  cancel.start(50);
  window->findChild<QAction*>("MeasurePresetsAction")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Status(), "Measuring the presets was cancelled; nothing was kept");
  // The measurer itself keeps the costs measured before a cancel, but the action must not let such
  // a partial table reach the page.
  EXPECT_TRUE(Page()->MeasuredText().isEmpty());
}
#endif

#ifdef VQM_STUDIO_VIEWER3D
#include "visquality/VisQualityTools.h"

TEST_F(StudioPresetMeasurerTest, MeasureParametersLowersEachDifferingParameterAloneAndShowsTheSavings) {
  // The check inside is an expectation because a fatal assertion can only stand in a function
  // returning void, and this one returns the values.
  const auto presetValues = [](VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
    VisQualityData values;
    EXPECT_TRUE(VisQualityTools::FindPreset(iID, iMode, &values));
    return values;
  };
  // Low in force has nothing to lower; Ultra lowers each parameter whose Low value differs.
  const VisQualityData ultra = presetValues(VisQuality::Ultra, VisQuality::DynamicMode);
  const VisQualityData low = presetValues(VisQuality::Low, VisQuality::DynamicMode);
  std::vector<std::string> differing;
  // Only a parameter that both presets hold with different values counts; one that Low lacks is
  // passed over.
  for (const auto& [name, value] : ultra)
    if (const KORUnicodeString* lowValue = low.Find(name); lowValue && !(*lowValue == value))
      differing.push_back(name.str());
  ASSERT_FALSE(differing.empty());
  const StudioPresetMeasurer::InForce inForce{
      {VisQuality::StaticMode, presetValues(VisQuality::Low, VisQuality::StaticMode)},
      {VisQuality::DynamicMode, ultra}};
  // One step for each mode's values in force, plus one for each parameter to lower. The still
  // view, already at Low, adds 1; with 5 differing parameters the moving view adds 6, giving 7.
  EXPECT_EQ(StudioPresetMeasurer::ParameterStepCount(inForce), 1 + 1 + int(differing.size()));

  const Viewer3DSettings before = Page()->View3D()->Settings();
  StudioPresetMeasurer measurer(Page()->View3D(), kFew);
  ASSERT_TRUE(measurer.MeasureParameters(inForce));
  // A mode with nothing to lower still has its entry, an empty one; at() would throw if it were
  // missing.
  EXPECT_TRUE(measurer.Savings().at(VisQuality::StaticMode).empty());
  std::vector<std::string> lowered;
  for (const auto& saving : measurer.Savings().at(VisQuality::DynamicMode)) lowered.push_back(saving.parameter);
  // Both lists are sorted because the savings do not come in the order of the preset's parameters.
  // The names are copies, so the measurer's own order, whose front is read as the biggest saving
  // below, stays as it was.
  std::ranges::sort(lowered);
  std::ranges::sort(differing);
  EXPECT_EQ(lowered, differing);
  EXPECT_TRUE(Page()->View3D()->Settings() == before);

  Page()->ShowSavings(measurer.Savings());
  const auto& biggest = measurer.Savings().at(VisQuality::DynamicMode).front();
  // The still view has no savings, so the text has to begin with the moving view and its biggest
  // one.
  EXPECT_TRUE(Page()->SavingsText().startsWith(
      "Savings at Low: Moving view: " + StudioQualityWords::Parameter(biggest.parameter) + " "))
      << Page()->SavingsText().toStdString();
}

TEST_F(StudioPresetMeasurerTest, MeasureParametersShowsItsProgressAndItsCancelShowsNoSavings) {
  bool shown = false;
  QTimer cancel;
  // Polls as in the preset case: the trigger below does not return while the dialog is up, so the
  // click has to come from the event loop running inside it.
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    if (auto* progress = window->findChild<QProgressDialog*>("MeasureParametersProgress");
        progress && progress->isVisible()) {
      shown = progress->labelText().startsWith("Measuring Still view: ");
      progress->findChild<QPushButton*>()->click();
    }
  });
  cancel.start(50);
  window->findChild<QAction*>("MeasureParametersAction")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Status(), "Measuring the parameters was cancelled");
  EXPECT_TRUE(Page()->SavingsText().isEmpty());
}
#endif
