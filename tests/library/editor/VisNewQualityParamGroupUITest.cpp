// The parameter group: its combos, its derived states and its warning buttons.
#include <memory>

#include "EditorTestSupport.h"
#include "VisQualityManagementUIModule.h"
#include "kor/KORVidCtlCheckBox.h"
#include "support/OwnProcess.h"
#include "visquality/KORManageLumoraRepository.h"
#include "visquality/KORVisBaseEnv.h"
#include "visquality/KORVisInfiniteEnvironment.h"

using VQ = VisQuality;

// The custom entry comes after the presets, so its index depends on the mode: 3 in the ray-tracing
// group, 5 in the raster one.
TEST_F(EditorTest, GroupComboIndexOfCustomValuesAndOutOfRangeChoices) {
  VisNewQualityParamGroupUI* gi = Group(MakeFrame(VQ::GIStaticMode), "GISamplingGr");
  gi->SetGroupPresetID(VQ::Invalid, false);
  EXPECT_EQ(gi->GetGroupEnumValue(), 3);

  // A group on its own: no parameters, no frame loading values behind its events.
  auto* raster = VisNewQualityParamGroupUI::Create("EffectsGr", VQ::StaticMode, "Default");
  EXPECT_EQ(raster->GetGroupEnumValue(), 5);
  auto events = CountEvents(raster, VisNewQualityParamGroupUI::ValueChanged());
  raster->SetGroupEnumValue(5);  // the custom entry, already custom
  // Choosing the entry that is already in force must not raise ValueChanged; an event here would
  // look like an edit to the listeners.
  EXPECT_EQ(events->count, 0);
  raster->SetGroupEnumValue(2);
  EXPECT_EQ(raster->GetGroupPresetID(), VQ::High);
  EXPECT_EQ(events->count, 1);
  raster->SetGroupEnumValue(5);
  EXPECT_EQ(raster->GetGroupPresetID(), VQ::Invalid);
  EXPECT_EQ(events->count, 2);
  // Back to a real preset first, so that the Invalid read below comes from the out-of-range index
  // and not from the custom choice made before it.
  raster->SetGroupEnumValue(2);
  // Size() is the first index past the end of the list. The group reports the failed check and
  // falls back to Invalid instead of keeping High.
  raster->SetGroupEnumValue(VisVQMResources::PresetList.Size());
  EXPECT_TRUE(failures.Has("index < VisVQMResources::PresetList.Size()"));
  EXPECT_EQ(raster->GetGroupPresetID(), VQ::Invalid);
  // No frame owns this group, so the test has to ask for its destruction itself.
  raster->RequestDelayedDestruction();
}

TEST_F(EditorTest, EditingAParameterMakesOnlyItsColumnOfTheGroupCustomOnce) {
  VisNewQualityParamGroupUI* group = Group(MakeFrame(VQ::StaticMode), "LightingGr");
  // The two columns raise separate events, so counting both shows that an edit of the static value
  // leaves the dynamic column alone.
  auto staticEvents = CountEvents(group, VisNewQualityParamGroupUI::ValueChanged());
  auto dynEvents = CountEvents(group, VisNewQualityParamGroupUI::DynValueChanged());
  auto* check = Child<KORVidCtlCheckBox>(Param(group, "AllowSSAO"), "BoolCheckBox");
  // The first edit moves the static preset to Invalid and raises one event, while the dynamic
  // preset stays at Medium.
  ASSERT_TRUE(check->UserCheck(false));
  EXPECT_EQ(group->GetGroupPresetID(), VQ::Invalid);
  EXPECT_EQ(group->GetDynGroupPresetID(), VQ::Medium);
  EXPECT_EQ(staticEvents->count, 1);
  // Ticking the box again edits a group that is already custom, so its preset does not change and
  // the count stays at 1.
  ASSERT_TRUE(check->UserCheck(true));
  EXPECT_EQ(staticEvents->count, 1);
  EXPECT_EQ(dynEvents->count, 0);
}

// Merge and expansion, from the single parameter, the settings and the expander.
TEST_F(EditorTest, MergedHiddenAndExpandedGroups) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisNewQualityParamGroupUI* merged = Group(frame, "PerformanceGr");
  // This group reports itself expanded without a click on an expander, unlike EffectsGr below,
  // which has to be opened.
  EXPECT_TRUE(merged->GetGroupMerge());
  EXPECT_EQ(merged->GetGroupExpand(), 1);

  VisNewQualityParamGroupUI* effects = Group(frame, "EffectsGr");
  auto* expander = Child<KORVidCtlButton>(effects, "GroupExpandBtn");
  // The first click takes the expand state from 0 to 1 and the second back to 0. The visibility of
  // GroupBody has to follow both times.
  ASSERT_TRUE(expander->UserClick());
  EXPECT_EQ(effects->GetGroupExpand(), 1);
  EXPECT_TRUE(Child<KORVidWidget>(effects, "GroupBody")->GetVisibleFlag());
  ASSERT_TRUE(expander->UserClick());
  EXPECT_EQ(effects->GetGroupExpand(), 0);
  EXPECT_FALSE(Child<KORVidWidget>(effects, "GroupBody")->GetVisibleFlag());
}

