// The view follows the viewer: still and moving values, virtual reality and ray tracing, draws
// only when something changed, and tells what a frame costs.
#include <QFile>
#include <QQuickItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include "Viewer3DTestSupport.h"

#include "viewer3d/Viewer3DMemoryEstimate.h"
#include "visquality/VisQualityServices.h"

namespace {
Viewer3DSettings SettingsOf(VisQuality::RenderMode iMode, VisQuality::PresetID iPreset) {
  VisQualityData values;
  VisQualityTools::GetTools(VisQualityTools::GetToolType(iMode))
      ->GetPresetData(iPreset, values, VisQuality::Convert(iMode));
  return Viewer3DSettings::From(values, iMode);
}
}  // namespace

TEST_F(Viewer3DTest, MovingTheCameraRendersTheMovingValuesUntilItRests) {
  VisQualityTools::GetTools(VisQualityTools::StaticRasterizer)->ApplyPresetID(viewer.get(), VisQuality::Ultra);
  VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer)->ApplyPresetID(viewer.get(), VisQuality::Low);
  ASSERT_NE(SettingsOf(VisQuality::StaticMode, VisQuality::Ultra),
            SettingsOf(VisQuality::DynamicMode, VisQuality::Low));
  EXPECT_EQ(view->Settings(), SettingsOf(VisQuality::StaticMode, VisQuality::Ultra));
  const QImage still = Picture();

  // An orbit by the keyboard, then a drag with the mouse while it still moves.
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  view->setFocus();
  QTest::keyClick(view.get(), Qt::Key_Left);
  EXPECT_TRUE(view->IsMoving());
  EXPECT_EQ(view->RenderMode(), VisQuality::DynamicMode);
  EXPECT_EQ(view->Settings(), SettingsOf(VisQuality::DynamicMode, VisQuality::Low));
  QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
  QTest::mouseMove(view.get(), QPoint(230, 160));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(230, 160));
  EXPECT_TRUE(view->IsMoving());

  QTest::qWait(Viewer3DView::kSettleMilliseconds * 3);
  EXPECT_FALSE(view->IsMoving());
  EXPECT_EQ(view->RenderMode(), VisQuality::StaticMode);
  EXPECT_EQ(view->Settings(), SettingsOf(VisQuality::StaticMode, VisQuality::Ultra));
  EXPECT_NE(Picture(), still) << "the camera moved";
}

TEST_F(Viewer3DTest, FollowsVirtualRealityAndRayTracing) {
  VisQualityServices::SetVRQuality(viewer.get(), VisQuality::Low);
  viewer->SetVirtualReality(true);
  EXPECT_EQ(view->RenderSlot(), KORVizViewer::VRSlot);
  EXPECT_EQ(view->Settings(), SettingsOf(VisQuality::VRMode, VisQuality::Low));
  // Moving in virtual reality keeps its values.
  view->NotifyCameraMoved();
  EXPECT_EQ(view->RenderMode(), VisQuality::VRMode);
  EXPECT_NEAR(view->BudgetMilliseconds(), 1000.0 / 90, 0.01);

  viewer->SetVirtualReality(false);
  viewer->SetRayTracing(true);
  EXPECT_EQ(view->RenderMode(), VisQuality::GIDynamicMode);
  EXPECT_TRUE(view->Settings().rayTracingApproximated);
  EXPECT_GT(view->Settings().accumulation, 0);
}

TEST_F(Viewer3DTest, AnOutsideChangeRendersAtOnce) {
  Apply(VisQualityTools::StaticRasterizer, "CullMinPixelSize", "0");
  const int frames = view->FrameCount();
  VisQualityTools::GetTools(VisQualityTools::StaticRasterizer)
      ->ChangeFromOutside(viewer.get(), KORUnicodeString("CullMinPixelSize"), KORUnicodeString("16"));
  EXPECT_EQ(view->Settings().cullMinPixelSize, 16);
  WaitUntilIdle();
  EXPECT_GT(view->FrameCount(), frames);
}

// A replayed record toggles a viewer thousands of times in one turn of the loop: the scene takes
// the values once, the last ones, and draws them.
TEST_F(Viewer3DTest, ABurstOfChangesReachesTheSceneOnceWithTheLastValues) {
  int applied = 0;
  QObject::connect(view.get(), &Viewer3DView::SettingsApplied, [&applied] { ++applied; });
  const int frames = view->FrameCount();
  for (int turn = 0; turn < 5; ++turn) {
    viewer->SetRayTracing(true);
    viewer->SetVirtualReality(true);
    viewer->SetVirtualReality(false);
    viewer->SetRayTracing(false);
  }
  viewer->SetRayTracing(true);
  EXPECT_TRUE(view->Settings().rayTracingApproximated) << "the view's values follow at once";
  EXPECT_EQ(applied, 0);
  QApplication::processEvents();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(view->rootObject()->property("accumulation").toInt(), view->Settings().accumulation);
  WaitUntilIdle();
  EXPECT_GT(view->FrameCount(), frames);
}

// Rasterized, and ray traced once its accumulation is over.
TEST_F(Viewer3DTest, AnIdleViewDrawsNoFrame) {
  for (const bool rayTracing : {false, true}) {
    viewer->SetRayTracing(rayTracing);
    WaitUntilIdle();
    const int frames = view->FrameCount();
    QTest::qWait(1000);
    EXPECT_EQ(view->FrameCount(), frames) << (rayTracing ? "ray traced" : "rasterized");
  }
}

