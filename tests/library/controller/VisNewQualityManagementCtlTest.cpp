// The basic display: what the controller shows at association, what each pick applies to the
// viewer and records, the link, Modified, the viewer's notifications and its end.
#include <string>

#include "ControllerTestSupport.h"
#include "support/OwnProcess.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisRenderingStatUsage.h"

namespace {
using Q = VisQuality;
constexpr int kVR = KORVizViewer::VRSlot;

std::string Custom(KORVizViewer* iViewer, Q::RenderMode iMode) {
  return "custom " + VisQualityServices::GetCustomQuality(iViewer, iMode).ToText().str();
}
}  // namespace

TEST_F(NewControllerTest, AssociationShowsWhatTheViewerRendersWithAndAppliesNothing) {
  VQM_NEEDS_OWN_PROCESS();
  VisQualityJournal::Clear();
  Make();
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "High");
  EXPECT_EQ(Combo("DynamicCombo")->GetSelectedText().str(), "Low");
  EXPECT_EQ(Combo("VRCombo")->GetSelectedText().str(), "Default");
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedText().str(), "Standard");
  EXPECT_EQ(Combo("StaticCombo")->GetItemsText().str(), "Low|High|Default|Custom");
  EXPECT_EQ(Combo("UseCaseCombo")->GetItemsText().str(), "Standard|Interior|Custom");
  for (int slot = 0; slot <= kVR; ++slot) EXPECT_EQ(Applied(slot), "none") << slot;
  EXPECT_EQ(JournalCount("Repository SetLastPreset mode=StaticMode id=High"), 1);
  EXPECT_EQ(JournalCount("Repository SetLastPreset mode=DynamicMode id=Low"), 1);
  EXPECT_FALSE(JournalHas("SetLastPreset mode=VRMode"));
  EXPECT_FALSE(JournalHas("SetLastPreset mode=GI"));

  // Not ray tracing: the general family is the active one.
  auto* general = Child<KORVidGPLabel>("GeneralLabel");
  auto* rayTracing = Child<KORVidGPLabel>("RayTracingLabel");
  EXPECT_EQ(general->GetText().str(), "General (active)");
  EXPECT_EQ(general->GetTextColor(), KORColor(54, 142, 196));
  EXPECT_EQ(rayTracing->GetText().str(), "Ray tracing");
  EXPECT_EQ(rayTracing->GetTextColor(), KORColor(80, 80, 80));
  EXPECT_EQ(Child<KORVidCtlTab>("RenderMode")->GetHeadersText().str(), "General (active)|Virtual reality|Ray tracing");
}

// What a pick makes the viewer render with, through each tools type and the VR quality.
TEST_F(NewControllerTest, EachPickAppliesToItsToolsAndIsRecorded) {
  struct Case {
    const char* combo;
    const char* entry;
    bool linked;
    Q::RenderMode recordedMode;  // last preset and custom-profile id written for it
    Q::PresetID recorded;
    const char* expected[6];  // slots 0..3 and the VR slot; "custom:MODE" for custom values
    int presetUses;
  };
  const Case cases[] = {
      {"StaticCombo", "Low", false, Q::StaticMode, Q::Low, {"preset Low", "none", "none", "none", "none", "none"}, 1},
      {"StaticCombo",
       "Custom",
       true,
       Q::StaticMode,
       Q::Custom,
       {"custom:StaticMode", "custom:StaticMode", "none", "none", "none", "none"},
       1},
      {"DynamicCombo",
       "High",
       false,
       Q::DynamicMode,
       Q::High,
       {"none", "preset High", "none", "none", "none", "none"},
       1},
      {"VRCombo", "High", false, Q::VRMode, Q::High, {"none", "none", "none", "none", "none", "preset High"}, 1},
      {"UseCaseCombo",
       "Interior",
       false,
       Q::GIDynamicMode,
       Q::OptInterior,
       {"none", "none", "preset OptInterior", "preset OptInterior", "none", "none"},
       0},
      {"UseCaseCombo",
       "Custom",
       false,
       Q::GIStaticMode,
       Q::Custom,
       {"none", "none", "custom:GIStaticMode", "custom:GIDynamicMode", "none", "none"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.combo) + " " + c.entry + (c.linked ? " linked" : ""));
    UseCatalog("catalog/controller-quality.json");
    VisQualityServices::SetPresetLinked(viewer.get(), c.linked, Q::StaticMode);
    Make();
    const int uses = VisRenderingStatUsage::GetCount(1);
    ASSERT_TRUE(Pick(c.combo, c.entry));
    for (int slot = 0; slot < 6; ++slot) {
      std::string expected = c.expected[slot];
      Q::RenderMode mode = Q::NoMode;
      if (expected.rfind("custom:", 0) == 0 && Q::Convert(expected.substr(7), mode))
        expected = Custom(viewer.get(), mode);
      EXPECT_EQ(Applied(slot == 5 ? kVR : slot), expected) << "slot " << slot;
    }
    EXPECT_EQ(VisQualityRepository::GetLastPreset(c.recordedMode), c.recorded);
    EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(c.recordedMode), c.recorded);
    EXPECT_EQ(VisRenderingStatUsage::GetCount(1) - uses, c.presetUses);
    Drop();
  }
}

