// The editor frame's stack, its modification protocol and its preset choice, driven through
// the controls of its template.
#include "EditorTestSupport.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityServices.h"

using VQ = VisQuality;

// The group stack belongs to the mode the frame had when it was built. Switching to VRMode
// afterwards returns the same widget with the same three groups, so a frame needs its mode before
// its stack exists.
TEST_F(EditorTest, StackIsBuiltOnceFromTheParameterListOfTheModeAtBuildTime) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  KORVidWidget* stack = frame->GetGroupUI();
  frame->SetRenderMode(VQ::VRMode);
  EXPECT_EQ(stack, frame->GetGroupUI());
  ASSERT_EQ(stack->GetChildCount(), 3);
  EXPECT_EQ(KORCast<VisNewQualityParamGroupUI>(stack->GetChild(0))->GetGroupName(), "LightingGr");
  EXPECT_EQ(KORCast<VisNewQualityParamGroupUI>(stack->GetChild(2))->GetGroupName(), "PerformanceGr");

  // A parameter before the first group is not shown.
  for (const char* group : {"LightingGr", "EffectsGr", "PerformanceGr"})
    EXPECT_EQ(Param(Group(frame, group), "LeadingParam"), nullptr);
  // Single-parameter groups are merged, the others are not; the catalogue's expanded group is.
  EXPECT_TRUE(Group(frame, "PerformanceGr")->GetGroupMerge());
  // A merge has two sides that must agree: the group's flag and the flag of its one parameter.
  EXPECT_EQ(Param(Group(frame, "PerformanceGr"), "LODQuality")->GetGoupMerge(), 1);
  EXPECT_FALSE(Group(frame, "EffectsGr")->GetGroupMerge());
  EXPECT_EQ(Group(frame, "EffectsGr")->GetGroupExpand(), 0);
  EXPECT_EQ(Group(frame, "LightingGr")->GetGroupExpand(), 1);
}

TEST_F(EditorTest, HiddenNamesAndConditionsOfARayTracingStack) {
  // The first refresh decides the button again.
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::GIStaticMode, false);
  VisNewQualityParamGroupUI* sampling = Group(frame, "GISamplingGr");
  // The group is handed to Param right below, so a missing one ends the test here.
  ASSERT_NE(sampling, nullptr);
  EXPECT_NE(Param(sampling, "SamplesPerFrame"), nullptr);
  // A hidden name gets no parameter control in the stack, so the lookup gives null instead of an
  // invisible control.
  EXPECT_EQ(Param(sampling, "MaxRenderTime"), nullptr);
  // The Denoiser's warning button is shown from the start.
  auto* button = Child<KORVidCtlButton>(Param(sampling, "Denoiser"), "WarningBtn");
  EXPECT_TRUE(button->GetVisibleFlag());
}

TEST_F(EditorTest, ConditionsFromTheToolsFollowTheirSourceParameter) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisNewQualityParamGroupUI* lighting = Group(frame, "LightingGr");
  VisNewQualityParamUI* blur = Param(lighting, "SSAOMaxBlurLevel");
  auto* ssao = Child<KORVidCtlCheckBox>(Param(lighting, "AllowSSAO"), "BoolCheckBox");
  // Setting the box to true first, whatever its starting state, makes the later false a real
  // change, so both results come from the condition being evaluated again.
  ASSERT_TRUE(ssao->UserCheck(true));
  EXPECT_FALSE(blur->GetIsDisabled());
  ASSERT_TRUE(ssao->UserCheck(false));
  EXPECT_TRUE(blur->GetIsDisabled());
}