TEST_F(Viewer3DTest, TheCostReadoutTellsFrameTimeAndVideoMemory) {
  Apply(VisQualityTools::StaticRasterizer, nullptr, nullptr);
  WaitUntilIdle();
  ASSERT_TRUE(view->Clock().MedianCpu().has_value());
  EXPECT_GT(*view->Clock().MedianCpu(), 0.0);
  EXPECT_GT(*view->Clock().FramesPerSecond(), 0.0);
  const QString text = view->CostText();
  EXPECT_TRUE(text.contains(QRegularExpression("^frame [0-9.]+ ms"))) << text.toStdString();
  EXPECT_TRUE(text.contains("budget 16.7 ms (60 Hz, still)")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("video memory [0-9.]+ MiB"))) << text.toStdString();
  // The device is known to the back-end from the first frame.
  ASSERT_TRUE(VisQualityDevice::GetCurrent().has_value());
  EXPECT_FALSE(VisQualityDevice::GetCurrent()->renderer.empty());
}

// Costly parameters cost memory: the shadow map grows with its size, the occlusion takes its
// own buffers.
TEST(Viewer3DMemoryEstimate, GrowsWithTheCostlyParameters) {
  VisQualityData values;
  values.SetValue(KORUnicodeString("AllowGroundShadow"), KORUnicodeString("true"));
  values.SetValue(KORUnicodeString("ShadowMapSize"), KORUnicodeString("512"));
  const Viewer3DSettings small = Viewer3DSettings::From(values, VisQuality::StaticMode);
  values.SetValue(KORUnicodeString("ShadowMapSize"), KORUnicodeString("2048"));
  const Viewer3DSettings large = Viewer3DSettings::From(values, VisQuality::StaticMode);
  values.SetValue(KORUnicodeString("AllowSSAO"), KORUnicodeString("true"));
  const Viewer3DSettings occluded = Viewer3DSettings::From(values, VisQuality::StaticMode);
  const auto bytes = [](const Viewer3DSettings& s) { return Viewer3DMemoryEstimate::Bytes(s, 640, 400); };
  EXPECT_GT(bytes(large), bytes(small));
  EXPECT_GT(bytes(occluded), bytes(large));
  EXPECT_EQ(bytes(large), bytes(large));
  // A render scale of 2 renders a quarter of the pixels.
  Viewer3DSettings scaled = small;
  scaled.downsampling = 2.0;
  EXPECT_LT(bytes(scaled), bytes(small));
}

TEST(Viewer3DSettings, ShadowMapSizesRenderAsTheNearestQuality) {
  const std::pair<int, int> cases[] = {{256, 256},   {300, 256},   {512, 512},   {768, 1024},
                                       {1024, 1024}, {2048, 2048}, {4096, 2048}, {8192, 2048}};
  for (const auto& [requested, rendered] : cases)
    EXPECT_EQ(Viewer3DSettings::RenderedShadowMapSize(requested), rendered) << requested;
}

// A view placed in another window (as on the studio's tab) gets a scene of its own there: it
// renders the values applied before it was made, and the user's camera still drives it.
TEST(Viewer3DInAWindow, RendersTheAppliedValuesAndFollowsTheCamera) {
  if (!Viewer3DView::CanRender()) GTEST_SKIP() << "no OpenGL context on this platform";
  ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  auto pictureOf = [&](VisQuality::PresetID iPreset, bool iMove) {
    VisQualityTools::GetTools(VisQualityTools::StaticRasterizer)->ApplyPresetID(viewer.get(), iPreset);
    QTabWidget window;
    auto* view = new Viewer3DView(viewer.get());
    window.addTab(view, "V1");
    window.resize(500, 340);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(Viewer3DView::WaitUntilIdle({view}));
    if (iMove) {
      window.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
      view->setFocus();
      QTest::keyClick(view, Qt::Key_PageUp);
      EXPECT_TRUE(view->IsMoving());
    }
    return view->grabFramebuffer();
  };
  EXPECT_NE(pictureOf(VisQuality::Low, false), pictureOf(VisQuality::Ultra, true));
}

// The user's own model replaces the built-in objects; a file that cannot serve is reported by
// name and reason, and the built-in scene stays.
TEST_F(Viewer3DTest, LoadsTheUsersSceneOrSaysWhyNotAndKeepsTheBuiltInOne) {
  const QString fixtures = QStringLiteral(VIEWER3D_FIXTURES);
  const QTemporaryDir scratch;
  QFile large(scratch.filePath("large.gltf"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(Viewer3DView::kMaxSceneBytes + 1));
  large.close();
  const QImage builtIn = Picture();
  const std::pair<QString, const char*> broken[] = {{fixtures + "/broken.gltf", ""},
                                                    {fixtures + "/missing.gltf", "no such file"},
                                                    {fixtures, "not a regular file"},
                                                    {large.fileName(), "larger than 256 MiB"}};
  for (const auto& [file, reason] : broken) {
    const QString report = view->LoadScene(file);
    EXPECT_TRUE(report.startsWith("cannot load the scene " + file + ": ")) << report.toStdString();
    EXPECT_TRUE(report.contains(reason)) << report.toStdString();
    EXPECT_TRUE(report.endsWith("the built-in scene stays")) << report.toStdString();
    EXPECT_FALSE(view->ShowsOwnScene());
    EXPECT_EQ(Picture(), builtIn) << file.toStdString();
  }
  EXPECT_EQ(view->LoadScene(fixtures + "/pyramid.gltf"), QString());
  EXPECT_TRUE(view->ShowsOwnScene());
  EXPECT_NE(Picture(), builtIn);
}