TEST_F(EditorTest, TheDynamicColumnByVersionLinkAndMode) {
  // Version 6: a linked preset disables the dynamic combo, the column stays.
  KORVisBaseEnv::SetVisualQualityManagerVersion(6);
  // The version is a static setting shared by the frames, so it is set before a frame is built,
  // and each version gets a frame of its own.
  VisNewQualityParamGroupUI* v6 = Group(MakeFrame(VQ::StaticMode), "LightingGr");
  v6->SetPresetLinked(true);
  EXPECT_FALSE(Child<KORVidCtlSimpleCombo>(v6, "DynGroupEnumValue")->GetEnableFlag());
  EXPECT_TRUE(Child<KORVidCtlSimpleCombo>(v6, "DynGroupEnumValue")->GetVisibleFlag());
  // Version 7: the column is hidden.
  KORVisBaseEnv::SetVisualQualityManagerVersion(7);
  VisNewQualityParamGroupUI* v7 = Group(MakeFrame(VQ::StaticMode), "LightingGr");
  v7->SetPresetLinked(true);
  EXPECT_FALSE(Child<KORVidCtlSimpleCombo>(v7, "DynGroupEnumValue")->GetVisibleFlag());
  // Hiding has to be reversible: removing the link brings the column back on the same widget.
  v7->SetPresetLinked(false);
  EXPECT_TRUE(Child<KORVidCtlSimpleCombo>(v7, "DynGroupEnumValue")->GetVisibleFlag());

  // Still version 7, but no link is set here: VR mode alone hides the dynamic column, both for the
  // group and for its parameters.
  VisNewQualityParamGroupUI* vr = Group(MakeFrame(VQ::VRMode), "LightingGr");
  EXPECT_TRUE(vr->GetIsDynamicHidden());
  EXPECT_FALSE(Param(vr, "AllowSSAO")->GetIsDynVisible());
  // Without GIDYNAMIC_ACTIVATE a ray-tracing group hides its dynamic column from the start.
  EXPECT_TRUE(Group(MakeFrame(VQ::GIStaticMode), "GISamplingGr")->GetIsDynamicHidden());
}

TEST_F(EditorTest, ValuesGoToTheColumnOfTheMode) {
  VisNewQualityParamGroupUI* group = Group(MakeFrame(VQ::StaticMode), "LightingGr");
  VisNewQualityParamUI* blur = Param(group, "SSAOMaxBlurLevel");
  VisQualityData data;
  data.SetValue("SSAOMaxBlurLevel", "4");
  // The mode passed in picks the column, not the mode of the frame: the 4 lands in the dynamic
  // value and the static one keeps the 2 it was loaded with.
  group->UpdateParamValues(VQ::DynamicMode, data, false);
  EXPECT_EQ(blur->GetDynValue(), "4");
  EXPECT_EQ(blur->GetValue(), "2");
  data.SetValue("SSAOMaxBlurLevel", "3");
  // VR values share the column of the static ones, so the 3 replaces the 2 while the dynamic 4
  // stays.
  group->UpdateParamValues(VQ::VRMode, data, false);
  EXPECT_EQ(blur->GetValue(), "3");
  EXPECT_EQ(blur->GetDynValue(), "4");
}

// Warning buttons on the default catalogue: one row per rule that matters.
class WarningButtonTest : public EditorTest {
 protected:
  // This replaces the base SetUp without calling it, so UseCatalog has to provide what the tests
  // of this fixture rely on.
  void SetUp() override { UseCatalog(VisQualityBackEnd::FindDefaultCatalogPath()); }

  // Refreshes the group's buttons for the current viewer, then folds visibility and help text into
  // one string, so that a row can expect either a message or "hidden".
  std::string Warning(VisNewQualityEditorFrame* iFrame, const char* iGroup, const char* iParam) {
    VisNewQualityParamGroupUI* group = Group(iFrame, iGroup);
    group->UpdateWarningButtons(noViewer ? nullptr : viewer.get());
    auto* button = Child<KORVidCtlButton>(Param(group, iParam), "WarningBtn");
    return button->GetVisibleFlag() ? button->GetShortHelp().str() : "hidden";
  }
  // Makes Warning pass null while the fixture's viewer itself stays alive for the rows that
  // follow.
  bool noViewer = false;
};

