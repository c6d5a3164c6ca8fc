// The old parameter group: its preset buttons and properties, the notifications of a preset
// change, its events, and its warning buttons per environment, mode and outline.
#include "OldEditorTestSupport.h"
#include "kor/KORVidCtlCheckBox.h"
#include "visquality/KORVizViewer.h"

namespace {
// Exercises the old parameter group on its own, without a frame. Each case builds a group with
// just the parameters it needs, then changes it through button clicks, property writes or direct
// calls, and reads back the preset, the events and the state of the child widgets. The warning
// cases run from a table, one row for each combination of environment, mode and outline flag.
class OldGroupUI : public OldEditorTest {
 protected:
  // The parameters are created in list order and belong to the group, where ParamOf finds them by
  // name. An empty list gives a group with its buttons but no parameters.
  static WidgetPtr<VisQualityParamGroupUI> MakeGroup(const char* iName, VisQuality::RenderMode iMode,
                                                     std::initializer_list<const char*> iParams) {
    WidgetPtr<VisQualityParamGroupUI> group(VisQualityParamGroupUI::Create(iName, iMode, "Default"));
    for (const char* param : iParams) group->CreateParamUI(param, iMode);
    return group;
  }
};

TEST_F(OldGroupUI, PresetButtonsOfAGIGroupKeepOnlyTheLowOne) {
  auto group = MakeGroup("GISamplingGr", VisQuality::GIStaticMode, {"Denoiser"});
  // A click on a hidden button reports false and changes nothing. The property write below tries
  // the same preset past the button and must be refused too, which leaves the initial Invalid.
  EXPECT_FALSE(NamedChild<KORVidCtlButton>(group.get(), "MediumPresetBtn")->UserClick()) << "hidden in GI";
  WriteProperty(group.get(), "IsMediumPreset", KORSYPValue(true));
  EXPECT_EQ(group->GetGroupPresetID(), VisQuality::Invalid);
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(group.get(), "LowPresetBtn")->UserClick());
  EXPECT_EQ(group->GetGroupPresetID(), VisQuality::Low);
  // The preset properties work like radio buttons: only writing true selects. Without this rule, a
  // button being unchecked through its binding would clear the preset just chosen.
  WriteProperty(group.get(), "IsLowPreset", KORSYPValue(false));
  EXPECT_EQ(group->GetGroupPresetID(), VisQuality::Low) << "writing false does nothing";
}

TEST_F(OldGroupUI, PresetChangeNotifiesInOrderAndRaisesOnlyWhenAsked) {
  auto group = MakeGroup("QualityGr", VisQuality::StaticMode, {"CullMinPixelSize"});
  PropertyLog log;
  log.Listen(group.get());
  auto raised = CountEvents(group.get(), VisQualityParamGroupUI::ValueChanged());
  group->SetGroupPresetID(VisQuality::High, false);
  // All seven properties are announced, not just the one that became true, so that the button of
  // the previous preset also rereads its state. The order is fixed.
  EXPECT_EQ(log.names, (std::vector<std::string>{"IsLowPreset", "IsFastPreset", "IsMediumPreset", "IsHighPreset",
                                                 "IsUltraPreset", "IsDefaultPreset", "IsImmersivePreset"}));
  EXPECT_EQ(raised->count, 0);
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(group.get(), "HighPresetBtn")->GetCheckState());
  // A real click raises the event where the call above did not, and moves the check mark from High
  // to Medium.
  NamedChild<KORVidCtlButton>(group.get(), "MediumPresetBtn")->UserClick();
  EXPECT_EQ(raised->count, 1);
  EXPECT_FALSE(NamedChild<KORVidCtlButton>(group.get(), "HighPresetBtn")->GetCheckState());
}