TEST_F(NewControllerTest, OneUseCaseSetsBothRayTracingModesAndNotifiesItsIndexOnce) {
  Make();
  PropertyLog log;
  log.Listen(ctl);
  VisQualityJournal::Clear();
  ASSERT_TRUE(Pick("UseCaseCombo", "Interior"));
  int indexNotes = 0;
  for (const std::string& name : log.names) indexNotes += name == "UseCasePresetIndex";
  EXPECT_EQ(indexNotes, 1);
  EXPECT_EQ(
      VisQualityJournal::Lines(),
      (std::vector<std::string>{
          "Repository SetLastPreset mode=GIStaticMode id=OptInterior", "ApplyPresetID tools=2 id=OptInterior viewer=V",
          "Repository SetCustomProfilePresetID mode=GIStaticMode id=OptInterior",
          "Repository SetLastPreset mode=GIDynamicMode id=OptInterior", "ApplyPresetID tools=3 id=OptInterior viewer=V",
          "Repository SetCustomProfilePresetID mode=GIDynamicMode id=OptInterior"}));
}

// What the combo's binding writes when the entry it shows is chosen again.
TEST_F(NewControllerTest, RechoosingThePresetInForceOnlyRecordsTheChoice) {
  Make();
  VisQualityJournal::Clear();
  ASSERT_TRUE(WriteProperty(ctl, "StaticPresetIndex", KORSYPValue(1)));
  EXPECT_EQ(VisQualityJournal::Lines(),
            (std::vector<std::string>{"Repository SetCustomProfilePresetID mode=StaticMode id=High", "Use type=1"}));
}

// What a binding may write that names no entry: below 0 it is ignored, beyond the list it is
// reported; neither writes, applies nor counts anything.
TEST_F(NewControllerTest, AnIndexOutsideTheListChangesNothing) {
  Make();
  for (const char* property : {"StaticPresetIndex", "DynamicPresetIndex", "VRPresetIndex", "UseCasePresetIndex"}) {
    for (int index : {-1, 99}) {
      SCOPED_TRACE(std::string(property) + " " + std::to_string(index));
      KORCapturingFailureSink sink;
      VisQualityJournal::Clear();
      const std::string before = PropertyText(ctl, property);
      WriteProperty(ctl, property, KORSYPValue(index));
      EXPECT_TRUE(VisQualityJournal::Lines().empty());
      EXPECT_EQ(PropertyText(ctl, property), before);
      EXPECT_EQ(sink.Has("iID != VisQuality::Invalid"), index > 0);
    }
  }
}

TEST_F(NewControllerTest, TheLinkMakesTheDynamicModeFollowTheStaticOne) {
  Make();
  ASSERT_TRUE(Check("PresetLinkedCheck", true));
  EXPECT_EQ(Applied(1), "preset High");
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(Q::StaticMode));
  ASSERT_TRUE(Pick("StaticCombo", "Low"));
  EXPECT_EQ(Applied(1), "preset Low");
  ASSERT_TRUE(Check("PresetLinkedCheck", false));
  EXPECT_EQ(Applied(1), "preset Low");  // the dynamic preset in force was Low too
  ASSERT_TRUE(Pick("DynamicCombo", "High"));
  EXPECT_EQ(Applied(1), "preset High");
  ASSERT_TRUE(Pick("StaticCombo", "Custom"));
  EXPECT_EQ(Applied(1), "preset High");
  ASSERT_TRUE(Check("PresetLinkedCheck", true));
  EXPECT_EQ(Applied(1), Custom(viewer.get(), Q::StaticMode));
  ASSERT_TRUE(Check("PresetLinkedCheck", false));
  EXPECT_EQ(Applied(1), "preset High");

  // The link it already has writes nothing.
  VisQualityJournal::Clear();
  ASSERT_TRUE(Check("PresetLinkedCheck", false));
  EXPECT_TRUE(VisQualityJournal::Lines().empty());

  // The editor's own link switch does the same during an edition.
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(ChildOf<KORVidCtlCheckBox>(Editor(), "PresetLinked")->UserCheck(true));
  EXPECT_EQ(Applied(1), Custom(viewer.get(), Q::StaticMode));
}

