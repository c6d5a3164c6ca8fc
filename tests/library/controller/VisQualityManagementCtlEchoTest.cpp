// The old quality manager reads when it shows its state: opening a panel applies and records no
// use case. Also the behaviours that used to ride on the use-case combo's write-back, and the
// rasterizer tools after an edition in virtual reality.
#include <string>
#include <vector>

#include "OldControllerTestSupport.h"

namespace {
using Q = VisQuality;

KORVidCtlButton* FrameButton(VisQualityEditorFrame* iFrame, const char* iName) {
  return KORCast<KORVidCtlButton>(iFrame->TryRetrieveSypNamedObject(iName));
}
}  // namespace

TEST_F(OldControllerTest, OpeningAPanelWritesOnlyTheRasterizerLastPresetsAndAppliesNothing) {
  for (const bool rayTraced : {false, true}) {
    SCOPED_TRACE(rayTraced ? "ray traced" : "rasterized");
    Close();
    if (viewer) DestroyViewer();
    UseCatalog("catalog/old-controller-quality.json");
    VisQualityRepository::SetLastPreset(Q::OptInterior, Q::GIStaticMode);
    viewer = KORVizViewer::Create("V1");
    viewer->SetRayTracing(rayTraced);
    VisQualityJournal::Clear();
    ctl = VisQualityManagementCtl::Create(viewer, "Default");
    EXPECT_EQ(VisQualityJournal::Lines(),
              (std::vector<std::string>{"Repository SetLastPreset mode=StaticMode id=High",
                                        "Repository SetLastPreset mode=DynamicMode id=Medium"}));
    for (int slot : {kStatic, kDynamic, kGIStatic, kGIDynamic, kGIBatch, kVR}) EXPECT_EQ(Applied(slot), "none") << slot;
    EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 1);
    // The denoiser check box shows the use case's value from the start.
    EXPECT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->GetCheckState());
  }
}

// Toggling the denoiser outside an edition makes Custom the use case of the three GI modes, as
// a pick of the Custom entry would: recorded, and rendered by every GI tools.
TEST_F(OldControllerTest, TogglingTheDenoiserRecordsAndRendersTheCustomUseCase) {
  Open(true);
  ASSERT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->UserCheck(true));
  for (Q::RenderMode mode : {Q::GIStaticMode, Q::GIDynamicMode, Q::GIBatchMode})
    EXPECT_EQ(VisQualityRepository::GetLastPreset(mode), Q::Custom) << mode;
  for (int slot : {kGIStatic, kGIDynamic})
    EXPECT_EQ(Applied(slot), "custom {Denoiser=true,GIGr=Custom,SamplesPerPixel=8}");
  EXPECT_EQ(Applied(kGIBatch).rfind("custom ", 0), 0u) << Applied(kGIBatch);
  EXPECT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->GetCheckState());

  // Toggled back, the Custom use case renders the new value at once.
  ASSERT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->UserCheck(false));
  EXPECT_EQ(Applied(kGIStatic), "custom {Denoiser=false,GIGr=Custom,SamplesPerPixel=8}");
}

TEST_F(OldControllerTest, AfterAVirtualRealityEditionTheStillAndMovingViewsRenderWhatIsInForce) {
  const struct {
    const char* name;
    bool inVirtualReality;  // before the edition, and so after it
    const char* button;
  } cases[] = {
      {"cancelled, still in virtual reality", true, "CustomPresetCancelBtn"},
      {"cancelled, virtual reality stopped", false, "CustomPresetCancelBtn"},
      {"accepted, virtual reality stopped", false, "CustomPresetOKBtn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    if (viewer) DestroyViewer();
    UseCatalog("catalog/old-controller-quality.json");
    viewer = KORVizViewer::Create("V1");
    viewer->SetVirtualReality(c.inVirtualReality);
    Open();
    ASSERT_TRUE(Pick("StaticCombo", 0));  // Low
    ASSERT_TRUE(Click("EditVRCustomBtn"));
    ASSERT_TRUE(FrameButton(KORCast<VisQualityEditorFrame>(Child("PresetEditor")), "LowPresetBtn")->UserClick());
    ASSERT_EQ(Applied(kStatic).rfind("custom ", 0), 0u);

    ASSERT_TRUE(Click(c.button));
    EXPECT_EQ(viewer->IsInVirtualReality(), c.inVirtualReality);
    if (c.inVirtualReality) {
      EXPECT_EQ(Applied(kVR), "preset Default");
      EXPECT_EQ(Applied(kStatic), "preset Default");
      EXPECT_EQ(Applied(kDynamic), "preset Default");
    } else {
      EXPECT_EQ(Applied(kStatic), "preset Low");
      EXPECT_EQ(Applied(kDynamic), ctl->GetPresetLinked() ? "preset Low" : "preset Medium");
    }
  }
}