TEST_F(EditorTest, OneStaticEditGivesOnePresetModifiedWithOnlyTheStaticFlag) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisNewQualityParamGroupUI* lighting = Group(frame, "LightingGr");
  auto* spin = Child<KORVidCtlSpinBox>(Param(lighting, "SSAOMaxBlurLevel"), "IntSpinBox");
  ASSERT_TRUE(spin->UserSpin(4));

  // One spin changes the parameter, its group's value and the recorded profile, yet listeners must
  // hear of it once.
  ASSERT_EQ(probe->seen.size(), 1u);
  // The flags are positional: static first, dynamic second, link third.
  EXPECT_EQ(probe->seen[0], (SeenFlags{true, false, false, false, false}));
  // The static flag is up only while the modification is being announced. The probe saw it true,
  // and it is down again once the edit returns, so a listener has to read it during the
  // notification.
  EXPECT_FALSE(frame->isStaticValueModified());
  EXPECT_EQ(Value(frame->GetPresetData(VQ::StaticMode), "SSAOMaxBlurLevel"), "4");
  // After a single edit the group no longer matches a named preset, so its stored value becomes
  // Invalid, although its combo shows Custom. The dynamic column keeps its own 1.
  EXPECT_EQ(Value(frame->GetPresetData(VQ::StaticMode), "LightingGr"), "Invalid");
  EXPECT_EQ(Value(frame->GetPresetData(VQ::DynamicMode), "SSAOMaxBlurLevel"), "1");
  // The column became custom: recorded, and shown in the frame's combo.
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::StaticMode), VQ::Custom);
  auto* combo = Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue");
  EXPECT_EQ(combo->GetSelectedText(), "Custom");
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(lighting, "GroupEnumValue")->GetSelectedText(), "Custom");
}

// The mirror of the static edit: the spin box of the dynamic column raises the second flag alone,
// and the static profile stays at Default.
TEST_F(EditorTest, ADynamicEditMakesTheDynamicColumnCustomOnly) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  auto* spin = Child<KORVidCtlSpinBox>(Param(Group(frame, "LightingGr"), "SSAOMaxBlurLevel"), "DynIntSpinBox");
  ASSERT_TRUE(spin->UserSpin(3));
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0], (SeenFlags{false, true, false, false, false}));
  EXPECT_EQ(Value(frame->GetPresetData(VQ::DynamicMode), "SSAOMaxBlurLevel"), "3");
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::DynamicMode), VQ::Custom);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::StaticMode), VQ::Default);
}

TEST_F(EditorTest, AGroupPresetChosenInItsComboLoadsItsValuesInOneModification) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisNewQualityParamGroupUI* lighting = Group(frame, "LightingGr");
  auto* combo = Child<KORVidCtlSimpleCombo>(lighting, "GroupEnumValue");
  // The entry is looked up by its text, so the test does not depend on the order of the preset
  // list.
  ASSERT_TRUE(combo->UserSelect(IndexOf(combo, "Low")));

  // Low changes several parameters of the group at once, here AllowSSAO and SSAOMaxBlurLevel, but
  // they are announced together as one modification, not one for each value.
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_TRUE(probe->seen[0].staticModified);
  EXPECT_EQ(lighting->GetGroupPresetID(), VQ::Low);
  EXPECT_EQ(combo->GetSelectedText(), "Low");
  const VisQualityData data = frame->GetPresetData(VQ::StaticMode);
  // A chosen preset leaves its own name as the group's value, where an edit of a single parameter
  // leaves Invalid.
  EXPECT_EQ(Value(data, "LightingGr"), "Low");
  EXPECT_EQ(Value(data, "AllowSSAO"), "false");
  EXPECT_EQ(Value(data, "SSAOMaxBlurLevel"), "0");
  // Only the chosen group changed; the other groups keep the Default values.
  EXPECT_EQ(Value(data, "AllowDoF"), "true");
}

TEST_F(EditorTest, AStaticGroupChoiceLoadsStaticValuesAfterTheDynamicColumnWasLoadedLast) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  // The combo serves only to find the index of High; the choice itself is written to the group's
  // property below.
  auto* combo = Child<KORVidCtlSimpleCombo>(Group(frame, "PerformanceGr"), "GroupEnumValue");
  // The merged group shows no header: its preset is chosen as the template's echo would.
  WriteProperty(Group(frame, "PerformanceGr"), "GroupEnumValue", KORSYPValue(IndexOf(combo, "High")));
  // The two columns hold different numbers for the same parameter, which shows which one was
  // loaded: High gives the static column 1.5, while the dynamic column reads 0.4.
  EXPECT_EQ(Value(frame->GetPresetData(VQ::StaticMode), "LODQuality"), "1.5");
  EXPECT_EQ(Value(frame->GetPresetData(VQ::DynamicMode), "LODQuality"), "0.4");
}

