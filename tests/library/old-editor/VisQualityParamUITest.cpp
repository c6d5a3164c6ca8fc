// The old parameter UI through its control templates: the value, the modified state, overrides,
// conditions without a recorder, and the slider scales with their one-shot flags.
#include "OldEditorTestSupport.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSpinBox.h"

namespace {
// Drives single parameters through the spin boxes, sliders, combos and check boxes of their
// templates, and checks the stored text, the events and what the sibling widgets then show. Most
// cases load a value without an event, start counting, make one user move and compare. Two tables
// cover the slider scales in opposite directions: from a position to a value, and from a typed
// value to a position.
class OldParamUI : public OldEditorTest {};

TEST_F(OldParamUI, ModifiedComparesWithTheFirstValueAndNeverWhileDisabled) {
  auto param = MakeParam("CullMinPixelSize");
  auto* spin = NamedChild<KORVidCtlSpinBox>(param.get(), "IntSpinBox");
  ASSERT_NE(spin, nullptr);
  // The first load becomes the reference for IsModified. Going to 8 differs from 4 and sets it;
  // going back to 4 clears it, although the user has edited twice.
  param->SetValue("4", false, true);
  EXPECT_EQ(PropertyText(param.get(), "IsModified"), "false");
  spin->UserSpin(8);
  EXPECT_EQ(param->GetValue().str(), "8");
  EXPECT_EQ(PropertyText(param.get(), "IsModified"), "true");
  spin->UserSpin(4);
  EXPECT_EQ(PropertyText(param.get(), "IsModified"), "false");

  auto disabled = MakeParam("DownsamplingFactor", VisQuality::VRMode);
  disabled->SetValue("2.0", false, true);
  // The update disables the parameter in VR mode and its value then reads 1.0 instead of the
  // loaded 2.0. IsModified must still be false, because a disabled parameter never counts as
  // modified.
  disabled->UpdateState(VisQuality::VRMode);
  EXPECT_EQ(disabled->GetValue().str(), "1.0");
  EXPECT_EQ(PropertyText(disabled.get(), "IsModified"), "false");
  EXPECT_EQ(PropertyText(disabled.get(), "IsEnabled"), "false");
}

TEST_F(OldParamUI, OverrideCheckBoxSetsAndRemovesOnceButNotOnADisabledParameter) {
  auto param = MakeParam("AllowBloom", VisQuality::StaticMode, "OverrideMode");
  auto* check = NamedChild<KORVidCtlCheckBox>(param.get(), "OverrideCheckBox");
  ASSERT_NE(check, nullptr);
  auto set = CountEvents(param.get(), VisQualityParamUI::OverrideSet());
  auto removed = CountEvents(param.get(), VisQualityParamUI::OverrideRemoved());
  // The tick sets the override and raises the event. The call after it asks for the state already
  // in force, so the count stays at 1.
  check->UserCheck(true);
  param->SetOverride(true, true);
  EXPECT_EQ(set->count, 1);
  EXPECT_EQ(PropertyText(param.get(), "IsEnabled"), "false");
  check->UserCheck(false);
  EXPECT_EQ(removed->count, 1);

  auto disabled = MakeParam("DownsamplingFactor", VisQuality::VRMode, "OverrideMode");
  disabled->UpdateState(VisQuality::VRMode);
  auto disabledSet = CountEvents(disabled.get(), VisQualityParamUI::OverrideSet());
  // The event is requested, but a disabled parameter refuses the override, so neither the property
  // nor the count changes.
  disabled->SetOverride(true, true);
  EXPECT_EQ(PropertyText(disabled.get(), "Override"), "false");
  EXPECT_EQ(disabledSet->count, 0);
}

TEST_F(OldParamUI, ConditionsAreNotEvaluatedWithoutARecorder) {
  auto source = MakeParam("GroundReflMode");
  auto param = MakeParam("InterObjReflMode");
  // The source already holds the value that the condition names, yet the explicit update changes
  // nothing while no recorder runs.
  param->AddCondition({{source.get(), source->GetValue()}}, 1u);
  param->UpdateConditions();
  EXPECT_EQ(PropertyText(param.get(), "IsEnabled"), "true");
}

TEST_F(OldParamUI, EnumListsRepeatedEntriesAndStartsOnTheLast) {
  auto param = MakeParam("DupEnum");
  auto* combo = NamedChild<KORVidCtlSimpleCombo>(param.get(), "EnumCombo");
  ASSERT_NE(combo, nullptr);
  // A repeated entry keeps its own line. Selection therefore has to work by index: two lines can
  // carry the same value.
  EXPECT_EQ(combo->GetLineCount(), 3);
  EXPECT_EQ(param->GetValue().str(), "A");
  combo->UserSelect(1);
  EXPECT_EQ(param->GetValue().str(), "B");
  EXPECT_EQ(combo->GetSelectedIndex(), 1);
  // The range's display texts, not the values.
  auto refl = MakeParam("GroundReflMode");
  EXPECT_EQ(NamedChild<KORVidCtlSimpleCombo>(refl.get(), "EnumCombo")->GetLines()[1].str(), "Planar mirror");
}

// Counts the evaluations a source's edits ask of it.
class CountingItem : public VisQualityItemUI {
 public:
  // Stands in for a dependent parameter. It evaluates nothing and only counts the calls, so the
  // test sees requests that have no visible effect.
  CountingItem() : VisQualityItemUI("Counting") {}
  void UpdateConditions() override { ++evaluations; }
  int evaluations = 0;
};

TEST_F(OldParamUI, CheckingTheCurrentBoolValueStillMakesDependentsReevaluate) {
  auto param = MakeParam("AllowBloom");
  WidgetPtr<CountingItem> dependent(new CountingItem);
  param->AddDependent(dependent.get());
  auto changes = CountEvents(param.get(), VisQualityParamUI::ValueChanged());
  // The parameter starts true, so unchecking is a real change: one event and one evaluation.
  NamedChild<KORVidCtlCheckBox>(param.get(), "BoolCheckBox")->UserCheck(false);
  EXPECT_EQ(dependent->evaluations, 1);
  // Writing false again changes no value and raises no event, but dependents are still asked,
  // which takes the evaluations to 2 while the changes stay at 1.
  WriteProperty(param.get(), "BoolValue", KORSYPValue(false));
  EXPECT_EQ(dependent->evaluations, 2);
  EXPECT_EQ(changes->count, 1);
}

TEST_F(OldParamUI, MovingItsOwnSliderRaisesOneChangeAndLeavesTheNextUserMoveAlone) {
  auto param = MakeParam("CullMinPixelSize");
  auto* slider = NamedChild<KORVidCtlSlider>(param.get(), "IntSlider");
  auto changes = CountEvents(param.get(), VisQualityParamUI::ValueChanged());
  // The typed value moves the slider, and the slider's own notification must not come back as a
  // second change. One edit therefore counts once.
  NamedChild<KORVidCtlSpinBox>(param.get(), "IntSpinBox")->UserSpin(7);
  EXPECT_EQ(slider->GetValue(), 7);
  EXPECT_EQ(changes->count, 1);
  // The range set while showing 7 must not swallow this move.
  slider->UserSlide(3);
  EXPECT_EQ(param->GetValue().str(), "3");
  EXPECT_EQ(changes->count, 2);
  EXPECT_EQ(NamedChild<KORVidCtlSpinBox>(param.get(), "IntSpinBox")->GetValue(), 3);
}

TEST_F(OldParamUI, AForcedLoadBringsTheSliderAlongAnUnforcedOneDoesNot) {
  auto param = MakeParam("CullMinPixelSize");
  auto* slider = NamedChild<KORVidCtlSlider>(param.get(), "IntSlider");
  // The third argument forces the load and carries the slider to 12. The unforced load of 5 below
  // leaves it there, so after such a load the slider does not show the stored value.
  param->SetValue("12", false, true);
  EXPECT_EQ(slider->GetValue(), 12);
  param->SetValue("5", false, false);
  EXPECT_EQ(slider->GetValue(), 12);
}

// A slider position the user picks, the value it gives and where the slider then stands.
struct SlideCase {
  const char* parameter;
  VisQuality::RenderMode mode;
  const char* slider;
  const char* loaded;  // forced load before the move
  // In slider units, not in the parameter's own: the scale of each template converts it.
  int position;
  const char* value;
};
void PrintTo(const SlideCase& iCase, std::ostream* oStream) { *oStream << iCase.parameter << " at " << iCase.position; }

class OldParamSlide : public OldParamUI, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(OldParamSlide, PositionGivesValue) {
  const SlideCase& c = GetParam();
  auto param = MakeParam(c.parameter, c.mode);
  auto* slider = NamedChild<KORVidCtlSlider>(param.get(), c.slider);
  ASSERT_NE(slider, nullptr);
  // Loaded before counting starts. The value also selects the scale: SamplingFactor loaded at 3.00
  // is outside its soft range, so the full one applies.
  param->SetValue(c.loaded, false, true);
  auto changes = CountEvents(param.get(), VisQualityParamUI::ValueChanged());
  slider->UserSlide(c.position);
  EXPECT_EQ(param->GetValue().str(), c.value);
  EXPECT_EQ(changes->count, 1);
  // Converting to text and back must not nudge the slider while the user holds it.
  EXPECT_EQ(slider->GetValue(), c.position) << "the slider stays where the user put it";
}

// Worked positions: the one-decimal sliders step by 0.1 from their minimum, so 15 on
// GIDownsamplingFactor is 1.0 + 1.5 = 2.5, and 3 on LODQuality is 0.3. The power slider holds the
// exponent, so 11 gives 2048.
INSTANTIATE_TEST_SUITE_P(
    Scales, OldParamSlide,
    ::testing::Values(SlideCase{"GIDownsamplingFactor", VisQuality::GIStaticMode, "FloatSlider", "1.0", 15, "2.5"},
                      SlideCase{"LODQuality", VisQuality::StaticMode, "FloatSlider", "1.0", 3, "0.3"},
                      // Outside the soft range the full scale is in force: its bottom reads 0.
                      SlideCase{"SamplingFactor", VisQuality::GIStaticMode, "TwoDecimalSlider", "3.00", 0, "0.00"},
                      SlideCase{"SamplingFactor", VisQuality::GIStaticMode, "TwoDecimalSlider", "1.00", 100, "2.00"},
                      SlideCase{"MaxSampleLuminance", VisQuality::GIStaticMode, "TwoDecimalSlider", "10.00", 100,
                                "100.00"},
                      SlideCase{"RayOffset", VisQuality::GIStaticMode, "ThreeDecimalSlider", "0.010", 100, "0.100"},
                      SlideCase{"MinPathDepth", VisQuality::GIStaticMode, "IntSlider", "4", 9, "9"},
                      SlideCase{"ShadowMapSize", VisQuality::StaticMode, "PowerIntSlider", "1024", 11, "2048"}));

// A value typed into the spin box and where the slider shows it.
struct ShowCase {
  const char* parameter;
  VisQuality::RenderMode mode;
  const char* spinBox;
  // A double serves both kinds of spin box; rows for integer ones hold whole numbers, so the cast
  // in the test loses nothing.
  double typed;
  const char* slider;
  const char* shown;  // the slider's dump: "<position> in <minimum>..<maximum>"
};
void PrintTo(const ShowCase& iCase, std::ostream* oStream) { *oStream << iCase.parameter << " = " << iCase.typed; }

class OldParamShow : public OldParamUI, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(OldParamShow, TypedValueShowsOnTheSlider) {
  const ShowCase& c = GetParam();
  auto param = MakeParam(c.parameter, c.mode);
  // The lookup gives null when the named child is not a double spin box, and that selects the
  // integer branch.
  if (auto* spin = NamedChild<KORVidCtlDoubleSpinBox>(param.get(), c.spinBox))
    spin->UserSpin(c.typed);
  else
    NamedChild<KORVidCtlSpinBox>(param.get(), c.spinBox)->UserSpin(static_cast<int>(c.typed));
  // The dump includes the limits, so it also proves which range is in force, which the position
  // alone would not show.
  EXPECT_EQ(NamedChild<KORVidCtlSlider>(param.get(), c.slider)->GetDumpValue().str(), c.shown);
}

// MinPathDepth shows the switch of range: 6 fits the soft range and reads 6 in 0..16, while 40
// needs the full one and lands at 69 of 100, so that scale is not linear. For ShadowMapSize, 6000
// becomes 8192, which is 2 to the 13th, and 1000 becomes 1024, the 10th.
INSTANTIATE_TEST_SUITE_P(
    Scales, OldParamShow,
    ::testing::Values(
        ShowCase{"GIDownsamplingFactor", VisQuality::GIStaticMode, "FloatSpinBox", 2.5, "FloatSlider", "15 in 0..30"},
        ShowCase{"SamplingFactor", VisQuality::GIStaticMode, "TwoDecimalFloatSpinBox", 0.0, "TwoDecimalSlider",
                 "0 in 0..100"},
        ShowCase{"SamplingFactor", VisQuality::GIStaticMode, "TwoDecimalFloatSpinBox", 2.0, "TwoDecimalSlider",
                 "100 in 0..100"},
        ShowCase{"MinPathDepth", VisQuality::GIStaticMode, "IntSpinBox", 40, "IntSlider", "69 in 0..100"},
        ShowCase{"MinPathDepth", VisQuality::GIStaticMode, "IntSpinBox", 6, "IntSlider", "6 in 0..16"},
        ShowCase{"CullMinPixelSize", VisQuality::StaticMode, "IntSpinBox", 9, "IntSlider", "9 in 0..16"},
        // Rounded to the next power of two, on the full range once outside the soft one.
        ShowCase{"ShadowMapSize", VisQuality::StaticMode, "PowerIntSpinBox", 6000, "PowerIntSlider", "13 in 8..13"},
        ShowCase{"ShadowMapSize", VisQuality::StaticMode, "PowerIntSpinBox", 1000, "PowerIntSlider", "10 in 9..12"}));

// The power-of-two rule on values typed after 1024 was loaded.
TEST_F(OldParamUI, PowerOfTwoStepsAndRounding) {
  const struct {
    int typed;
    const char* stored;
  } cases[] = {{1025, "2048"}, {1023, "512"}, {1500, "2048"}, {2048, "2048"}};
  // Each value needs a fresh parameter, because the result depends on the 1024 before it. One
  // below means a step down, so 1023 gives 512 although 1024 is nearer; 1025 and 1500 both go up
  // to 2048, and an exact power is kept.
  for (const auto& c : cases) {
    auto param = MakeParam("ShadowMapSize");
    param->SetValue("1024", false, true);
    auto changes = CountEvents(param.get(), VisQualityParamUI::ValueChanged());
    NamedChild<KORVidCtlSpinBox>(param.get(), "PowerIntSpinBox")->UserSpin(c.typed);
    EXPECT_EQ(param->GetValue().str(), c.stored) << c.typed;
    // The spin box must show the stored power and not the typed number, and that correction must
    // not count as another change.
    EXPECT_EQ(NamedChild<KORVidCtlSpinBox>(param.get(), "PowerIntSpinBox")->GetValue(), std::stoi(c.stored));
    EXPECT_EQ(changes->count, 1) << c.typed;
  }
}

TEST_F(OldParamUI, ResourceChainAndTypesWithoutControl) {
  auto param = MakeParam("AllowBloom");
  // The parameter's own name comes first and its base class follows.
  EXPECT_STREQ(param->GetResourceFilename(0), "VisQualityParamUI");
  EXPECT_STREQ(param->GetResourceFilename(1), "VisQualityItemUI");
  // Both give null and no widget: a group is not a single parameter, and an unknown name has no
  // type to choose a control by. Callers have to check the result.
  EXPECT_EQ(VisQualityParamUI::Create("ShadowsGr", VisQuality::StaticMode, "Default"), nullptr);
  EXPECT_EQ(VisQualityParamUI::Create("NoSuchParameter", VisQuality::StaticMode, "Default"), nullptr);
  EXPECT_EQ(param->GetValue().str(), "true") << "a boolean starts true";
}
}  // namespace
