// The three style files against what the widgets require of them (named children, classes,
// bindings, connections) and the message catalogs against every key the widgets read.
#include <fstream>
#include <regex>
#include <sstream>

#include "OldEditorTestSupport.h"
#include "kor/KORResourcePath.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidGPLabel.h"
#include "visquality/VisQualitySettings.h"

namespace {
// Builds parameters, groups and frames in each of the two styles and looks up their named
// children, to prove that the templates supply the widgets, bindings and handlers the code relies
// on. The suite's string parameter is the style name passed to the factories, and it also decides
// which extra children are expected. A separate test without the fixture loads the default catalog
// and checks that the message keys built from parameter names, listed here or found in the style
// files have text.
class OldEditorTemplates : public OldEditorTest, public ::testing::WithParamInterface<const char*> {};

// One parameter for each kind of control template, with the children that template must name and
// the widget that shows the value. The mode matters because the parameter is created and later
// updated for it.
struct ControlCase {
  const char* parameter;
  VisQuality::RenderMode mode;
  const char* loaded;
  std::vector<std::pair<const char*, const KORMetaClass*>> children;
  const char* valueWidget;
  std::string shown;  // the value widget's dump after the forced load
};

TEST_P(OldEditorTemplates, ControlTemplatesHoldTheirBoundAndConnectedWidgets) {
  const auto* slider = KORVidCtlSlider::ClassMetaObject();
  const auto* button = KORVidCtlButton::ClassMetaObject();
  const std::vector<ControlCase> cases{
      {"AllowBloom",
       VisQuality::StaticMode,
       "false",
       {{"BoolCheckBox", KORVidCtlCheckBox::ClassMetaObject()}},
       "BoolCheckBox",
       "off"},
      {"CullMinPixelSize",
       VisQuality::StaticMode,
       "6",
       {{"IntSpinBox", KORVidCtlSpinBox::ClassMetaObject()}, {"IntSlider", slider}},
       "IntSpinBox",
       "6"},
      {"ShadowMapSize",
       VisQuality::StaticMode,
       "2048",
       {{"PowerIntSpinBox", KORVidCtlSpinBox::ClassMetaObject()}, {"PowerIntSlider", slider}},
       "PowerIntSpinBox",
       "2048"},
      {"LODQuality",
       VisQuality::StaticMode,
       "0.7",
       {{"FloatSpinBox", KORVidCtlDoubleSpinBox::ClassMetaObject()}, {"FloatSlider", slider}},
       "FloatSpinBox",
       "0.7"},
      {"MaxSampleLuminance",
       VisQuality::GIStaticMode,
       "12.50",
       {{"TwoDecimalFloatSpinBox", KORVidCtlDoubleSpinBox::ClassMetaObject()},
        {"TwoDecimalSlider", slider},
        {"UILabel", KORVidGPLabel::ClassMetaObject()}},
       "TwoDecimalFloatSpinBox",
       "12.50"},
      {"RayOffset",
       VisQuality::GIStaticMode,
       "0.020",
       {{"ThreeDecimalFloatSpinBox", KORVidCtlDoubleSpinBox::ClassMetaObject()}, {"ThreeDecimalSlider", slider}},
       "ThreeDecimalFloatSpinBox",
       "0.020"},
      {"GroundReflMode",
       VisQuality::StaticMode,
       "Off",
       {{"EnumCombo", KORVidCtlSimpleCombo::ClassMetaObject()}},
       "EnumCombo",
       ""},
  };
  // Only the override style has a check box for overriding, so the expected children grow by one
  // there, while the warning button is expected in both styles.
  const bool overrideMode = std::string(GetParam()) == "OverrideMode";
  for (const ControlCase& c : cases) {
    auto param = MakeParam(c.parameter, c.mode, GetParam());
    auto children = c.children;
    children.emplace_back("WarningBtn", button);
    if (overrideMode) children.emplace_back("OverrideCheckBox", KORVidCtlCheckBox::ClassMetaObject());
    for (const auto& [name, metaClass] : children) {
      // The lookup gives null for a name the template lacks. The assertion ends the test there,
      // before the class check and the cast below use the pointer.
      KORBaseUnknown* child = param->TryRetrieveSypNamedObject(name);
      ASSERT_NE(child, nullptr) << c.parameter << " " << name;
      EXPECT_TRUE(child->IsAKindOf(metaClass)) << c.parameter << " " << name;
      // Exactly one handler is wanted: 0 means the template never connected the slider, and 2
      // would run the handler twice for one move.
      if (metaClass == slider) {
        EXPECT_EQ(static_cast<KORVidWidget*>(child)->GetHandlerCount(KORVidCtlSlider::ValueChanged()), 1) << name;
      }
    }
    // Nothing has asked for a warning yet, so the button has to start hidden.
    EXPECT_FALSE(NamedChild<KORVidWidget>(param.get(), "WarningBtn")->GetVisibleFlag());
    // The arguments mean no event and a forced load, so the value widget is filled as if the value
    // came from a preset and not from the user.
    param->SetValue(c.loaded, false, true);
    auto* value = NamedChild<KORVidWidget>(param.get(), c.valueWidget);
    // An empty text skips the dump check. The enum case uses this, and its combo is checked by
    // selected index after the loop.
    if (!c.shown.empty()) {
      EXPECT_NE(value->GetDumpValue().str().find(c.shown), std::string::npos) << c.parameter;
    }
    // Bound to the state: an override disables the value widget.
    param->UpdateState(c.mode);
    // Set without raising the override event; the value widget must follow through its binding
    // alone.
    param->SetOverride(true, false);
    EXPECT_FALSE(value->GetEnableFlag()) << c.parameter;
  }
  // A fresh parameter is needed, because the ones in the loop end up overridden. "Off" is the
  // first entry, hence index 0.
  auto combo = MakeParam("GroundReflMode", VisQuality::StaticMode, GetParam());
  combo->SetValue("Off", false, true);
  EXPECT_EQ(NamedChild<KORVidCtlSimpleCombo>(combo.get(), "EnumCombo")->GetSelectedIndex(), 0);
}

TEST_P(OldEditorTemplates, GroupTemplateShowsTitleStackAndPresetButtons) {
  WidgetPtr<VisQualityParamGroupUI> group(
      VisQualityParamGroupUI::Create("QualityGr", VisQuality::StaticMode, GetParam()));
  // Creating the parameter panel is not enough: the template must also place it inside the group,
  // or it would never be shown.
  EXPECT_TRUE(group->IsAncestorOf(group->GetParamUI())) << "ParamUI placed";
  EXPECT_EQ(NamedChild<KORVidGPLabel>(group.get(), "GroupTitleLabel")->GetText().str(),
            KORMsgCatalog::BuildMessage("VisQualityParamGroupUI", "QualityGrTitle", "QualityGrTitle").str());
  EXPECT_NE(NamedChild<KORVidCtlButton>(group.get(), "GroupChkBtn"), nullptr);
  // The preset buttons are checked in the default style only, so the override run ends here.
  if (std::string(GetParam()) != "Default") return;
  const std::pair<const char*, VisQuality::PresetID> buttons[] = {
      {"LowPresetBtn", VisQuality::Low},         {"MediumPresetBtn", VisQuality::Medium},
      {"HighPresetBtn", VisQuality::High},       {"UltraPresetBtn", VisQuality::Ultra},
      {"DefaultPresetBtn", VisQuality::Default}, {"ImmersivePresetBtn", VisQuality::Immersive}};
  group->SetVRMode(true);
  for (const auto& [name, id] : buttons) {
    auto* presetButton = NamedChild<KORVidCtlButton>(group.get(), name);
    ASSERT_NE(presetButton, nullptr) << name;
    // The preset is set in code without an event, so a checked button proves that its binding
    // listens to the group's preset property. Each pass replaces the preset of the one before.
    group->SetGroupPresetID(id, false);
    EXPECT_TRUE(presetButton->GetCheckState()) << name;
  }
}

TEST_P(OldEditorTemplates, FrameTemplatePlacesTheGroupsAndConnectsItsButtons) {
  VisQualityData standard;
  // Fills the data that the preset editor starts from. The override frame takes no data and
  // ignores it.
  VisQualityTools::FindPreset(VisQuality::Standard, VisQuality::GIStaticMode, &standard);
  WidgetPtr<VisQualityEditorFrame> frame(
      std::string(GetParam()) == "Default"
          ? VisQualityEditorFrame::CreatePresetEditorFrame(standard, VisQuality::GIStaticMode)
          : VisQualityEditorFrame::CreateOverrideEditorFrame(VisQuality::GIStaticMode));
  EXPECT_TRUE(frame->IsAncestorOf(frame->GetGroupUI()));
  std::vector<const char*> buttons{"StandardPresetBtn", "OptInteriorPresetBtn", "OptCasuticsPresetBtn"};
  // The three profile buttons are expected in both styles; the preset and reset buttons join them
  // only in the default one.
  if (std::string(GetParam()) == "Default")
    buttons.insert(buttons.end(), {"LowPresetBtn", "MediumPresetBtn", "HighPresetBtn", "UltraPresetBtn",
                                   "DefaultPresetBtn", "ImmersivePresetBtn", "ResetBtn"});
  for (const char* name : buttons) {
    auto* button = NamedChild<KORVidCtlButton>(frame.get(), name);
    ASSERT_NE(button, nullptr) << name;
    // As with the sliders, a count of 1 rules out both a missing and a doubled connection to the
    // click handler.
    EXPECT_EQ(button->GetHandlerCount(KORVidCtlButton::Clicked()), 1) << name;
  }
  EXPECT_EQ(NamedChild<KORVidCtlButton>(frame.get(), "StandardPresetBtn")->GetShortHelp().str(),
            KORMsgCatalog::BuildMessage("VisQualityEditorFrame", "StandardPresetBtn.Tooltip").str());
  // Holds for both frames: the preset frame was given the Standard data, and the override frame
  // starts on that profile by itself.
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(frame.get(), "StandardPresetBtn")->GetCheckState()) << "initial profile";
  // Turns each failure the fixture collected while the frame was built and queried into a test
  // failure, so a template problem that is merely reported does not pass unnoticed.
  for (const KORFailureReport& report : _failures.Reports()) ADD_FAILURE() << report.condition;
}