// The frame's combos: a column waits for its stored preset; the preset already chosen and an
// unchanged column do nothing.
TEST_F(EditorTest, FrameComboChoices) {
  VisNewQualityEditorFrame* notLoaded = MakeFrame(VQ::StaticMode, false);
  auto* notLoadedCombo = Child<KORVidCtlSimpleCombo>(notLoaded, "GroupEnumValue");
  // The control accepts the selection, but a frame that has received no values must neither
  // announce it nor load High: the data still has no AllowSSAO.
  ASSERT_TRUE(notLoadedCombo->UserSelect(IndexOf(notLoadedCombo, "High")));
  EXPECT_TRUE(probe->seen.empty());
  EXPECT_EQ(Value(notLoaded->GetPresetData(VQ::StaticMode), "AllowSSAO"), "<absent>");

  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  auto* combo = Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue");
  EXPECT_EQ(combo->GetSelectedText(), "Default");
  // Default is already in force, so picking it again must not reload or announce anything. The
  // probe is therefore still empty when the dynamic choice below is counted.
  ASSERT_TRUE(combo->UserSelect(IndexOf(combo, "Default")));
  EXPECT_TRUE(probe->seen.empty());

  auto* dynCombo = Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue");
  // Kept to compare the whole static value set, not just one parameter, after the dynamic choice.
  const VisQualityData staticBefore = frame->GetPresetData(VQ::StaticMode);
  ASSERT_TRUE(dynCombo->UserSelect(IndexOf(dynCombo, "Ultra")));
  ASSERT_EQ(probe->seen.size(), 1u);
  // A preset chosen in a frame combo is announced with no flag raised, unlike an edit or a group
  // choice. A listener that reacts only to the flags would miss it.
  EXPECT_EQ(probe->seen[0], (SeenFlags{false, false, false, false, false}));
  EXPECT_EQ(Value(frame->GetPresetData(VQ::DynamicMode), "LODQuality"), "0.8");
  EXPECT_EQ(frame->GetPresetData(VQ::StaticMode), staticBefore);
  // The column's profile is recorded as the chosen preset, Ultra, and not as Custom, because no
  // single value was edited.
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::DynamicMode), VQ::Ultra);
  EXPECT_EQ(dynCombo->GetSelectedText(), "Ultra");
}

TEST_F(EditorTest, ChoosingCustomReloadsTheStoredCustomValues) {
  // Starting from the complete custom set and changing one value keeps the stored set whole. It is
  // stored before the frame is made, so choosing Custom has 1.9 to load.
  VisQualityData stored = VisQualityServices::GetCustomQuality(viewer.get(), VQ::StaticMode);
  stored.SetValue("LODQuality", "1.9");
  VisQualityRepository::SetCustomPresetData(VQ::StaticMode, stored, VQ::Custom);
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  auto* combo = Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue");
  ASSERT_TRUE(combo->UserSelect(IndexOf(combo, "Custom")));
  EXPECT_EQ(Value(frame->GetPresetData(VQ::StaticMode), "LODQuality"), "1.9");
}

TEST_F(EditorTest, TheLinkSwitchAnnouncesOneLinkModification) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  auto* link = Child<KORVidCtlCheckBox>(frame, "PresetLinked");
  ASSERT_FALSE(link->GetCheckState());
  // The link is already off, so checking it to false changes nothing and must stay silent. Only
  // the following switch to true counts as a modification.
  ASSERT_TRUE(link->UserCheck(false));
  EXPECT_TRUE(probe->seen.empty());
  ASSERT_TRUE(link->UserCheck(true));
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0], (SeenFlags{false, false, true, false, false}));
  // The link has to reach both the repository and what the services report for this viewer;
  // checking one alone would not show that they agree.
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(VQ::StaticMode));
  EXPECT_TRUE(VisQualityServices::IsPresetLinked(viewer.get(), VQ::StaticMode));
  EXPECT_FALSE(Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue")->GetEnableFlag());
  // With quality-manager version 7 a linked rasterizer frame hides the groups' dynamic column.
  EXPECT_TRUE(Group(frame, "LightingGr")->GetIsDynamicHidden());
}