TEST_F(NewControllerTest, AnOutsideChangeShowsModifiedAndARepickLeavesIt) {
  Make();
  // A change that leaves the quality on a preset is not Modified.
  VisQualityTools::GetTools(0)->ChangeFromOutside(viewer.get(), "LODQuality", "1.5");
  EXPECT_EQ(Combo("StaticCombo")->GetShownText().str(), "High");

  VisQualityTools::GetTools(0)->ChangeFromOutside(viewer.get(), "LODQuality", "0.1");
  EXPECT_EQ(Combo("StaticCombo")->GetShownText().str(), "Modified");
  EXPECT_EQ(PropertyText(ctl, "StaticPresetIndex"), "0");
  EXPECT_EQ(PropertyText(ctl, "StaticPresetModified"), "Modified");
  EXPECT_EQ(Combo("DynamicCombo")->GetShownText().str(), "Low");
  VisQualityTools::GetTools(1)->ChangeFromOutside(viewer.get(), "AllowSSAO", "true");
  EXPECT_EQ(PropertyText(ctl, "DynamicPresetModified"), PropertyText(ctl, "StaticPresetModified"));

  VisQualityJournal::Clear();
  ASSERT_TRUE(Pick("StaticCombo", "High"));
  EXPECT_EQ(Applied(0), "preset High");
  EXPECT_EQ(Combo("StaticCombo")->GetShownText().str(), "High");
  EXPECT_EQ(JournalCount("Repository SetLastPreset mode=StaticMode id=High"), 1);
  EXPECT_FALSE(JournalHas("id=Modified"));
}

// A viewer whose quality matches no preset when the controller is made: the combo selects
// nothing under the Modified text, nothing is recorded as Modified, and its first entry applies.
TEST_F(NewControllerTest, AModeFoundModifiedAtAssociationShowsItAndItsFirstEntryApplies) {
  struct Case {
    int slot;
    const char* combo;
    const char* values;
    const char* shown;  // the VR combo has no Modified text
    const char* first;  // entry 0, shown under the id's own name
  };
  const Case cases[] = {
      {0, "StaticCombo", "{AllowSSAO=true,LODQuality=0.3}", "Modified", "Low"},
      {1, "DynamicCombo", "{AllowSSAO=true,LODQuality=0.3}", "Modified", "Low"},
      {kVR, "VRCombo", "{AllowSSAO=true,LODQuality=0.3}", "", "Low"},
      {2, "UseCaseCombo", "{Denoiser=false,SamplesPerPixel=3}", "Modified", "Standard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    UseCatalog("catalog/controller-quality.json");
    KORVizViewer::AppliedQuality applied;
    applied.kind = KORVizViewer::AppliedQuality::ByData;
    ASSERT_TRUE(VisQualityData::FromText(c.values, applied.values));
    viewer->SetApplied(c.slot, applied);
    VisQualityJournal::Clear();
    Make();
    EXPECT_EQ(Combo(c.combo)->GetSelectedIndex(), -1);
    EXPECT_EQ(Combo(c.combo)->GetShownText().str(), c.shown);
    EXPECT_FALSE(JournalHas("Modified"));
    ASSERT_TRUE(Pick(c.combo, c.first));
    EXPECT_EQ(Applied(c.slot), std::string("preset ") + c.first);
    Drop();
  }
}

TEST_F(NewControllerTest, WithoutAViewerCombosFillAndPicksOnlyRecordTheChoice) {
  KORCapturingFailureSink sink;
  Make(nullptr);
  EXPECT_EQ(Combo("StaticCombo")->GetItemsText().str(), "Low|High|Default|Custom");
  EXPECT_EQ(ViewerSubscriptions(), 0);
  VisQualityJournal::Clear();
  ASSERT_TRUE(Pick("StaticCombo", "Low"));
  ASSERT_TRUE(Pick("UseCaseCombo", "Interior"));
  EXPECT_EQ(VisQualityJournal::Lines(),
            (std::vector<std::string>{"Repository SetCustomProfilePresetID mode=StaticMode id=Low", "Use type=1",
                                      "Repository SetCustomProfilePresetID mode=GIStaticMode id=OptInterior",
                                      "Repository SetCustomProfilePresetID mode=GIDynamicMode id=OptInterior"}));
  // The advanced display opens without an edition.
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_TRUE(ctl->GetAdvancedMode());
  EXPECT_EQ(started->count, 0);
  EXPECT_FALSE(sink.Has("_pViewer"));
}

TEST_F(NewControllerTest, RayTracingMovesTheActiveLabelAndTheEditedTab) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  viewer->SetRayTracing(true);
  auto* general = Child<KORVidGPLabel>("GeneralLabel");
  auto* rayTracing = Child<KORVidGPLabel>("RayTracingLabel");
  EXPECT_EQ(rayTracing->GetText().str(), "Ray tracing (active)");
  EXPECT_EQ(rayTracing->GetTextColor(), KORColor(54, 142, 196));
  EXPECT_EQ(general->GetText().str(), "General");
  EXPECT_EQ(general->GetTextColor(), KORColor(80, 80, 80));
  EXPECT_EQ(Child<KORVidCtlTab>("RenderMode")->GetHeadersText().str(), "General|Virtual reality|Ray tracing (active)");
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 2);
  EXPECT_TRUE(GIEditor()->IsEffectivelyVisible());
  EXPECT_EQ(started->count, 1);

  // A view-mode change that leaves ray tracing on moves nothing.
  ASSERT_TRUE(SelectTab(0));
  viewer->SetOutline(true);
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 0);
  EXPECT_EQ(rayTracing->GetText().str(), "Ray tracing (active)");

  viewer->SetRayTracing(false);
  EXPECT_EQ(general->GetText().str(), "General (active)");
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 0);
}

