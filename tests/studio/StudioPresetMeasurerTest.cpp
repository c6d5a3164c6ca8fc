// Measuring the presets in the 3D view of a viewer's page: every mode's list, what a cancel
// leaves, and the viewer's own values rendering again afterwards. Only where OpenGL renders
// (the X11 run); the offscreen platform has no 3D view.
#ifdef VQM_STUDIO_VIEWER3D
#include "StudioPresetMeasurer.h"
#include "StudioTestSupport.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityRecommender.h"

namespace {
class StudioPresetMeasurerTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    if (!Viewer3DView::CanRender()) GTEST_SKIP() << "no OpenGL context on this platform";
    ASSERT_NE(Page()->View3D(), nullptr);
  }
  static constexpr StudioPresetMeasurer::Frames kFew{1, 2};
};
}  // namespace

TEST_F(StudioPresetMeasurerTest, MeasuresEveryPresetOfEachModeAndLeavesTheViewersValues) {
  Viewer3DView* view = Page()->View3D();
  Run("start V1");
  Run("select panel:V1/StaticCombo 0");
  const Viewer3DSettings before = view->Settings();
  StudioPresetMeasurer measurer(view, kFew);
  int reported = 0;
  QObject::connect(&measurer, &StudioPresetMeasurer::Progress, [&](int done, int total) {
    EXPECT_EQ(total, measurer.StepCount());
    EXPECT_LE(done, total);
    ++reported;
  });
  ASSERT_TRUE(measurer.Run());
  EXPECT_EQ(reported, measurer.StepCount() + 1);
  for (VisQuality::RenderMode mode : VisQualityRecommender::kModes) {
    const std::vector<VisQuality::PresetID> presets = StudioPresetMeasurer::PresetsOf(mode);
    ASSERT_EQ(measurer.Table().Get(mode).size(), presets.size()) << mode;
    for (VisQuality::PresetID id : {VisQuality::Low, VisQuality::Ultra}) {
      const VisQualityCost* cost = measurer.Table().Find(mode, id);
      ASSERT_NE(cost, nullptr) << mode << " " << id;
      EXPECT_GT(cost->frameMs, 0);
    }
    // Ultra's values take more video memory than Low's, whatever the frames cost.
    EXPECT_GT(measurer.Table().Find(mode, VisQuality::Ultra)->videoMiB,
              measurer.Table().Find(mode, VisQuality::Low)->videoMiB);
  }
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
    if (done == 1) QTimer::singleShot(0, &measurer, &StudioPresetMeasurer::Cancel);
  });
  EXPECT_FALSE(measurer.Run());
  const VisQuality::RenderMode first = VisQualityRecommender::kModes[0];
  EXPECT_EQ(measurer.Table().GetModes(), std::vector<VisQuality::RenderMode>{first});
  EXPECT_EQ(measurer.Table().Get(first).size(), 1u);
  EXPECT_TRUE(Page()->View3D()->Settings() == before);
}
#endif
