#pragma once
// One back-end viewer, V1, shown in a 3D view of a fixed size; values are applied through the
// tools as the panel applies them, and pictures are taken once the view has stopped drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "kor/KORRef.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityTools.h"

class Viewer3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Viewer3DView::CanRender()) GTEST_SKIP() << "no OpenGL context on this platform";
    ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
    view = std::make_unique<Viewer3DView>(viewer.get());
    view->resize(480, 300);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    WaitUntilIdle();
  }
  void TearDown() override { view.reset(); }

  // The values of a preset of a mode with one parameter changed, applied through its tools.
  void Apply(int iToolsType, const char* iParameter, const char* iValue,
             VisQuality::PresetID iBase = VisQuality::High) {
    VisQualityTools* tools = VisQualityTools::GetTools(iToolsType);
    ASSERT_NE(tools, nullptr);
    VisQualityData values;
    ASSERT_EQ(tools->GetPresetData(iBase, values, KORUnicodeString()), 0);
    if (iParameter) values.SetValue(KORUnicodeString(iParameter), KORUnicodeString(iValue));
    tools->ApplyPresetData(viewer.get(), values);
  }

  void WaitUntilIdle() { EXPECT_TRUE(Viewer3DView::WaitUntilIdle({view.get()})) << "the view kept drawing"; }

  QImage Picture() {
    WaitUntilIdle();
    return view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  }

  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  std::unique_ptr<Viewer3DView> view;
};