TEST_F(WarningButtonTest, ByParameterViewerEnvironmentAndHost) {
  const VisQualityModuleTexts& t = VisQualityManagementUIModule::Texts();
  const std::string noEffect = t.warningBtnNoEffect.str();
  struct Row {
    const char* environment;  // null: no viewer
    bool rayTracer;
    int version;
    const char* group;
    const char* param;
    std::string expected;
  };
  // Some rows differ in a single input to pin down one rule: AllowAreaLightShadows warns at
  // version 4 but not at 5, and SamplesPerFrame warns with the ray tracer on but not off.
  const std::vector<Row> rows = {
      {nullptr, false, 7, "EffectsGr", "AllowOutline", noEffect},
      {nullptr, false, 7, "LightingGr", "AllowBloom", noEffect},
      {nullptr, false, 7, "EffectsGr", "AllowDoF", "hidden"},
      {"Studio", false, 7, "EffectsGr", "AllowDoF", noEffect},
      {"Studio", false, 7, "ReflectionsGr", "GroundReflMode", "hidden"},
      {"", false, 7, "LightingGr", "AllowSSAO", noEffect},
      {"Outdoor", false, 7, "ReflectionsGr", "GroundReflMode", noEffect},
      {"Outdoor", false, 7, "ReflectionsGr", "InterObjReflMode", "hidden"},
      {"Unknown", false, 7, "EffectsGr", "AllowDoF", "hidden"},
      {"Studio", false, 7, "PerformanceGr", "LODQuality", t.warningMsgLODNoEffect.str()},
      {"Studio", false, 4, "ShadowsGr", "AllowAreaLightShadows", t.warningBtnHQAO.str()},
      {"Studio", false, 5, "ShadowsGr", "AllowAreaLightShadows", "hidden"},
      {"Studio", false, 7, "ShadowsGr", "AllowGroundShadow", t.warningBtnStaticShadow.str()},
      {"Studio", true, 7, "GISamplingGr", "SamplesPerFrame", t.warningBtnRTLumora.str()},
      {"Studio", false, 7, "GISamplingGr", "SamplesPerFrame", "hidden"},
      {"Studio", true, 7, "GISamplingGr", "Denoiser", t.warningBtnRTLumora.str()},
      {"Studio", false, 7, "GISamplingGr", "Denoiser", "hidden"},
  };
  VisNewQualityEditorFrame* raster = MakeFrame(VQ::StaticMode, false);
  VisNewQualityEditorFrame* gi = MakeFrame(VQ::GIStaticMode, false);
  for (const Row& row : rows) {
    // Viewer, ray-tracer flag and version outlive a row, so they are set again before the refresh.
    // A row without a viewer leaves the old environment in place, which does not matter because
    // null is passed.
    noViewer = row.environment == nullptr;
    if (row.environment) viewer->SetEnvironment(row.environment);
    KORManageLumoraRepository::KORSetUseRTLumora(row.rayTracer);
    KORVisBaseEnv::SetVisualQualityManagerVersion(row.version);
    // A prefix test: rfind from position 0 can match at the start alone, so "GISamplingGr" goes to
    // the ray-tracing frame and "ShadowsGr" to the raster one.
    const bool giGroup = std::string(row.group).rfind("GI", 0) == 0;
    EXPECT_EQ(Warning(giGroup ? gi : raster, row.group, row.param), row.expected)
        << row.param << " in " << (row.environment ? row.environment : "no viewer");
  }
  // The area-light parameter is disabled below version 5.
  KORVisBaseEnv::SetVisualQualityManagerVersion(4);
  // Called for its refresh, not for its text: the last row left the version at 7, and the enable
  // flag has to be worked out again for 4.
  Warning(raster, "ShadowsGr", "AllowAreaLightShadows");
  EXPECT_FALSE(Param(Group(raster, "ShadowsGr"), "AllowAreaLightShadows")->GetEnableFlag());
}

TEST_F(WarningButtonTest, OutlineAndBloomFollowTheViewer) {
  VisNewQualityEditorFrame* raster = MakeFrame(VQ::StaticMode, false);
  // The counterpart of the first two table rows, where the same parameters warn without a viewer.
  // The viewer is prepared before Warning runs, since the refresh reads its state at that moment.
  viewer->SetOutline(true);
  viewer->GetSupport()->SetViewMode(KORSupport::OutlineViewMode);
  EXPECT_EQ(Warning(raster, "EffectsGr", "AllowOutline"), "hidden");
  viewer->SetEnvironment("Studio");
  viewer->SetBloomType(1);
  EXPECT_EQ(Warning(raster, "LightingGr", "AllowBloom"), "hidden");
}

class EditorInOwnProcess : public EditorTest {};

// Started with GIDYNAMIC_ACTIVATE, read at load.
TEST_F(EditorInOwnProcess, GroupWithGIDynamicShowsTheRayTracingDynamicColumn) {
  // A variable read at load cannot be changed by a running test, hence the separate process.
  VQM_NEEDS_OWN_PROCESS("GIDYNAMIC_ACTIVATE");
  VisNewQualityParamGroupUI* gi = Group(MakeFrame(VQ::GIStaticMode), "GISamplingGr");
  // The opposite of the result in TheDynamicColumnByVersionLinkAndMode, for the same mode and
  // group.
  EXPECT_FALSE(gi->GetIsDynamicHidden());
  EXPECT_TRUE(Param(gi, "SamplesPerFrame")->GetIsDynVisible());
}
