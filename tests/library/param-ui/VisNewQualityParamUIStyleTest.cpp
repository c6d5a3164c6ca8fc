/*
 * Checks the fixed tables behind VisNewQualityParamUI: which named widgets its control templates
 * hold and what they are bound to, which properties, events and handlers the class registers, and
 * which catalogue keys need English text. The first test drives one widget per row of kKinds
 * through visibility, enabling, value and slider steps, undoing each state before the next because
 * the steps share that widget. The other two use no fixture; they read the dictionary and the
 * default catalogue directly. Widget state is compared as property text, so the same code serves
 * every control class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ParamUITestSupport.h"
#include "kor/KORDictionary.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidGPLabel.h"
#include "visquality/VisQualitySettings.h"

namespace {
using UI = VisNewQualityParamUI;

struct KindCase {
  const char* parameter;  // of the fixture catalogue, one per control template
  // Null for the label-only kind; the three fields after it are then null too, and the test stops
  // before the value checks.
  const char* valueWidget;
  const char* valueClass;
  const char* valueProperty;  // the control's bound property
  const char* ownerProperty;  // the widget's property it shows
  const char* slider;         // null for kinds without one
  const char* value;          // a value loaded into both columns
  // Must read back as something other than the loaded value, or no change event would follow.
  // ShadowMapSize loads 16 and slides to 6, which gives 2^6 = 64.
  int slide;
};

const KindCase kKinds[] = {
    {"SwitchOn", "BoolCheckBox", "KORVidCtlCheckBox", "CheckState", "BoolValue", nullptr, "false", 0},
    {"IntPlain", "IntSpinBox", "KORVidCtlSpinBox", "Value", "IntValue", "IntSlider", "7", 60},
    {"ShadowMapSize", "PowerIntSpinBox", "KORVidCtlSpinBox", "Value", "PowerIntValue", "PowerIntSlider", "16", 6},
    {"PlainFloat", "FloatSpinBox", "KORVidCtlDoubleSpinBox", "Value", "FloatValue", "FloatSlider", "2.5", 60},
    {"GlossyThreshold", "TwoDecimalFloatSpinBox", "KORVidCtlDoubleSpinBox", "Value", "TwoDecimalFloatValue",
     "TwoDecimalSlider", "0.25", 60},
    {"RayOffset", "ThreeDecimalFloatSpinBox", "KORVidCtlDoubleSpinBox", "Value", "ThreeDecimalFloatValue",
     "ThreeDecimalSlider", "0.125", 60},
    {"GroundReflMode", "EnumCombo", "KORVidCtlSimpleCombo", "SelectedIndex", "EnumValue", nullptr, "b", 0},
    {"InfoLabel", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

// Naming rule of the templates: the dynamic twin of "IntSlider" is "DynIntSlider".
std::string Dyn(const char* iName) { return std::string("Dyn") + iName; }

// Reads through the generic property text, so flags come back as "true" or "false" and numbers as
// their printed form, whatever the control's class.
std::string ControlProperty(const UI* iUI, const std::string& iWidget, const char* iProperty) {
  return PropertyText(KORCast<KORVidWidget>(iUI->TryRetrieveSypNamedObject(iWidget.c_str())), iProperty);
}

// Each control template holds exactly its named widgets, of the right classes, bound and
// connected to the widget's properties and handlers.
TEST_F(ParamUITest, EachControlTemplateHoldsItsWidgetsBindingsAndConnections) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.parameter);
    auto ui = Make(c.parameter);
    ASSERT_TRUE(ui);

    std::set<std::string> expected{"UILabel", "WarningBtn"};
    // The boolean template does have a dynamic check box, but it carries no name, so it cannot be
    // looked up here and is left out of the expected names.
    const bool hasDynWidget = c.valueWidget && std::string(c.valueWidget) != "BoolCheckBox";
    if (c.valueWidget) expected.insert(c.valueWidget);
    if (hasDynWidget) expected.insert(Dyn(c.valueWidget));
    if (c.slider) expected.insert({c.slider, Dyn(c.slider)});
    const auto names = ui->GetSypNamedObjectNames();
    // Compared as whole sets: a widget added to a template without a row entry here fails just as
    // a missing one does, while the order of the names is free.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_TRUE(Child<KORVidGPLabel>(ui.get(), "UILabel"));
    EXPECT_TRUE(Child<KORVidCtlButton>(ui.get(), "WarningBtn"));
    EXPECT_FALSE(Child<KORVidCtlButton>(ui.get(), "WarningBtn")->GetVisibleFlag());
    // The key is built from the parameter name, so "IntPlain" reads "IntPlainLabel". The expected
    // text comes from the same catalogue call and does not depend on the wording.
    const KORUnicodeString labelKey = std::string(c.parameter) + "Label";
    EXPECT_EQ(Child<KORVidGPLabel>(ui.get(), "UILabel")->GetText(),
              KORMsgCatalog::BuildResourceMessage(ui.get(), labelKey, labelKey));
    // States: every widget of a column, label and slider included, follows that column's state
    // properties and not the other column's.
    std::vector<std::string> staticWidgets{"UILabel"}, dynWidgets;
    if (c.valueWidget) staticWidgets.push_back(c.valueWidget);
    if (hasDynWidget) dynWidgets.push_back(Dyn(c.valueWidget));
    if (c.slider) {
      staticWidgets.push_back(c.slider);
      dynWidgets.push_back(Dyn(c.slider));
    }
    // For kinds without a named dynamic widget dynWidgets is empty, and the iDyn expectation then
    // checks nothing.
    const auto expectColumns = [&](const char* iState, const char* iStatic, const char* iDyn) {
      for (const std::string& name : staticWidgets) EXPECT_EQ(ControlProperty(ui.get(), name, iState), iStatic) << name;
      for (const std::string& name : dynWidgets) EXPECT_EQ(ControlProperty(ui.get(), name, iState), iDyn) << name;
    };
    expectColumns("Enabled", "true", "true");
    expectColumns("Visible", "true", "true");
    // Hide mode touches the dynamic column alone, and switching it off must bring the column back
    // before the condition steps below.
    ui->SetDynamicHideMode(true);
    expectColumns("Visible", "true", "false");
    ui->SetDynamicHideMode(false);
    // A hiding condition holding on both values hides the static column and disables the dynamic one.
    auto source = Make("SwitchOn");
    // The source is never edited and a boolean starts true in both columns, so the condition
    // "true" holds for both. Conditions take effect in UpdateConditions, which is why it follows
    // both the adding and the clearing.
    ui->AddCondition({{source.get(), "true"}}, 0);
    ui->UpdateConditions();
    expectColumns("Visible", "false", "true");
    expectColumns("Enabled", "true", "false");
    // Clearing also lets go of the raw pointer to source, which is declared after ui and therefore
    // destroyed before it.
    ui->ClearConditions();
    ui->UpdateConditions();
    expectColumns("Visible", "true", "true");
    // An override disables both columns. It has to be lifted again here, since a locked widget
    // would refuse the values loaded further down.
    ui->SetOverride(true, false);
    expectColumns("Enabled", "false", "false");
    ui->SetOverride(false, false);

    if (!c.valueWidget) continue;

    for (const std::string& name : {std::string(c.valueWidget), Dyn(c.valueWidget)}) {
      if (name != c.valueWidget && !hasDynWidget) continue;
      auto* widget = KORCast<KORVidWidget>(ui->TryRetrieveSypNamedObject(name.c_str()));
      ASSERT_TRUE(widget) << name;
      // Compares the name of the object's own class, so a widget of a derived class would fail
      // although the cast above accepts it.
      EXPECT_STREQ(widget->GetMetaObject()->GetName(), c.valueClass) << name;
    }
    // Values: static widget to the kind's property, its twin to the Dyn one.
    ui->SetValue(c.value, false, false);
    EXPECT_EQ(ui->GetValue().str(), c.value);
    // Compares two property texts instead of using c.value, because the two can differ: for the
    // enumeration the value is "b" while the combo and EnumValue hold an index.
    EXPECT_EQ(ControlProperty(ui.get(), c.valueWidget, c.valueProperty), PropertyText(ui.get(), c.ownerProperty));
    if (hasDynWidget) {
      ui->SetDynValue(c.value, false, false);
      EXPECT_EQ(ControlProperty(ui.get(), Dyn(c.valueWidget), c.valueProperty),
                PropertyText(ui.get(), (std::string("Dyn") + c.ownerProperty).c_str()));
    }
    // Sliders: positions 0 to 100 unless the widget sets them, value change to the handler.
    if (c.slider) {
      for (const std::string& name : {std::string(c.slider), Dyn(c.slider)}) {
        auto* slider = KORCast<KORVidCtlSlider>(ui->TryRetrieveSypNamedObject(name.c_str()));
        ASSERT_TRUE(slider) << name;
        const bool isDyn = name != c.slider;
        // Listens only to the event of the slider's own column, so a slider wired to the other
        // column's handler would leave the count at 0. The loads above were not forced, so
        // IntPlain's slider still spans 0 to 100 and position 60 is within reach.
        auto events = CountEvents(ui.get(), isDyn ? UI::DynValueChanged() : UI::ValueChanged());
        ASSERT_TRUE(slider->UserSlide(c.slide)) << name;
        EXPECT_EQ(events->count, 1) << name;
      }
    }
  }
}

// Compares vectors, so the order of registration is checked along with the names. An entry added
// to the class has to be added here at the same place.
TEST(VisNewQualityParamUIIntrospection, TableListsPropertiesEventsAndHandlersInOrder) {
  const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder("VisNewQualityParamUI");
  ASSERT_TRUE(builder);
  EXPECT_TRUE(KORDictionary::Find("VisNewQualityParamUISYPMetaClassBuilder"));
  EXPECT_EQ(builder->GetBaseClassName(), "KORVidCtl");

  std::vector<std::string> properties, readOnly, events, handlers;
  for (const auto& entry : builder->GetOwnProperties()) {
    properties.push_back(entry.name);
    // An entry without a setter counts as read-only.
    if (!entry.setter) readOnly.push_back(entry.name);
  }
  for (const auto& entry : builder->GetOwnEvents()) events.push_back(entry.name);
  for (const auto& entry : builder->GetOwnHandlers()) handlers.push_back(entry.name);
  // The names are looked up as text, so they must match the registered spelling exactly,
  // "GoupMerge" included.
  EXPECT_EQ(properties, (std::vector<std::string>{"LabelName",
                                                  "ControlName",
                                                  "FloatValue",
                                                  "DynFloatValue",
                                                  "TwoDecimalFloatValue",
                                                  "DynTwoDecimalFloatValue",
                                                  "ThreeDecimalFloatValue",
                                                  "DynThreeDecimalFloatValue",
                                                  "IsEnabled",
                                                  "IsDynEnabled",
                                                  "IsDisabled",
                                                  "IsDynDisabled",
                                                  "IsVisible",
                                                  "IsDynVisible",
                                                  "GoupMerge",
                                                  "Override",
                                                  "EnumValue",
                                                  "DynEnumValue",
                                                  "IntValue",
                                                  "DynIntValue",
                                                  "PowerIntValue",
                                                  "DynPowerIntValue",
                                                  "BoolValue",
                                                  "DynBoolValue"}));
  // Of the state flags only Override can be written through the table. The enabled and visible
  // flags are results the widget works out itself.
  EXPECT_EQ(readOnly, (std::vector<std::string>{"LabelName", "ControlName", "IsEnabled", "IsDynEnabled", "IsDisabled",
                                                "IsDynDisabled", "IsVisible", "IsDynVisible", "GoupMerge"}));
  EXPECT_EQ(events, (std::vector<std::string>{"DynValueChanged", "ValueChanged", "OverrideSet", "OverrideRemoved"}));
  // Five slider kinds with a static and a dynamic handler each. Spin boxes, check boxes and combos
  // have none, as they write through their bound properties.
  EXPECT_EQ(handlers,
            (std::vector<std::string>{"IntSliderValueChg", "DynIntSliderValueChg", "PowerIntSliderValueChg",
                                      "DynPowerIntSliderValueChg", "FloatSliderValueChg", "DynFloatSliderValueChg",
                                      "TwoDecimalSliderValueChg", "DynTwoDecimalSliderValueChg",
                                      "ThreeDecimalSliderValueChg", "DynThreeDecimalSliderValueChg"}));
  EXPECT_EQ(UI::ValueChanged()->GetPropagation(), 2);
  EXPECT_EQ(UI::ValueChanged()->GetOwnerClass(), UI::ClassMetaObject());
  // Repeated calls must return the same event object, not an equal copy.
  EXPECT_EQ(UI::ValueChanged(), UI::ValueChanged());

  // The builder passes no parameter, so the instance has an empty parameter name.
  KORBaseUnknown* instance = builder->CreateInstance();
  auto* ui = KORCast<UI>(instance);
  ASSERT_TRUE(ui);
  EXPECT_TRUE(ui->GetParamName().IsEmpty());
  // The direct C++ base differs from the base the builder names above, KORVidCtl.
  EXPECT_STREQ(UI::ClassMetaObject()->GetBase()->GetName(), "VisQualityItemUI");
  EXPECT_STREQ(UI::ClassMetaObject()->GetFrameworkName(), "VisualizationCommandsUI");
  // The instance is not held by a smart pointer. It is released by a request, which the Perform
  // call then carries out.
  ui->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}

// Every key the class reads, for every parameter of the default catalogue, has English text;
// the template shows the label texts.
TEST(VisNewQualityParamUICatalog, EveryKeyReadHasAnEnglishText) {
  // The catalogue must be loaded before the parameter lists are read from it below.
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath()));
  VisQualityRepository::Open(":memory:");
  // Gaps are collected and compared once at the end, so a failure names all of them.
  std::vector<std::string> missing;
  const auto require = [&missing](const KORUnicodeString& iKey) {
    KORUnicodeString text;
    // A key that exists with an empty text counts as missing.
    if (!KORMsgCatalog::FindMessage("VisNewQualityParamUI", iKey, text) || text.IsEmpty())
      missing.push_back(iKey.str());
  };
  for (const char* key :
       {"WarningBtnGPU.Tooltip", "WarningBtnHQAO.Tooltip", "WarningBtnNoEffect.Tooltip",
        "WarningBtnStaticShadow.Tooltip", "WarningMsgLODNoEffect.Tooltip", "WarningBtnRTLumora.Tooltip"})
    require(key);
  std::set<std::string> seen;
  // The cast relies on the modes from StaticMode to GIBatchMode having consecutive values.
  for (int m = VisQuality::StaticMode; m <= VisQuality::GIBatchMode; ++m) {
    const auto mode = static_cast<VisQuality::RenderMode>(m);
    const KORListValKORUnicodeString list = VisQualitySettings::GetParamList(mode);
    for (const KORUnicodeString& name : list.Values()) {
      // Groups are sorted out before the insert, so a name that is a group in one mode is not
      // marked as seen and is still checked in a mode where it has a control. Other names are
      // checked once, however many modes list them.
      if (VisQualitySettings::GetParamType(name, mode) == VisQuality::Group || !seen.insert(name.str()).second)
        continue;
      // For AllowSSAO the two keys are "AllowSSAOControl.Tooltip" and "AllowSSAOLabel".
      require(name + "Control" + ".Tooltip");
      require(name + "Label");
    }
  }
  // Guards against an empty pass: with no parameters listed, nothing would be missing either.
  EXPECT_GT(seen.size(), 10u);
  EXPECT_EQ(missing, std::vector<std::string>{});

  // Follows one parameter from the catalogue to the screen, so that the texts are shown to be used
  // and not merely present.
  ParamUIPtr ui(UI::Create("AllowSSAO", VisQuality::StaticMode, "Default"));
  EXPECT_EQ(KORCast<KORVidGPLabel>(ui->TryRetrieveSypNamedObject("UILabel"))->GetText().str(), "Ambient occlusion");
  KORUnicodeString tooltip;
  KORMsgCatalog::FindMessage("VisNewQualityParamUI", "AllowSSAOControl.Tooltip", tooltip);
  EXPECT_EQ(ui->GetShortHelp(), tooltip);
}
}  // namespace
