/*
 * Drives one parameter widget at a time through the spin boxes, sliders, check boxes and combos of
 * its template, and checks the stored value, what the other controls show and which events go out.
 * A widget has a static and a dynamic column, each with its own value, and links, overrides and
 * mode settings decide what the dynamic controls show and whether a column accepts changes.
 * Setters take a notify flag, then a flag that brings the slider along. Repository overrides reach
 * the widget through UpdateState, so tests write the repository first and then call it. Event
 * counters are attached after the preparing writes, which they must not count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ParamUITestSupport.h"
#include "VisQualitySliderScale.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidGPLabel.h"
#include "visquality/VisQualityData.h"

namespace {
using UI = VisNewQualityParamUI;

// The unnamed dynamic check box of the boolean template.
KORVidCtlCheckBox* DynCheckBox(UI* iUI) {
  // Looks through the direct children for a check box with an empty name; the static box is named
  // and so passed over. Other kinds of widget drop out through the failed cast. A widget without
  // such a box gives null, so call this for boolean parameters.
  for (int i = 0; i < iUI->GetChildCount(); ++i) {
    auto* box = KORCast<KORVidCtlCheckBox>(iUI->GetChild(i));
    if (box && box->GetName().IsEmpty()) return box;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation and the template hook

TEST_F(ParamUITest, CreateGivesAWidgetOnlyForTypesWithAControl) {
  // A group and an unknown name both give null and not an empty widget, so a caller has to test
  // the result.
  EXPECT_EQ(UI::Create("ParamGr", VisQuality::StaticMode, "Default"), nullptr);
  EXPECT_EQ(UI::Create("NoSuchParameter", VisQuality::StaticMode, "Default"), nullptr);
  auto label = Make("InfoLabel");
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->GetLayoutWhenUnvisibleFlag());
  // Both names are built from the parameter's name plus a suffix, which gives the template
  // distinct names for each parameter.
  EXPECT_EQ(PropertyText(label.get(), "LabelName"), "InfoLabelLabel");
  EXPECT_EQ(PropertyText(label.get(), "ControlName"), "InfoLabelControl");
  // The style files are asked for by index, the widget's own class first and its base next; null
  // ends the list.
  EXPECT_STREQ(label->GetResourceFilename(0), "VisNewQualityParamUI");
  EXPECT_STREQ(label->GetResourceFilename(1), "VisQualityItemUI");
  EXPECT_EQ(label->GetResourceFilename(2), nullptr);
}

// No value is set here: true is the starting state, and the properties and the check boxes have to
// agree on it. The link tests rely on this when they check the state for true without a click.
TEST_F(ParamUITest, ABooleanStartsTrueInBothColumns) {
  auto ui = Make("SwitchOn");
  EXPECT_EQ(PropertyText(ui.get(), "BoolValue"), "true");
  EXPECT_EQ(PropertyText(ui.get(), "DynBoolValue"), "true");
  EXPECT_TRUE(Child<KORVidCtlCheckBox>(ui.get(), "BoolCheckBox")->GetCheckState());
  EXPECT_TRUE(DynCheckBox(ui.get())->GetCheckState());
}

// Range and help texts come from the catalogue entry: "0.0;20.0" becomes both the spin box's
// maximum and its short help. The slider text reads position, then lowest and highest position;
// for GaussSize a position is ten times the value, so 10..50 covers 1.0 to 5.0.
TEST_F(ParamUITest, TemplateGivesRangesAndTooltips) {
  auto gauss = Make("GaussSize");
  auto* spin = Child<KORVidCtlDoubleSpinBox>(gauss.get(), "FloatSpinBox");
  EXPECT_EQ(spin->GetMaximum(), 20.0);
  EXPECT_EQ(spin->GetShortHelp().str(), "0.0;20.0");
  EXPECT_EQ(spin->GetLongHelp().str(), "Width of the Gaussian filter in pixels.");
  EXPECT_EQ(gauss->GetShortHelp().str(), "Width of the Gaussian filter in pixels.");
  EXPECT_EQ(Slider(gauss.get(), "FloatSlider"), "10 in 10..50");

  // Positions of untouched sliders. They are not values as such: ShadowMapSize counts exponents,
  // so 0..12 covers 1 to 4096, and GIDownsamplingFactor counts tenths above 1.0, so 0..30 covers
  // 1.0 to 4.0.
  const struct {
    const char* parameter;
    const char* slider;
    const char* dump;
  } sliders[] = {
      {"MaxPathDepth", "IntSlider", "1 in 1..16"},
      {"SSAOMaxBlurLevel", "DynIntSlider", "0 in 0..8"},
      {"IntPlain", "IntSlider", "0 in 0..100"},
      {"ShadowMapSize", "PowerIntSlider", "0 in 0..12"},
      {"GIDownsamplingFactor", "FloatSlider", "0 in 0..30"},
      {"GlossyThreshold", "TwoDecimalSlider", "0 in 0..100"},
      {"PlainFloat", "FloatSlider", "0 in 0..100"},
  };
  // The widget is a temporary that lives until the comparison ends; Slider returns a string of its
  // own, so nothing refers to the widget afterwards.
  for (const auto& c : sliders) EXPECT_EQ(Slider(Make(c.parameter).get(), c.slider), c.dump) << c.parameter;
}

// The widget reads its catalogue entry where it stands: loading another catalogue must not
// pull it away from under a widget already made.
TEST_F(ParamUITest, AWidgetKeepsReadingItsEntryAfterAnotherCatalogueIsLoaded) {
  // Made before the second catalogue is loaded; the order is the point of the test.
  auto gauss = Make("GaussSize");
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath("catalog/small-quality.json")));
  EXPECT_EQ(gauss->GetParamName().str(), "GaussSize");
  EXPECT_EQ(gauss->GetParamType(), VisQuality::Float);
  // Makes the widget read its entry again, which would show at once if the entry were no longer
  // there. The edit after it needs the range too: 15.0 lies past 5.0, so the slider goes to its
  // wide scale with position 150.
  gauss->TemplateDataUpdated();
  EXPECT_EQ(Child<KORVidCtlDoubleSpinBox>(gauss.get(), "FloatSpinBox")->GetShortHelp().str(), "0.0;20.0");
  gauss->SetFloatValue(15.0);
  EXPECT_EQ(Slider(gauss.get(), "FloatSlider"), "150 in 0..200");
}

// Three forms of one choice are kept apart: the text shown ("Gamma"), the stored value ("c") and
// the index (2). Merging into the group header changes the texts alone, so the index and the
// selection must survive it.
TEST_F(ParamUITest, EnumCombosListTheRangeAndStartOnItsLastEntry) {
  auto ui = Make("GroundReflMode");
  auto* combo = Child<KORVidCtlSimpleCombo>(ui.get(), "EnumCombo");
  auto* dynCombo = Child<KORVidCtlSimpleCombo>(ui.get(), "DynEnumCombo");
  EXPECT_EQ(combo->GetItemsText().str(), "Alpha|Beta|Gamma");
  EXPECT_EQ(ui->GetValue().str(), "c");
  EXPECT_EQ(ui->GetDynValue().str(), "c");
  EXPECT_EQ(combo->GetSelectedIndex(), 2);
  EXPECT_EQ(dynCombo->GetSelectedIndex(), 2);

  // Merged into its group header: one entry per preset the static tools give, then the rest.
  ui->SetGoupMerge();
  EXPECT_EQ(PropertyText(ui.get(), "GoupMerge"), "1");
  EXPECT_EQ(combo->GetItemsText().str(), "Low-(Alpha)|Default-(Beta)|Gamma");
  EXPECT_EQ(combo->GetSelectedIndex(), 2);

  auto counter = CountEvents(ui.get(), UI::ValueChanged());
  EXPECT_TRUE(combo->UserSelect(0));
  EXPECT_EQ(ui->GetValue().str(), "a");
  EXPECT_EQ(counter->count, 1);
  // The write itself succeeds, but -1, which is no index of an entry, leaves the value at "a".
  EXPECT_TRUE(WriteProperty(ui.get(), "EnumValue", -1));
  EXPECT_EQ(ui->GetValue().str(), "a");
  // A text outside the range must not give an index outside the combo: EnumValue still reads 0.
  ui->SetValue("zzz", false, false);
  EXPECT_EQ(PropertyText(ui.get(), "EnumValue"), "0");
}

// ---------------------------------------------------------------------------------------------
// User edits through the template

TEST_F(ParamUITest, SpinAndSliderReachTheValueAndShowEachOther) {
  // Each edit must reach the value and the other control and raise a single event, with no echo
  // from the control that is moved along. Typing 30 fits the narrow scale 10..50; typing 70 does
  // not, so the slider widens to 0..100.
  auto ui = Make("IntPlain");
  auto changed = CountEvents(ui.get(), UI::ValueChanged());
  auto* spin = Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox");
  auto* slider = Child<KORVidCtlSlider>(ui.get(), "IntSlider");

  ASSERT_TRUE(spin->UserSpin(30));
  EXPECT_EQ(ui->GetValue().str(), "30");
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "30 in 10..50");
  ASSERT_TRUE(spin->UserSpin(70));
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "70 in 0..100");
  EXPECT_EQ(changed->count, 2);

  // 40 would fit the narrow scale again, but a drag keeps the scale it began on; here that is the
  // wide one left by typing 70.
  ASSERT_TRUE(slider->UserSlide(40));
  EXPECT_EQ(ui->GetValue().str(), "40");
  EXPECT_EQ(spin->GetValue(), 40);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "40 in 0..100");
  EXPECT_EQ(changed->count, 3);
}

// The third argument decides whether the slider moves with the value; the spin box follows in
// either case. Loading 20 forced, 30 unforced and 35 forced therefore leaves the slider at 20,
// still at 20 and then at 35.
TEST_F(ParamUITest, AForcedLoadBringsTheSliderAlongAndAnUnforcedOneLeavesIt) {
  auto ui = Make("IntPlain");
  ui->SetValue("20", true, true);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "20 in 10..50");
  // Unchanged values do nothing, and in particular do not arm the next echo.
  ui->SetValue("20", true, true);
  ui->SetValue("30", true, false);
  EXPECT_EQ(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetValue(), 30);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "20 in 10..50");
  ui->SetValue("35", true, true);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "35 in 10..50");
}

TEST_F(ParamUITest, SliderEventsWhileTheWidgetMovesTheSliderAreIgnored) {
  // 501 shows at position 82, which reads back as another value: had the slider's own event
  // been taken, the loaded value would have changed.
  auto ui = Make("FinalNoOfPhotons");
  auto changed = CountEvents(ui.get(), UI::ValueChanged());
  // Loaded without notification, so a single counted event could come from nowhere but the slider.
  // Position 82 is also where 500 is shown, so the position alone cannot tell the two values
  // apart.
  ui->SetValue("501", false, true);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "82 in 0..100");
  EXPECT_EQ(ui->GetValue().str(), "501");
  EXPECT_EQ(changed->count, 0);
}

// One round trip: a number is typed, the slider's text is compared, the slider is dragged and the
// resulting value is read. The drag is taken on the scale that the typed number selected, so the
// fields of a row belong together.
struct SliderCase {
  const char* parameter;
  const char* spinBox;
  // A double for integer parameters too; the test casts it for those spin boxes.
  double typed;
  const char* slider;
  const char* shown;  // slider after the spin box took the value
  int slide;          // then the user drags the slider there
  const char* value;  // and the value reads
};

// The rows cover straight and curved scales. For GIDownsamplingFactor 2.5 gives (2.5 - 1) * 10 =
// 15, and position 20 gives 20 / 10 + 1 = 3.0. The scale can depend on the typed number:
// MinPathDepth shows 8 one to one in 4..16 but 20 on a curve in 0..100, and for PhotonRadius
// position 50 means 4.2 after typing 2.5 but 10.5 after typing 20.
TEST_F(ParamUITest, SliderScalesOfTheParameters) {
  const SliderCase cases[] = {
      {"FinalNoOfPhotons", "IntSpinBox", 500, "IntSlider", "82 in 0..100", 50, "139"},
      {"MinPathDepth", "IntSpinBox", 20, "IntSlider", "38 in 0..100", 0, "2"},
      {"MinPathDepth", "IntSpinBox", 8, "IntSlider", "8 in 4..16", 12, "12"},
      {"PathDepth", "IntSpinBox", 100, "IntSlider", "83 in 0..100", 100, "128"},
      {"GIDownsamplingFactor", "FloatSpinBox", 2.5, "FloatSlider", "15 in 0..30", 20, "3.0"},
      {"GaussSize", "FloatSpinBox", 3, "FloatSlider", "30 in 10..50", 42, "4.2"},
      {"GaussSize", "FloatSpinBox", 8, "FloatSlider", "80 in 0..200", 120, "12.0"},
      {"PlainFloat", "FloatSpinBox", 2.5, "FloatSlider", "0 in 0..100", 30, "3.0"},
      {"PhotonRadius", "FloatSpinBox", 2.5, "FloatSlider", "31 in 0..100", 50, "4.2"},
      {"PhotonRadius", "FloatSpinBox", 20, "FloatSlider", "69 in 0..100", 50, "10.5"},
      {"GlossyThreshold", "TwoDecimalFloatSpinBox", 0.35, "TwoDecimalSlider", "35 in 0..100", 60, "0.60"},
      {"WavefrontCausticPhotonsRadius", "TwoDecimalFloatSpinBox", 1.0, "TwoDecimalSlider", "65 in 0..100", 30, "0.37"},
      {"RayOffset", "ThreeDecimalFloatSpinBox", 0.01, "ThreeDecimalSlider", "8 in 0..100", 50, "0.140"},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.typed));
    // A new widget for each row, because the scale chosen by one row would otherwise carry over
    // into the next.
    auto ui = Make(c.parameter);
    KORVidWidget* spin = Child<KORVidWidget>(ui.get(), c.spinBox);
    // The integer and decimal spin boxes are different classes, so the cast picks the matching
    // edit; a failed cast gives null and leads to the decimal branch.
    if (auto* intSpin = KORCast<KORVidCtlSpinBox>(spin))
      ASSERT_TRUE(intSpin->UserSpin(static_cast<int>(c.typed)));
    else
      ASSERT_TRUE(KORCast<KORVidCtlDoubleSpinBox>(spin)->UserSpin(c.typed));
    EXPECT_EQ(Slider(ui.get(), c.slider), c.shown);
    ASSERT_TRUE(Child<KORVidCtlSlider>(ui.get(), c.slider)->UserSlide(c.slide));
    EXPECT_EQ(ui->GetValue().str(), c.value);
  }
}

// One widget goes through all three steps, so the slider has to widen for 8 and narrow again for
// 4. Unlike a drag, a typed value may bring the narrow scale back.
TEST_F(ParamUITest, RangeSwitchingFollowsTheValueShown) {
  auto ui = Make("GaussSize");
  auto* spin = Child<KORVidCtlDoubleSpinBox>(ui.get(), "FloatSpinBox");
  const struct {
    double value;
    const char* slider;
  } steps[] = {{3, "30 in 10..50"}, {8, "80 in 0..200"}, {4, "40 in 10..50"}};
  for (const auto& step : steps) {
    ASSERT_TRUE(spin->UserSpin(step.value));
    EXPECT_EQ(Slider(ui.get(), "FloatSlider"), step.slider) << step.value;
  }
}

TEST_F(ParamUITest, MinPathDepthAtZeroShowsTheBottomPosition) {
  auto ui = Make("MinPathDepth");
  // Brings the slider onto the curved 0..100 scale first. The lowest position there stands for 2,
  // so 0 has no position of its own and must be held at the bottom.
  ui->SetValue("30", false, true);
  ui->SetValue("0", false, true);
  EXPECT_EQ(Slider(ui.get(), "IntSlider"), "0 in 0..100");
}

// The value before the edit, the number typed, the power of two it ends on and how many static
// change events that takes.
struct PowerCase {
  const char* old;
  int typed;
  const char* value;
  int staticChanges;
};

// A number that is no power of two goes on to the next one in the direction of the edit: from 4,
// typing 5 or 6 gives 8 and typing 3 gives 2. The static column raises two events when the typed
// number has to be corrected and one when it already fits; the dynamic column raises one in both
// cases.
TEST_F(ParamUITest, PowerOfTwoSpinBoxesKeepToPowersOfTwo) {
  const PowerCase cases[] = {
      {"4", 5, "8", 2}, {"4", 3, "2", 2}, {"4", 6, "8", 2}, {"4", 8, "8", 1}, {"1", 2, "2", 1},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(std::string(c.old) + " then " + std::to_string(c.typed));
    auto ui = Make("ShadowMapSize");
    // Both columns start from the same old value, since the direction of the correction depends on
    // it. This is done before the counters are attached.
    ui->SetValue(c.old, false, true);
    ui->SetDynValue(c.old, false, true);
    auto changed = CountEvents(ui.get(), UI::ValueChanged());
    auto dynChanged = CountEvents(ui.get(), UI::DynValueChanged());
    auto* spin = Child<KORVidCtlSpinBox>(ui.get(), "PowerIntSpinBox");
    auto* dynSpin = Child<KORVidCtlSpinBox>(ui.get(), "DynPowerIntSpinBox");
    ASSERT_TRUE(spin->UserSpin(c.typed));
    ASSERT_TRUE(dynSpin->UserSpin(c.typed));
    EXPECT_EQ(ui->GetValue().str(), c.value);
    EXPECT_EQ(ui->GetDynValue().str(), c.value);
    EXPECT_EQ(std::to_string(spin->GetValue()), c.value);
    EXPECT_EQ(std::to_string(dynSpin->GetValue()), c.value);
    EXPECT_EQ(changed->count, c.staticChanges);
    EXPECT_EQ(dynChanged->count, 1);
    // The slider holds the exponent of the corrected number and not of the typed one: typing 5
    // gives 8 and so position 3.
    EXPECT_EQ(Child<KORVidCtlSlider>(ui.get(), "PowerIntSlider")->GetValue(),
              VisQualitySliderScale::Log2(std::stoi(c.value)));
  }
}

// A position is the exponent: 5 gives 32 and 10 gives 1024. The dynamic slider also updates its
// spin box and raises one event.
TEST_F(ParamUITest, PowerOfTwoSlidersMoveByExponents) {
  auto ui = Make("ShadowMapSize");
  auto dynChanged = CountEvents(ui.get(), UI::DynValueChanged());
  ASSERT_TRUE(Child<KORVidCtlSlider>(ui.get(), "DynPowerIntSlider")->UserSlide(5));
  EXPECT_EQ(ui->GetDynValue().str(), "32");
  EXPECT_EQ(dynChanged->count, 1);
  EXPECT_EQ(Child<KORVidCtlSpinBox>(ui.get(), "DynPowerIntSpinBox")->GetValue(), 32);
  ASSERT_TRUE(Child<KORVidCtlSlider>(ui.get(), "PowerIntSlider")->UserSlide(10));
  EXPECT_EQ(ui->GetValue().str(), "1024");

  // Past the soft range the slider takes the full range, from log2 of the minimum.
  ASSERT_TRUE(Child<KORVidCtlSpinBox>(ui.get(), "PowerIntSpinBox")->UserSpin(8192));
  EXPECT_EQ(Slider(ui.get(), "PowerIntSlider"), "13 in 0..13");
  ASSERT_TRUE(Child<KORVidCtlSlider>(ui.get(), "PowerIntSlider")->UserSlide(0));
  EXPECT_EQ(ui->GetValue().str(), "1");
}

TEST_F(ParamUITest, PowerOfTwoValuesStayWithinTheIntRange) {
  // 1073741824, the largest power of two an int can hold; doubling it would overflow.
  constexpr int kLargest = 1 << 30;
  auto ui = Make("LargePowerInt");
  ui->SetValue(std::to_string(kLargest), false, true);
  // The spin box keeps typed values in its range, a property write does not: an arrow step up
  // from the largest power of two, and a value whose next power lies past the int range, both
  // stay on the largest one.
  for (int written : {kLargest + 1, std::numeric_limits<int>::max()}) {
    // The write counts as accepted although the value is put back; the spin box must be put back
    // too, or it would go on showing the written number.
    ASSERT_TRUE(WriteProperty(ui.get(), "PowerIntValue", written));
    EXPECT_EQ(ui->GetValue().str(), std::to_string(kLargest)) << written;
    EXPECT_EQ(Child<KORVidCtlSpinBox>(ui.get(), "PowerIntSpinBox")->GetValue(), kLargest) << written;
  }
  // The exponent of the largest power is also the slider's highest position.
  EXPECT_EQ(Slider(ui.get(), "PowerIntSlider"), "30 in 0..30");
}

// Three ways to pass something that is no finite number: NaN through the property, a text that the
// property refuses, and infinity straight into the setter. The value set at the start must outlast
// all of them.
TEST_F(ParamUITest, DecimalSettersIgnoreValuesThatAreNoNumbers) {
  auto ui = Make("PlainFloat");
  ui->SetValue("1.0", false, false);
  WriteProperty(ui.get(), "FloatValue", std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(WriteProperty(ui.get(), "FloatValue", "abc"));
  ui->SetFloatValue(std::numeric_limits<double>::infinity());
  EXPECT_EQ(ui->GetValue().str(), "1.0");
}

// ---------------------------------------------------------------------------------------------
// Links between the columns

TEST_F(ParamUITest, FollowStaticDisabledShowsTheStaticValueWithoutChangingTheDynamicOne) {
  // The dynamic column starts on 1 so that the static 3 can be told from it: the dynamic spin box
  // goes to 3, while the stored dynamic value stays 1 and raises no event.
  auto ui = Make("LinkFollowDisabled");
  ui->SetDynValue("1", false, false);
  auto dynChanged = CountEvents(ui.get(), UI::DynValueChanged());
  ui->SetValue("3", true, false);
  auto* dynSpin = Child<KORVidCtlSpinBox>(ui.get(), "DynIntSpinBox");
  EXPECT_EQ(dynSpin->GetValue(), 3);
  EXPECT_EQ(ui->GetDynValue().str(), "1");
  EXPECT_EQ(dynChanged->count, 0);
  EXPECT_FALSE(ui->GetIsDynEnabled());
  EXPECT_FALSE(dynSpin->GetEnableFlag());

  // The dynamic value is still stored, but the controls keep the linked one.
  ui->SetDynValue("5", true, false);
  EXPECT_EQ(ui->GetDynValue().str(), "5");
  // Storing 5 is a real change of the dynamic value, so it is announced although the spin box goes
  // on showing 3.
  EXPECT_EQ(dynChanged->count, 1);
  EXPECT_EQ(dynSpin->GetValue(), 3);
}

// Unchecking the static box makes the dynamic one show false and locks it, yet the stored dynamic
// value stays true. That is why checking the static box again can bring the dynamic box back to
// true, and why no dynamic event is raised on the way.
TEST_F(ParamUITest, EnabledIfStaticTrueFollowsTheCheckBox) {
  auto ui = Make("LinkEnabledIfTrue");
  auto dynChanged = CountEvents(ui.get(), UI::DynValueChanged());
  auto* box = Child<KORVidCtlCheckBox>(ui.get(), "BoolCheckBox");
  auto* dynBox = DynCheckBox(ui.get());
  ASSERT_TRUE(box->UserCheck(false));
  EXPECT_FALSE(ui->GetIsDynEnabled());
  EXPECT_FALSE(dynBox->GetEnableFlag());
  EXPECT_FALSE(dynBox->GetCheckState());
  EXPECT_EQ(ui->GetDynValue().str(), "true");
  ASSERT_TRUE(box->UserCheck(true));
  EXPECT_TRUE(ui->GetIsDynEnabled());
  EXPECT_TRUE(dynBox->GetEnableFlag());
  EXPECT_TRUE(dynBox->GetCheckState());
  EXPECT_EQ(dynChanged->count, 0);
}

TEST_F(ParamUITest, LinkModesDecideWhetherTheDynamicColumnShows) {
  // The columns give the dynamic box's state while the static value is true and after it turns
  // false. The hidden link keeps the box out of sight in both, yet enabled while the value is
  // true.
  const struct {
    const char* parameter;
    bool visibleWhenTrue, visibleWhenFalse, enabledWhenTrue;
  } cases[] = {
      {"SwitchOn", true, true, true},
      {"LinkFollowHidden", false, false, true},
      {"LinkVisibleIfTrue", true, false, true},
      {"LinkEnabledIfTrue", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    auto ui = Make(c.parameter);
    auto* dynBox = DynCheckBox(ui.get());
    // No click is needed for the first two checks, since a boolean starts out true.
    EXPECT_EQ(dynBox->GetVisibleFlag(), c.visibleWhenTrue);
    EXPECT_EQ(dynBox->GetEnableFlag(), c.enabledWhenTrue);
    ASSERT_TRUE(Child<KORVidCtlCheckBox>(ui.get(), "BoolCheckBox")->UserCheck(false));
    EXPECT_EQ(dynBox->GetVisibleFlag(), c.visibleWhenFalse);
  }
}

// The second argument of UpdateState says whether the preset is linked. The lock must go again
// with the next call that passes false.
TEST_F(ParamUITest, ALinkedPresetDisablesTheDynamicColumn) {
  auto ui = Make("IntPlain", VisQuality::DynamicMode);
  ui->UpdateState(VisQuality::DynamicMode, true);
  EXPECT_FALSE(ui->GetIsDynEnabled());
  EXPECT_FALSE(Child<KORVidCtlSpinBox>(ui.get(), "DynIntSpinBox")->GetEnableFlag());
  ui->UpdateState(VisQuality::DynamicMode, false);
  EXPECT_TRUE(ui->GetIsDynEnabled());
}

// Only a flag whose value changed reaches the controls: a group refresh passes over every
// parameter, most of which show what they showed.
TEST_F(ParamUITest, ARefreshAnnouncesOnlyTheFlagsThatChanged) {
  // Declared before the widget, so it is destroyed after it and can still take what the widget
  // announces while it goes.
  PropertyLog log;
  auto ui = Make("IntPlain");
  // The first refresh settles the flags for the mode. The log starts after it, so that only the
  // repeated refresh with the same arguments is recorded, and that one must announce none of the
  // six flags.
  ui->UpdateState(VisQuality::StaticMode, false);
  log.Listen(ui.get());
  ui->UpdateState(VisQuality::StaticMode, false);
  for (const char* flag : {"IsEnabled", "IsDisabled", "IsDynEnabled", "IsDynDisabled", "IsVisible", "IsDynVisible"})
    EXPECT_FALSE(log.Has(flag)) << flag;

  VisQualityRepository::SetOverrideParameters({"IntPlain"}, VisQuality::StaticMode);
  VisQualityData overrides;
  overrides.SetValue("IntPlain", "7");
  VisQualityRepository::SetOverrideData(VisQuality::StaticMode, overrides);
  // Now the override gives the flags a reason to change. It locks the spin boxes of both columns
  // and puts its 7 into the static one.
  ui->UpdateState(VisQuality::StaticMode, false);
  EXPECT_TRUE(log.Has("IsEnabled"));
  EXPECT_FALSE(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetEnableFlag());
  EXPECT_FALSE(Child<KORVidCtlSpinBox>(ui.get(), "DynIntSpinBox")->GetEnableFlag());
  EXPECT_EQ(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetValue(), 7);
}

// The mode takes the dynamic spin box and slider out of sight and leaves the static column alone;
// switching it off brings the spin box back.
TEST_F(ParamUITest, DynamicHideModeHidesTheDynamicControls) {
  auto ui = Make("IntPlain");
  ui->SetDynamicHideMode(true);
  EXPECT_FALSE(Child<KORVidCtlSpinBox>(ui.get(), "DynIntSpinBox")->GetVisibleFlag());
  EXPECT_FALSE(Child<KORVidCtlSlider>(ui.get(), "DynIntSlider")->GetVisibleFlag());
  EXPECT_TRUE(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetVisibleFlag());
  ui->SetDynamicHideMode(false);
  EXPECT_TRUE(Child<KORVidCtlSpinBox>(ui.get(), "DynIntSpinBox")->GetVisibleFlag());
}

// ---------------------------------------------------------------------------------------------
// Overrides, settings and events

class OverrideTest : public ParamUITest {
 protected:
  // The base runs first, since it loads the catalogue and opens the empty repository that the
  // override is then written to. The different values, 7 for StaticMode and 9 for VRMode, show
  // which mode's override a widget took up. The name is listed under StaticMode alone, and the
  // VRMode widget is still expected to show it as overridden.
  void SetUp() override {
    ParamUITest::SetUp();
    VisQualityRepository::SetOverrideParameters({"Overridden"}, VisQuality::StaticMode);
    VisQualityData staticData, vrData;
    staticData.SetValue("Overridden", "7");
    vrData.SetValue("Overridden", "9");
    VisQualityRepository::SetOverrideData(VisQuality::StaticMode, staticData);
    VisQualityRepository::SetOverrideData(VisQuality::VRMode, vrData);
  }
};

// Taking up an override is not a user's edit, so neither OverrideSet nor ValueChanged goes out,
// although value, lock and spin box all change. The earlier value 2 makes the change to 7 visible.
TEST_F(OverrideTest, AStaticOverrideIsWrittenToTheStaticValueAndLocksIt) {
  auto ui = Make("Overridden");
  ui->SetValue("2", false, false);
  auto set = CountEvents(ui.get(), UI::OverrideSet());
  auto changed = CountEvents(ui.get(), UI::ValueChanged());
  ui->UpdateState(VisQuality::StaticMode, false);
  EXPECT_EQ(ui->GetValue().str(), "7");
  EXPECT_TRUE(ui->GetOverride());
  EXPECT_FALSE(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetEnableFlag());
  EXPECT_EQ(Child<KORVidCtlSpinBox>(ui.get(), "IntSpinBox")->GetValue(), 7);
  EXPECT_EQ(set->count + changed->count, 0);

  // While the override stands, a set value is dropped even when notification is asked for.
  ui->SetValue("3", true, false);
  EXPECT_EQ(ui->GetValue().str(), "7");
  // Emptying the list of names is enough to end the override; its stored 7 may stay in the
  // repository. The widget is unlocked after the next UpdateState.
  VisQualityRepository::SetOverrideParameters({}, VisQuality::StaticMode);
  ui->UpdateState(VisQuality::StaticMode, false);
  EXPECT_FALSE(ui->GetOverride());
  ui->SetValue("3", true, false);
  EXPECT_EQ(ui->GetValue().str(), "3");
}

// In VRMode the override goes to the other column: the static value stays at 2, the dynamic one
// becomes 9 and is locked.
TEST_F(OverrideTest, AVirtualRealityOverrideIsWrittenToTheDynamicValue) {
  auto ui = Make("Overridden", VisQuality::VRMode);
  ui->SetValue("2", false, false);
  ui->UpdateState(VisQuality::VRMode, false);
  EXPECT_EQ(ui->GetValue().str(), "2");
  EXPECT_EQ(ui->GetDynValue().str(), "9");
  EXPECT_TRUE(ui->GetOverride());
  EXPECT_FALSE(ui->GetIsDynEnabled());
}

// Setting the flag a second time changes nothing and raises nothing. Writing the property
// announces the removal, and the last call changes the flag with notification off, so the count of
// set events stays at 1.
TEST_F(ParamUITest, OverrideEventsGoOutOncePerChange) {
  auto ui = Make("IntPlain");
  auto set = CountEvents(ui.get(), UI::OverrideSet());
  auto removed = CountEvents(ui.get(), UI::OverrideRemoved());
  ui->SetOverride(true, true);
  ui->SetOverride(true, true);
  EXPECT_EQ(set->count, 1);
  EXPECT_TRUE(WriteProperty(ui.get(), "Override", false));
  EXPECT_EQ(removed->count, 1);
  ui->SetOverride(true, false);
  EXPECT_EQ(set->count, 1);
}

TEST_F(ParamUITest, SettingsDisableAndHideEachColumnForItsModes) {
  auto ui = Make("Restricted");
  // Set beforehand so that its loss can be seen when the parameter is disabled.
  ui->SetOverride(true, false);
  auto removed = CountEvents(ui.get(), UI::OverrideRemoved());
  auto changed = CountEvents(ui.get(), UI::ValueChanged());
  // Neither of these modes restricts this parameter, so override and visibility must come through
  // both calls unchanged.
  for (auto mode : {VisQuality::NoMode, VisQuality::GIBatchMode}) {
    ui->UpdateDisabled(mode);
    ui->UpdateHidden(mode);
  }
  EXPECT_TRUE(ui->GetOverride());
  EXPECT_TRUE(ui->GetIsVisible());

  // Disabling the static column drops the override and puts the value on 4, all without events.
  // UpdateState afterwards hides the column with its label, while the dynamic column stays
  // enabled.
  ui->UpdateDisabled(VisQuality::StaticMode);
  EXPECT_FALSE(ui->GetOverride());
  EXPECT_EQ(ui->GetValue().str(), "4");
  EXPECT_EQ(removed->count + changed->count, 0);
  ui->UpdateState(VisQuality::StaticMode, false);
  EXPECT_TRUE(ui->GetIsDisabled());
  EXPECT_FALSE(ui->GetIsVisible());
  EXPECT_FALSE(Child<KORVidGPLabel>(ui.get(), "UILabel")->GetVisibleFlag());
  EXPECT_TRUE(ui->GetIsDynEnabled());

  // DynamicMode does the same to the dynamic column, with the value 6. From then on a set value is
  // dropped, so 8 does not arrive.
  ui->UpdateState(VisQuality::DynamicMode, false);
  EXPECT_EQ(ui->GetDynValue().str(), "6");
  EXPECT_TRUE(ui->GetIsDynDisabled());
  EXPECT_FALSE(ui->GetIsDynVisible());
  ui->SetDynValue("8", false, false);
  EXPECT_EQ(ui->GetDynValue().str(), "6");

  // Disabled in both columns, it takes no override.
  auto set = CountEvents(ui.get(), UI::OverrideSet());
  ui->SetOverride(true, true);
  EXPECT_FALSE(ui->GetOverride());
  EXPECT_EQ(set->count, 0);
}

// The dependent has a condition on each source. Typing 5 meets the number's condition, but an
// integer edit is not passed on, so the dependent stays visible. Unchecking the box is passed on,
// and then the dependent is both disabled and hidden.
TEST_F(ParamUITest, OnlyBooleanAndEnumerationEditsReachTheDependents) {
  auto source = Make("SwitchOn");
  auto number = Make("IntPlain");
  auto dependent = Make("PlainFloat");
  dependent->AddCondition({{source.get(), "false"}}, 1);
  dependent->AddCondition({{number.get(), "5"}}, 0);
  source->AddDependent(dependent.get());
  number->AddDependent(dependent.get());

  ASSERT_TRUE(Child<KORVidCtlSpinBox>(number.get(), "IntSpinBox")->UserSpin(5));
  EXPECT_TRUE(dependent->GetIsVisible());
  ASSERT_TRUE(Child<KORVidCtlCheckBox>(source.get(), "BoolCheckBox")->UserCheck(false));
  EXPECT_FALSE(Child<KORVidCtlDoubleSpinBox>(dependent.get(), "FloatSpinBox")->GetEnableFlag());
  EXPECT_FALSE(dependent->GetIsVisible());
}

// Three cases for both columns or one: a change without the flag is silent, a change with it
// raises one event, and setting the same 6 again raises none even with the flag. The event names
// the widget itself as sender.
TEST_F(ParamUITest, EventsFollowTheNotifyFlag) {
  auto ui = Make("IntPlain");
  auto changed = CountEvents(ui.get(), UI::ValueChanged());
  auto dynChanged = CountEvents(ui.get(), UI::DynValueChanged());
  ui->SetValue("5", false, false);
  ui->SetDynValue("5", false, false);
  EXPECT_EQ(changed->count + dynChanged->count, 0);
  ui->SetValue("6", true, false);
  ui->SetDynValue("6", true, false);
  ui->SetValue("6", true, false);
  EXPECT_EQ(changed->count, 1);
  EXPECT_EQ(dynChanged->count, 1);
  EXPECT_EQ(changed->lastSender, ui.get());
}

// ---------------------------------------------------------------------------------------------
// Failure reports

// A widget whose class cannot give an introspection adapter: the lookup runs and finds none.
class AdapterlessParamUI : public VisNewQualityParamUI {
 public:
  AdapterlessParamUI() : VisNewQualityParamUI("IntPlain", VisQuality::StaticMode) {}
  // The base call is kept so that its lookup still runs; its result is dropped and null is
  // returned in its place.
  KORSYPIntrospectableAdapter* GetIntrospectableAdapter() override {
    VisNewQualityParamUI::GetIntrospectableAdapter();
    return nullptr;
  }
};

// The value is stored although it cannot be announced. The whole test is allowed one report, even
// though the adapter is asked for once directly and again by the setter.
TEST_F(ParamUITest, AnnouncingWithoutAnAdapterIsReportedAndTheValueStays) {
  KORCapturingFailureSink sink;
  auto* ui = new AdapterlessParamUI;
  EXPECT_EQ(ui->GetIntrospectableAdapter(), nullptr);  // as a template binding would ask
  ui->SetValue("5", false, false);
  EXPECT_EQ(ui->GetValue().str(), "5");
  EXPECT_EQ(sink.Count("Bad Introspectable implementation!"), 1);
  // The widget was made with new and has no owning pointer, so the test ends it by hand: the
  // request comes first and Perform carries it out. The checks above do not stop the test when
  // they fail, so this point is still reached.
  ui->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}
}  // namespace