// After the viewer's end the controller and its editors hold nothing of it: picks, tabs and
// repository changes reach no viewer.
TEST_F(NewControllerTest, TheViewersEndLeavesNothingThatReachesIt) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Check("AdvancedSwitch", false));
  viewer->Destroy();
  EXPECT_EQ(ViewerSubscriptions(), 0);
  viewer = KORRef<KORVizViewer>();  // gone for good

  KORCapturingFailureSink sink;
  ASSERT_TRUE(Pick("StaticCombo", "Low"));
  EXPECT_TRUE(sink.Has("_pViewer"));
  ASSERT_TRUE(Pick("UseCaseCombo", "Custom"));
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_EQ(started->count, 1);
  VisQualityRepository::SetPresetLinked(Q::StaticMode, true);
}

// The controller's own end lets go of the viewer and of the tools it follows.
TEST_F(NewControllerTest, ItsEndDropsEveryViewerAndToolsSubscription) {
  auto toolsSubscriptions = [] {
    return VisQualityTools::GetTools(0)->GetSubscriptionCount(VisQualityTools::PRESET_MODIFIED) +
           VisQualityTools::GetTools(1)->GetSubscriptionCount(VisQualityTools::PRESET_MODIFIED) +
           VisQualityTools::GetTools(2)->GetSubscriptionCount(VisQualityTools::RENDERMODE_MODIFIED);
  };
  const int before = toolsSubscriptions();
  Make();
  EXPECT_EQ(ViewerSubscriptions(), 3);
  EXPECT_EQ(toolsSubscriptions(), before + 3);
  Drop();
  EXPECT_EQ(ViewerSubscriptions(), 0);
  EXPECT_EQ(toolsSubscriptions(), before);
  // What the viewer and the tools announce afterwards finds no controller.
  viewer->SetRayTracing(true);
  viewer->SetEnvironment("Studio");
  VisQualityTools::GetTools(0)->ChangeFromOutside(viewer.get(), "LODQuality", "0.1");
}

// The viewer's view-mode and background changes refresh the editor's warnings, also when ray
// tracing is not what changed.
TEST_F(NewControllerTest, ViewerChangesRefreshTheEditorsWarnings) {
  VQM_NEEDS_OWN_PROCESS();
  UseCatalog(VisQualityBackEnd::FindDefaultCatalogPath());
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  auto warningShown = [&](const char* iParam) {
    VisNewQualityParamUI* param = Param(Editor(), iParam);
    auto* button = param ? ChildOf<KORVidCtlButton>(param, "WarningBtn") : nullptr;
    EXPECT_TRUE(button) << iParam;
    return button && button->GetVisibleFlag();
  };
  EXPECT_TRUE(warningShown("AllowOutline"));
  viewer->SetOutline(true);
  EXPECT_FALSE(warningShown("AllowOutline"));

  EXPECT_TRUE(warningShown("AllowBloom"));
  viewer->SetEnvironment("Studio");
  viewer->SetBloomType(1);
  EXPECT_FALSE(warningShown("AllowBloom"));
}