// Which custom profile an edit records, per frame family: a ray-tracing edit never touches the
// rasterizer modes'.
TEST_F(EditorTest, EditsRecordTheCustomProfileOfTheirOwnFamily) {
  VisNewQualityEditorFrame* gi = MakeFrame(VQ::GIStaticMode);
  VisNewQualityParamUI* samples = Param(Group(gi, "GISamplingGr"), "SamplesPerFrame");
  // Both columns are edited, 7 in the static one and 3 in the dynamic one, so each of the two
  // ray-tracing profiles has a reason to become Custom.
  samples->SetValue("7", true, false);
  samples->SetDynValue("3", true, false);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::GIStaticMode), VQ::Custom);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::GIDynamicMode), VQ::Custom);
  // The rasterizer profiles keep their starting values, Default for static and Medium for dynamic,
  // although the same kinds of columns were edited.
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::StaticMode), VQ::Default);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::DynamicMode), VQ::Medium);
  // A ray-tracing frame shows its preset in a combo of its own. The expected text is read from the
  // list entry, so the test holds whatever that entry is called.
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(gi, "GIGroupEnumValue")->GetSelectedText(),
            VisVQMResources::GIPresetList[4].str());
  EXPECT_EQ(Value(gi->GetPresetData(VQ::GIDynamicMode), "SamplesPerFrame"), "3");

  VisNewQualityEditorFrame* vr = MakeFrame(VQ::VRMode);
  // A virtual reality edit uses the same SetValue as a static one, so the frame's mode, not the
  // column, must decide that VRMode is recorded and StaticMode is left alone.
  Param(Group(vr, "LightingGr"), "AllowSSAO")->SetValue("false", true, false);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::VRMode), VQ::Custom);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::StaticMode), VQ::Default);
}

TEST_F(EditorTest, AGroupPresetInTheDynamicColumnOfARayTracingFrameLoadsTheDynamicValues) {
  VisNewQualityEditorFrame* gi = MakeFrame(VQ::GIStaticMode);
  WriteProperty(Group(gi, "GISamplingGr"), "DynGroupEnumValue", KORSYPValue(1));  // OptInterior
  EXPECT_EQ(Value(gi->GetPresetData(VQ::GIDynamicMode), "SamplesPerFrame"), "1");
  // The dynamic column of a ray-tracing frame stands for GIDynamicMode. Recording the choice under
  // DynamicMode would replace the rasterizer's Medium.
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::DynamicMode), VQ::Medium);
}

TEST_F(EditorTest, RefreshesAndValueSetsPerMode) {
  VisNewQualityEditorFrame* vr = MakeFrame(VQ::VRMode);
  const VisQualityData before = vr->GetPresetData(VQ::DynamicMode);
  VisQualityData other;
  other.SetValue("AllowSSAO", "false");
  vr->SetPresetData(other, VQ::DynamicMode);  // a VR frame has no dynamic refresh
  // Handing a virtual reality frame values for DynamicMode is tolerated: no failed check is
  // reported.
  EXPECT_TRUE(failures.Reports().empty());

  VisNewQualityEditorFrame* gi = MakeFrame(VQ::GIStaticMode);
  VisQualityData dyn = gi->GetPresetData(VQ::GIDynamicMode);
  dyn.SetValue("SamplesPerFrame", "9");
  gi->SetPresetData(dyn, VQ::GIDynamicMode);
  // The 9 must arrive in the frame's data and in the parameter's dynamic value, and must not leak
  // into the static column.
  EXPECT_EQ(Value(gi->GetPresetData(VQ::GIDynamicMode), "SamplesPerFrame"), "9");
  EXPECT_EQ(Param(Group(gi, "GISamplingGr"), "SamplesPerFrame")->GetDynValue(), "9");
  EXPECT_NE(Value(gi->GetPresetData(VQ::GIStaticMode), "SamplesPerFrame"), "9");

  VisNewQualityEditorFrame* raster = MakeFrame(VQ::StaticMode, false);
  raster->SetGIMode(false);
  EXPECT_EQ(raster->GetRenderMode(), VQ::GIStaticMode);
}

TEST_F(EditorTest, AGroupValueNamingAnInactiveSavedPresetShowsDefault) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisQualityData data = frame->GetPresetData(VQ::StaticMode);
  // The name is that of a saved-preset slot, but the slot is not active, so the group falls back
  // to Default.
  data.SetValue("EffectsGr", "VQMPreset4");
  frame->SetPresetData(data, VQ::StaticMode);
  EXPECT_EQ(Group(frame, "EffectsGr")->GetGroupPresetID(), VQ::Default);
}

