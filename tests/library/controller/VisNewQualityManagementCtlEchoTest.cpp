// What the quality manager shows of its own state never comes back as a choice: opening a panel
// and refreshing the combos read, and only the user's picks record, count and apply. Also the
// behaviours that used to ride on the combos' write-backs, and the rasterizer tools after an
// edition in virtual reality.
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "visquality/VisRenderingStatUsage.h"

namespace {
using Q = VisQuality;
// The viewer's own slot for virtual reality, read through Applied() like the slots of the tools
// types.
constexpr int kVR = KORVizViewer::VRSlot;

std::vector<std::string> JournalLines() { return VisQualityJournal::Lines(); }

class NewControllerEchoTest : public NewControllerTest {
 protected:
  // A viewer of an earlier session whose moving ray-traced view kept another use case.
  void UseEarlierSession(bool iGILinked) {
    // The repository is written before the new viewer and the controller exist, so both start from
    // these values. Adopting the new viewer replaces the one SetUp made.
    VisQualityRepository::SetLastPreset(Q::OptInterior, Q::GIDynamicMode);
    VisQualityRepository::SetPresetLinked(Q::GIStaticMode, iGILinked);
    viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V"));
  }
};
}  // namespace

TEST_F(NewControllerEchoTest, OpeningAPanelWritesOnlyTheRasterizerLastPresets) {
  UseEarlierSession(false);
  // The count is static and may already be above zero, so the case compares with a value taken
  // before the controller is made.
  const int presetUses = VisRenderingStatUsage::GetCount(1);
  VisQualityJournal::Clear();
  Make();
  // The whole journal is compared, not searched, so one extra write of any kind fails the case.
  EXPECT_EQ(JournalLines(), (std::vector<std::string>{"Repository SetLastPreset mode=StaticMode id=High",
                                                      "Repository SetLastPreset mode=DynamicMode id=Low"}));
  EXPECT_EQ(VisRenderingStatUsage::GetCount(1), presetUses);
  // The combo below shows Standard while the moving view keeps OptInterior. Had the combo's
  // refresh come back as a pick, the stored OptInterior would have been overwritten and the
  // GIDynamic tools would no longer read "none".
  EXPECT_EQ(VisQualityRepository::GetLastPreset(Q::GIDynamicMode), Q::OptInterior);
  EXPECT_EQ(Applied(VisQualityTools::GIDynamic), "none");
  EXPECT_EQ(Combo("UseCaseCombo")->GetLine(Combo("UseCaseCombo")->GetSelectedIndex()).str(), "Standard");

  // The controller's later refreshes of its combos read as well.
  VisQualityJournal::Clear();
  viewer->SetRayTracing(true);
  viewer->SetRayTracing(false);
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Click("OKButton"));
  // The journal need not be empty here, because OK may store custom values. Only the lines that a
  // pick would cause are ruled out: a last preset, a custom profile for the moving ray-traced
  // view, and an apply.
  for (const std::string& line : JournalLines()) {
    EXPECT_EQ(line.find("SetLastPreset"), std::string::npos) << line;
    EXPECT_EQ(line.find("SetCustomProfilePresetID mode=GIDynamicMode"), std::string::npos) << line;
    EXPECT_EQ(line.find("Apply"), std::string::npos) << line;
  }
  EXPECT_EQ(VisRenderingStatUsage::GetCount(1), presetUses);
}

TEST_F(NewControllerEchoTest, AGIStaticEditWithTheLinkOffLeavesTheMovingViewAlone) {
  UseEarlierSession(false);
  viewer->SetRayTracing(true);
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  // The viewer was ray-traced before the switch was checked, so the edition starts on the
  // ray-tracing tab without a tab pick.
  ASSERT_EQ(ctl->GetActiveRenderModeTabIndex(), 2);
  VisQualityJournal::Clear();
  ASSERT_TRUE(Toggle(GIEditor(), "Denoiser"));
  // rfind with position 0 can match only at the start, so 0 means that the text begins with
  // "custom " and npos that it does not.
  EXPECT_EQ(Applied(VisQualityTools::GIStatic).rfind("custom ", 0), 0u) << Applied(VisQualityTools::GIStatic);
  EXPECT_EQ(Applied(VisQualityTools::GIDynamic), "none");
  EXPECT_EQ(VisQualityRepository::GetLastPreset(Q::GIDynamicMode), Q::OptInterior);
  for (const std::string& line : JournalLines()) EXPECT_EQ(line.find("GIDynamicMode"), std::string::npos) << line;
}