TEST_F(OldGroupUI, HandEditRaisesOnceThenNothingWhileThePresetStaysInvalid) {
  auto group = MakeGroup("QualityGr", VisQuality::StaticMode, {"CullMinPixelSize"});
  VisQualityParamUI* param = ParamOf(group.get(), "CullMinPixelSize");
  auto raised = CountEvents(group.get(), VisQualityParamGroupUI::ValueChanged());
  // The second argument asks for the event. The parameter changes, but the group only reports a
  // change of its preset, and Invalid to Invalid is none.
  param->SetValue("3", true, false);
  EXPECT_EQ(raised->count, 0) << "the preset was Invalid already";
  group->SetGroupPresetID(VisQuality::Low, false);
  // Here the edit takes the preset from Low to Invalid, which is one event. The next edit finds it
  // Invalid and leaves the count at 1.
  param->SetValue("5", true, false);
  EXPECT_EQ(raised->count, 1);
  EXPECT_EQ(group->GetGroupPresetID(), VisQuality::Invalid);
  param->SetValue("6", true, false);
  EXPECT_EQ(raised->count, 1);
}

TEST_F(OldGroupUI, UpdateParamValuesLoadsWhatTheDataHolds) {
  auto group = MakeGroup("QualityGr", VisQuality::StaticMode, {"CullMinPixelSize", "LODQuality"});
  // Gives LODQuality a known value that the data below does not mention, to show that a missing
  // entry leaves a parameter as it is and does not reset it.
  ParamOf(group.get(), "LODQuality")->SetValue("0.7", false, true);
  VisQualityData data;
  data.SetValue("CullMinPixelSize", "11");
  group->UpdateParamValues(VisQuality::StaticMode, data, false);
  EXPECT_EQ(ParamOf(group.get(), "CullMinPixelSize")->GetValue().str(), "11");
  EXPECT_EQ(ParamOf(group.get(), "LODQuality")->GetValue().str(), "0.7");
  // The slider has moved as well, as it does after a forced load of a single parameter.
  EXPECT_EQ(NamedChild<KORVidCtlSlider>(ParamOf(group.get(), "CullMinPixelSize"), "IntSlider")->GetValue(), 11);
}

TEST_F(OldGroupUI, ARefreshOfAnUnchangedParameterAnnouncesOnlyItsOverride) {
  PropertyLog log;
  auto group = MakeGroup("QualityGr", VisQuality::StaticMode, {"CullMinPixelSize"});
  // This first refresh settles the parameter before the log listens, so that only the second,
  // unchanged one is recorded.
  group->UpdateParamValues(VisQuality::StaticMode, VisQualityData(), false);
  log.Listen(ParamOf(group.get(), "CullMinPixelSize"));
  group->UpdateParamValues(VisQuality::StaticMode, VisQualityData(), false);
  // The override box is bound both ways: a tick its parameter refused is put back.
  EXPECT_EQ(log.names, std::vector<std::string>{"Override"});
}

TEST_F(OldGroupUI, UnknownPresetButtonIsDisabledAndAccumulativeGroupIsChecked) {
  auto group = MakeGroup("QualityGr", VisQuality::StaticMode, {});
  // In this group and mode Ultra has no preset behind it while High has one, so just the first
  // button is disabled.
  EXPECT_FALSE(NamedChild<KORVidCtlButton>(group.get(), "UltraPresetBtn")->GetEnableFlag());
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(group.get(), "HighPresetBtn")->GetEnableFlag());
  auto accumulative = MakeGroup("GIAccumulativeSettingsGr", VisQuality::GIBatchMode, {});
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(accumulative.get(), "GroupChkBtn")->GetCheckState());
  EXPECT_EQ(PropertyText(accumulative.get(), "GIMode"), "true");
}

// One row of the warning table: the inputs of UpdateWarningButtons, the parameter to look at and
// the message key its button should show.
struct WarningCase {
  const char* environment;
  VisQuality::RenderMode mode;
  bool outline;
  const char* parameter;
  const char* tooltip;  // null: hidden
};
// GoogleTest picks this overload by argument type when it prints a parameter. Without it, a
// failing row would be shown as raw bytes.
void PrintTo(const WarningCase& iCase, std::ostream* oStream) {
  *oStream << iCase.parameter << " in " << iCase.environment << " mode " << iCase.mode;
}