TEST_F(EditorTest, AnOverrideIsListedOnce) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  VisNewQualityParamUI* dof = Param(Group(frame, "EffectsGr"), "AllowDoF");
  // The handlers are called directly, which allows the same event to be sent twice in a row.
  KORSYPEventArgs args(VisNewQualityParamUI::OverrideSet());
  frame->ParamOverrideSet(dof, &args);
  frame->ParamOverrideSet(dof, &args);
  EXPECT_EQ(frame->GetOverrideParameterNames().Size(), 1);
  // Locate gives 0 for a name that is not listed. The first call passes the check and adds
  // AllowDoF; the second finds it, reports the failed check once and leaves the size at 1.
  EXPECT_EQ(failures.Count("0 == _overrideParamList.Locate(pCtl->GetParamName())"), 1);
  frame->ParamOverrideRemoved(dof, &args);
  frame->ParamOverrideRemoved(dof, &args);
  EXPECT_EQ(frame->GetOverrideParameterNames().Size(), 0);
  // Removal mirrors this: the first call finds the name and takes it out, the second gets 0, fails
  // the check once and leaves the list empty.
  EXPECT_EQ(failures.Count("0 < _overrideParamList.Locate(pCtl->GetParamName())"), 1);
}

namespace {
// The user overrides LODQuality (static) in the repository, outside the frame: its parameter shows it.
void ExpectAnOverrideSetElsewhereShows(VisNewQualityParamUI* iLod) {
  // The value is stored before the name is listed, so 1.7 is already there when LODQuality becomes
  // overridden.
  VisQualityData overrides;
  overrides.SetValue("LODQuality", "1.7");
  VisQualityRepository::SetOverrideData(VQ::StaticMode, overrides);
  VisQualityRepository::SetOverrideParameters({"LODQuality"}, VQ::StaticMode);
  // No call is made on the frame in between: the parameter has to follow the repository by itself,
  // in both its value and its override mark.
  EXPECT_EQ(iLod->GetValue(), "1.7");
  EXPECT_TRUE(iLod->GetOverride());
}
}  // namespace

// Before its owner gives it values a frame has none, yet its parameters still follow the
// repository's overrides.
TEST_F(EditorTest, AFrameWithoutValuesStillShowsTheOverrides) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode, false);
  ExpectAnOverrideSetElsewhereShows(Param(Group(frame, "PerformanceGr"), "LODQuality"));
  // Showing an override must not fill the frame's own data, which stays empty until its owner
  // supplies values.
  EXPECT_TRUE(frame->GetPresetData(VQ::StaticMode).IsEmpty());
  // With no data there is no group value to read, and an attempted lookup would be reported as
  // this failed check.
  EXPECT_FALSE(failures.Has("0 == _currentData.GetValue(pGroupUI->GetGroupName(), val)"));
}

// After its first refresh the frame refreshes only what changed values concern: a parameter
// whose conditions read a changed value follows it, and an override set outside the frame shows.
TEST_F(EditorTest, LaterRefreshesShowTheDependentsOfChangedValuesAndOverridesSetElsewhere) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  // The columns are unlinked so that the dynamic one has values of its own to follow.
  frame->SetPresetLinked(false);
  VisNewQualityParamUI* blur = Param(Group(frame, "LightingGr"), "SSAOMaxBlurLevel");
  // A new dynamic value set turns the source off and leaves the dependent's own value: only the
  // source's value changes, and no edit of the source tells the dependent.
  VisQualityData values = frame->GetPresetData(VQ::DynamicMode);
  // The source is turned on first, so the dependent is known to be enabled and the later switch to
  // false has something to change.
  values.SetValue("AllowSSAO", "true");
  frame->SetPresetData(values, VQ::DynamicMode);
  ASSERT_FALSE(blur->GetIsDynDisabled());
  values.SetValue("AllowSSAO", "false");
  frame->SetPresetData(values, VQ::DynamicMode);
  EXPECT_TRUE(blur->GetIsDynDisabled());

  // The same expectation as for a frame without values, now on one that has already been refreshed
  // several times and updates only what changed.
  ExpectAnOverrideSetElsewhereShows(Param(Group(frame, "PerformanceGr"), "LODQuality"));
}