// Only the write-back of a refresh is dropped: a pick does every step of its setter.
TEST_F(NewControllerEchoTest, AUsersPickStillRecordsCountsAndApplies) {
  Make();
  // Each row looks for the trace of a different combo's pick; together they cover applying, the
  // custom profile and the last preset.
  const struct {
    const char* combo;
    const char* entry;
    const char* journal;
  } cases[] = {
      {"StaticCombo", "Low", "ApplyPresetID tools=0 id=Low viewer=V"},
      {"DynamicCombo", "High", "Repository SetCustomProfilePresetID mode=DynamicMode id=High"},
      {"VRCombo", "Low", "Repository SetLastPreset mode=VRMode id=Low"},
      {"UseCaseCombo", "Interior", "ApplyPresetID tools=3 id=OptInterior viewer=V"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.combo) + " " + c.entry);
    const int presetUses = VisRenderingStatUsage::GetCount(1);
    VisQualityJournal::Clear();
    ASSERT_TRUE(Pick(c.combo, c.entry));
    EXPECT_TRUE(JournalHas(c.journal));
    // The comparison adds 1 for the three rasterizer combos and 0 for the use cases: from a count
    // of 5, a pick in StaticCombo gives 6 and one in UseCaseCombo leaves 5.
    EXPECT_EQ(VisRenderingStatUsage::GetCount(1), presetUses + (std::string(c.combo) != "UseCaseCombo"));
  }
}

TEST_F(NewControllerEchoTest, AViewModeSwitchInTheAdvancedDisplayMovesTheTabAndTheEdition) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  // The advanced display is already open on the raster tab, so the tab has to follow the viewer
  // without a click.
  viewer->SetRayTracing(true);
  EXPECT_EQ(Child<KORVidCtlTab>("RenderMode")->GetSelectedIndex(), 2);
  EXPECT_TRUE(GIEditor()->IsEffectivelyVisible());
  // An edit that reaches the GIStatic tools proves that the edition moved too, and not just the
  // selected tab.
  ASSERT_TRUE(Toggle(GIEditor(), "Denoiser"));
  EXPECT_EQ(Applied(VisQualityTools::GIStatic).rfind("custom ", 0), 0u) << Applied(VisQualityTools::GIStatic);

  viewer->SetRayTracing(false);
  EXPECT_EQ(Child<KORVidCtlTab>("RenderMode")->GetSelectedIndex(), 0);
  EXPECT_EQ(Editor()->GetRenderMode(), Q::StaticMode);
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
  EXPECT_EQ(Applied(VisQualityTools::StaticRasterizer).rfind("custom ", 0), 0u);
  // Moving between families stays inside one edition: two view mode switches give no second start
  // and no end.
  EXPECT_EQ(started->count, 1);
  EXPECT_EQ(ended->count, 0);
}

TEST_F(NewControllerEchoTest, AfterAVirtualRealityEditionTheStillAndMovingViewsRenderWhatIsInForce) {
  const struct {
    const char* name;
    bool inVirtualReality;  // before the edition, and so after it
    const char* button;
  } cases[] = {
      {"cancelled, still in virtual reality", true, "CancelButton"},
      {"cancelled, virtual reality stopped", false, "CancelButton"},
      {"accepted, virtual reality stopped", false, "OKButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseCatalog("catalog/controller-quality.json");
    // Set before the controller is made, so virtual reality counts as started by the user and must
    // outlive the edition. When it is off, opening the tab turns it on and closing the edition has
    // to turn it off.
    viewer->SetVirtualReality(c.inVirtualReality);
    Make();
    // Two different presets, neither of them Default, so the checks at the end can tell the still
    // view, the moving view and virtual reality apart.
    ASSERT_TRUE(Pick("StaticCombo", "Low"));
    ASSERT_TRUE(Pick("DynamicCombo", "High"));
    ASSERT_TRUE(Check("AdvancedSwitch", true));
    ASSERT_TRUE(SelectTab(1));
    // An odd number of flips leaves the value changed: on, off, on, off if it began as on. Two
    // would bring back the starting value.
    ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
    ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
    ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
    // A virtual reality edition renders through the static rasterizer tools, which is why those
    // tools need putting back afterwards.
    ASSERT_EQ(Applied(VisQualityTools::StaticRasterizer).rfind("custom ", 0), 0u);

    ASSERT_TRUE(Click(c.button));
    EXPECT_EQ(viewer->IsInVirtualReality(), c.inVirtualReality);
    if (c.inVirtualReality) {
      // Still in virtual reality, its preset is in force for the rasterizers too, so the picks Low
      // and High must not show.
      EXPECT_EQ(Applied(kVR), "preset Default");
      EXPECT_EQ(Applied(VisQualityTools::StaticRasterizer), "preset Default");
      EXPECT_EQ(Applied(VisQualityTools::DynamicRasterizer), "preset Default");
    } else {
      EXPECT_EQ(Applied(VisQualityTools::StaticRasterizer), "preset Low");
      // With the link on, the moving view follows the still one and gets Low; with it off, it
      // keeps its own High.
      EXPECT_EQ(Applied(VisQualityTools::DynamicRasterizer),
                ctl->GetPresetLinked(Q::StaticMode) ? "preset Low" : "preset High");
    }
    // The controller must be gone before the next round replaces the viewer it works on.
    Drop();
  }
}