// Runs every case above once per style; the strings are the exact names that the cases compare
// with.
INSTANTIATE_TEST_SUITE_P(Styles, OldEditorTemplates, ::testing::Values("Default", "OverrideMode"));

// A file that cannot be opened gives an empty string and no error, which is why the caller asserts
// that the text is not empty.
std::string StyleFileText(const std::string& iFile) {
  std::ifstream in(KORResourcePath::Find("styles/" + iFile));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A key that exists with an empty text counts as missing, since the user would see nothing.
bool HasEnglishText(const char* iCatalog, const std::string& iKey) {
  KORUnicodeString text;
  return KORMsgCatalog::FindMessage(iCatalog, iKey, text) && !text.IsEmpty();
}

TEST(OldEditorTexts, EveryKeyReadHasAnEnglishText) {
  // There is no fixture here to load a catalog, so the default one is loaded before its parameter
  // lists are read.
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath()));
  for (VisQuality::RenderMode mode : {VisQuality::StaticMode, VisQuality::GIStaticMode}) {
    const KORListValKORUnicodeString parameters = VisQualitySettings::GetParamList(mode);
    for (const KORUnicodeString& name : parameters.Values()) {
      // A group needs only a title, for example "QualityGr" gives the key "QualityGrTitle". Other
      // parameters need a label and a tooltip, so "AllowBloom" gives "AllowBloomLabel" and
      // "AllowBloomControl.Tooltip".
      if (VisQualitySettings::GetParamType(name, mode) == VisQuality::Group) {
        EXPECT_TRUE(HasEnglishText("VisQualityParamGroupUI", name.str() + "Title")) << name.str();
      } else {
        EXPECT_TRUE(HasEnglishText("VisQualityParamUI", name.str() + "Label")) << name.str();
        EXPECT_TRUE(HasEnglishText("VisQualityParamUI", name.str() + "Control.Tooltip")) << name.str();
      }
    }
  }
  for (const char* key : {"WarningBtnGPU.Tooltip", "WarningBtnNoEffect.Tooltip", "WarningBtnDynShadow.Tooltip",
                          "WarningBtnStaticShadow.Tooltip"})
    EXPECT_TRUE(HasEnglishText("VisQualityParamUI", key)) << key;
  for (const char* key : {"StandardPresetBtn.Tooltip", "OptInteriorPresetBtn.Tooltip", "OptCasuticsPresetBtn.Tooltip"})
    EXPECT_TRUE(HasEnglishText("VisQualityEditorFrame", key)) << key;
  // The constant message keys of each template, in the catalog of the class owning it.
  const std::regex messageKey("=\"@([A-Za-z.]+)\"");
  // The file name doubles as the catalog name. The pattern captures what follows the at sign, so
  // ="@ResetBtn.Tooltip" yields ResetBtn.Tooltip; a key with a digit or an underscore would not
  // match and so would not be checked.
  for (const char* file : {"VisQualityParamUI", "VisQualityParamGroupUI", "VisQualityEditorFrame"}) {
    const std::string text = StyleFileText(std::string(file) + ".sypstyle");
    ASSERT_FALSE(text.empty()) << file;
    int keys = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), messageKey), end; it != end; ++it, ++keys)
      EXPECT_TRUE(HasEnglishText(file, (*it)[1].str())) << file << " " << (*it)[1].str();
    // Guards the loop above: if the pattern matched nothing, no key would be checked and the test
    // would pass without proving anything.
    EXPECT_GT(keys, 0) << file;
  }
}
}  // namespace