class OldGroupWarning : public OldGroupUI, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(OldGroupWarning, ShowsTheWarningOfItsCase) {
  const WarningCase& c = GetParam();
  const bool gi = VisQuality::IsGIMode(c.mode);
  // The group has to contain the row's parameter, or the lookup below finds nothing. GI rows use
  // Denoiser; the others share one group, so the warnings of its five parameters are updated
  // together.
  auto group = gi ? MakeGroup("GISamplingGr", c.mode, {"Denoiser"})
                  : MakeGroup("ShadowsGr", c.mode,
                              {"AllowGroundShadow", "AllowInterObjShadow", "AllowDoF", "AllowBloom", "AllowOutline"});
  group->UpdateWarningButtons(c.environment, c.outline, c.mode);
  auto* warning = NamedChild<KORVidCtlButton>(ParamOf(group.get(), c.parameter), "WarningBtn");
  ASSERT_NE(warning, nullptr);
  // Checks both directions: a row with a key needs a visible button, and a row with null needs a
  // hidden one.
  EXPECT_EQ(warning->GetVisibleFlag(), c.tooltip != nullptr);
  if (c.tooltip) {
    EXPECT_EQ(warning->GetShortHelp().str(), KORMsgCatalog::BuildMessage("VisQualityParamUI", c.tooltip).str());
  }
}

constexpr auto S = VisQuality::StaticMode;
constexpr auto D = VisQuality::DynamicMode;
// Rows come in contrasting sets. AllowBloom warns in Studio but not in Indoor, an unknown
// environment such as Nowhere gives AllowDoF no warning, and AllowGroundShadow changes its message
// between DarkMirror and Basic.
INSTANTIATE_TEST_SUITE_P(
    Environments, OldGroupWarning,
    ::testing::Values(WarningCase{"Indoor", S, false, "AllowDoF", "WarningBtnNoEffect.Tooltip"},
                      WarningCase{"Indoor", S, false, "AllowBloom", nullptr},
                      WarningCase{"Studio", S, false, "AllowBloom", "WarningBtnNoEffect.Tooltip"},
                      WarningCase{"Nowhere", S, false, "AllowDoF", nullptr},
                      // The shadow parameters end with a visible warning whatever the environment.
                      WarningCase{"DarkMirror", S, false, "AllowGroundShadow", "WarningBtnStaticShadow.Tooltip"},
                      WarningCase{"Basic", S, false, "AllowGroundShadow", "WarningBtnNoEffect.Tooltip"},
                      WarningCase{"Studio", D, false, "AllowInterObjShadow", "WarningBtnDynShadow.Tooltip"},
                      WarningCase{"Indoor", S, true, "AllowOutline", "WarningBtnNoEffect.Tooltip"},
                      WarningCase{"Basic", S, false, "AllowOutline", nullptr},
                      // The fixture's GI tools report too little video memory.
                      WarningCase{"Indoor", VisQuality::GIStaticMode, false, "Denoiser", "WarningBtnGPU.Tooltip"}));

// The counterpart of the recorder tests, where this same parameter is disabled and shows its
// warning.
TEST_F(OldGroupUI, AreaLightShadowsAreLeftAloneWithoutARecorder) {
  auto group = MakeGroup("ShadowsGr", S, {"AllowAreaLightShadows"});
  group->UpdateWarningButtons("Indoor", false, S);
  EXPECT_TRUE(ParamOf(group.get(), "AllowAreaLightShadows")->GetEnableFlag());
  EXPECT_FALSE(
      NamedChild<KORVidCtlButton>(ParamOf(group.get(), "AllowAreaLightShadows"), "WarningBtn")->GetVisibleFlag());
}
}  // namespace
