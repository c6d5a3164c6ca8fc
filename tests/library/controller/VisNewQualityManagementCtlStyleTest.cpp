// The controller's style and introspection table: every named child of the right class, each
// bound to its property, each connection reaching its handler.
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"

namespace {
// One expected child of the style: the name it is looked up by and the exact meta-object class
// name it must report. The names are compared as text, so a child of a derived class would not
// match.
struct NamedChild {
  const char* name;
  const char* className;
};

// Both editor frames share one class, so this table cannot tell them apart; the style test checks
// their GI mode separately.
const NamedChild kChildren[] = {
    {"StaticCombo", "KORVidCtlSimpleCombo"},
    {"DynamicCombo", "KORVidCtlSimpleCombo"},
    {"LinkedDynamicCombo", "KORVidCtlSimpleCombo"},
    {"VRCombo", "KORVidCtlSimpleCombo"},
    {"UseCaseCombo", "KORVidCtlSimpleCombo"},
    {"PresetLinkedCheck", "KORVidCtlCheckBox"},
    {"AdvancedSwitch", "KORVidCtlCheckBox"},
    {"RenderMode", "KORVidCtlTab"},
    {"PresetEditor", "VisNewQualityEditorFrame"},
    {"GIPresetEditor", "VisNewQualityEditorFrame"},
    {"GeneralLabel", "KORVidGPLabel"},
    {"RayTracingLabel", "KORVidGPLabel"},
    {"OKButton", "KORVidCtlButton"},
    {"CancelButton", "KORVidCtlButton"},
};

// Keeps the order of the entries, so comparing the result with a literal list also checks the
// order of declaration.
std::vector<std::string> Names(const std::vector<KORSYPMetaClassBuilder::EventEntry>& iEntries) {
  std::vector<std::string> names;
  names.reserve(iEntries.size());
  for (const auto& entry : iEntries) names.push_back(entry.name);
  return names;
}
}  // namespace

// Reads the class's own table through the dictionary, without a viewer or a style. Reordering,
// adding or renaming an entry fails here even when the controller still behaves the same.
TEST(VisNewQualityManagementCtlIntrospection, TableListsPropertiesEventsAndHandlersInOrder) {
  EXPECT_TRUE(KORDictionary::Find("VisNewQualityManagementCtlSYPMetaClassBuilder"));
  const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder("VisNewQualityManagementCtl");
  ASSERT_TRUE(builder);
  EXPECT_EQ(builder->GetBaseClassName(), "KORVidCtl");
  std::vector<std::string> properties, readOnly, bools;
  for (const auto& entry : builder->GetOwnProperties()) {
    properties.push_back(entry.name);
    // An entry without a setter counts as read-only: a binding can show it but has no way to write
    // it.
    if (!entry.setter) readOnly.push_back(entry.name);
    if (entry.type == KORSYPValueType::Bool) bools.push_back(entry.name);
  }
  EXPECT_EQ(properties,
            (std::vector<std::string>{"StaticPresetIndex", "DynamicPresetIndex", "PresetLinked", "VRPresetIndex",
                                      "UseCasePresetIndex", "BasicMode", "AdvancedMode", "ActiveRenderModeTabIndex",
                                      "StaticPresetModified", "DynamicPresetModified", "UseCasePresetModified"}));
  EXPECT_EQ(readOnly, (std::vector<std::string>{"BasicMode", "StaticPresetModified", "DynamicPresetModified",
                                                "UseCasePresetModified"}));
  EXPECT_EQ(bools, (std::vector<std::string>{"PresetLinked", "BasicMode", "AdvancedMode"}));
  EXPECT_EQ(Names(builder->GetOwnEvents()), (std::vector<std::string>{"CustomEditionStarted", "CustomEditionEnded"}));
  std::vector<std::string> handlers;
  for (const auto& entry : builder->GetOwnHandlers()) handlers.push_back(entry.name);
  EXPECT_EQ(handlers, (std::vector<std::string>{"CustomPresetModified", "CustomPresetOK", "CustomPresetCancel"}));

  // A detached widget owns itself until its delayed destruction.
  auto* ctl = KORCast<VisNewQualityManagementCtl>(builder->CreateInstance());
  ASSERT_TRUE(ctl);
  EXPECT_EQ(ctl->GetName().str(), "VisQualityMgt");
  // Index 0 gives the class's own resource, index 1 its base's, and a null pointer ends the chain
  // at index 2.
  EXPECT_STREQ(ctl->GetResourceFilename(0), "VisNewQualityManagementCtl");
  EXPECT_STREQ(ctl->GetResourceFilename(1), "KORVidCtl");
  EXPECT_EQ(ctl->GetResourceFilename(2), nullptr);
  EXPECT_STREQ(ctl->GetMetaObject()->GetFrameworkName(), "VisualizationCommandsUI");
  EXPECT_STREQ(ctl->GetMetaObject()->GetBase()->GetName(), "KORVidCtl");
  // The request comes first and Perform carries it out; ctl must not be used after that.
  ctl->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}

TEST_F(NewControllerTest, StyleHoldsEachNamedChildOfItsClass) {
  // Must exist before Make, so that failures reported while the style is being loaded are
  // captured.
  KORCapturingFailureSink sink;
  Make();
  for (const NamedChild& child : kChildren) {
    auto* widget = Child<KORVidWidget>(child.name);
    // Asked for as a plain widget, so that a child of the wrong class reaches the name comparison
    // below and the message shows what it is.
    ASSERT_TRUE(widget) << child.name;
    EXPECT_STREQ(widget->GetMetaObject()->GetName(), child.className) << child.name;
  }
  EXPECT_TRUE(GIEditor()->GetGIMode());
  EXPECT_FALSE(Editor()->GetGIMode());
  // Only reports that name a style file fail the test; failures reported from other files are
  // tolerated here.
  for (const KORFailureReport& report : sink.Reports())
    EXPECT_EQ(report.file.find(".sypstyle"), std::string::npos) << report.condition;
}

// Each combo shows its mode's preset and writes the user's pick back.
TEST_F(NewControllerTest, CombosAreBoundToTheirIndexAndModifiedProperties) {
  Make();
  struct Case {
    const char* combo;
    const char* index;
    const char* pick;
  };
  // Each pick is an entry of that combo's own list. With Low|High|Default|Custom, picking "Custom"
  // must leave both the combo and StaticPresetIndex at 3.
  for (const Case& c :
       {Case{"StaticCombo", "StaticPresetIndex", "Custom"}, Case{"DynamicCombo", "DynamicPresetIndex", "High"},
        Case{"VRCombo", "VRPresetIndex", "Low"}, Case{"UseCaseCombo", "UseCasePresetIndex", "Interior"}}) {
    SCOPED_TRACE(c.combo);
    // Checked before the pick for the way from property to combo, and again after it for the way
    // back. Both sides are compared as text because PropertyText returns text.
    EXPECT_EQ(std::to_string(Combo(c.combo)->GetSelectedIndex()), PropertyText(ctl, c.index));
    ASSERT_TRUE(Pick(c.combo, c.pick));
    EXPECT_EQ(Combo(c.combo)->GetSelectedText().str(), c.pick);
    EXPECT_EQ(std::to_string(Combo(c.combo)->GetSelectedIndex()), PropertyText(ctl, c.index));
  }
  // The Modified texts: the rasterizer ones directly, the use case's as a message key.
  VisQualityTools::GetTools(0)->ChangeFromOutside(viewer.get(), "LODQuality", "0.1");
  // The loop left this combo on Custom; an outside LODQuality of 0.1 matches no preset, so the
  // Modified text replaces the entry. Only the still view's tools changed, so the other two
  // display texts stay empty.
  EXPECT_EQ(Combo("StaticCombo")->GetShownText().str(), "Modified");
  EXPECT_EQ(Combo("DynamicCombo")->GetDisplayText().str(), "");
  EXPECT_EQ(Combo("UseCaseCombo")->GetDisplayText().str(), "");
}

// Mended: while linked, the disabled moving-view combo showed the moving view's own preset,
// though that view renders the still view's choice.
TEST_F(NewControllerTest, WhileLinkedTheMovingViewComboGivesWayToSameAsStillView) {
  Make();
  // Unlinked first, because the link disables DynamicCombo and the user could not pick in it.
  ASSERT_TRUE(Check("PresetLinkedCheck", false));
  ASSERT_TRUE(Pick("DynamicCombo", "High"));
  // Linked comes first, so the second pass proves that unlinking brings the moving view's combo
  // back.
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked);
    ASSERT_TRUE(Check("PresetLinkedCheck", linked));
    EXPECT_EQ(Combo("LinkedDynamicCombo")->IsEffectivelyVisible(), linked);
    EXPECT_EQ(Combo("DynamicCombo")->IsEffectivelyVisible(), !linked);
    // The moving view keeps its own preset, shown again once unlinked.
    EXPECT_EQ(Combo("DynamicCombo")->GetSelectedText().str(), "High");
    // Holds in both passes: the link changes which combo is visible, not the index the property
    // reports.
    EXPECT_EQ(PropertyText(ctl, "DynamicPresetIndex"), std::to_string(Combo("DynamicCombo")->GetSelectedIndex()));
  }
  EXPECT_EQ(Combo("LinkedDynamicCombo")->GetShownText().str(), "Same as still view");
  // The link is off by now, so the combo is disabled in its own right and not because of the link.
  EXPECT_FALSE(Combo("LinkedDynamicCombo")->IsEffectivelyEnabled());
}

// One continuous session: each step starts from the display, tab and presets the previous one
// left.
TEST_F(NewControllerTest, SwitchesAndButtonsReachTheController) {
  Make();
  // The link check box.
  ASSERT_TRUE(Check("PresetLinkedCheck", true));
  EXPECT_TRUE(ctl->GetPresetLinked(Q::StaticMode));
  EXPECT_FALSE(Combo("DynamicCombo")->IsEffectivelyEnabled());
  // The advanced switch shows one display or the other.
  EXPECT_TRUE(Child<KORVidWidget>("BasicLayout")->GetVisibleFlag());
  EXPECT_FALSE(Editor()->IsEffectivelyVisible());
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  EXPECT_TRUE(ctl->GetAdvancedMode());
  EXPECT_FALSE(Combo("StaticCombo")->IsEffectivelyVisible());
  // The tab selects the editor: PresetEditor on tabs 0 and 1, GIPresetEditor on tab 2.
  for (int tab : {0, 1, 2, 0}) {
    ASSERT_TRUE(SelectTab(tab));
    EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), tab);
    EXPECT_EQ(Editor()->IsEffectivelyVisible(), tab != 2) << tab;
    EXPECT_EQ(GIEditor()->IsEffectivelyVisible(), tab == 2) << tab;
  }
  // Both frames' PresetModified reach CustomPresetModified: a raster edit makes the static preset
  // Custom.
  ASSERT_TRUE(Child<KORVidCtlCheckBox>("AdvancedSwitch"));
  auto* ssao = ChildOf<KORVidCtlCheckBox>(Param(Editor(), "AllowSSAO"), "BoolCheckBox");
  ASSERT_TRUE(ssao);
  // Inverts whatever state the box has, so the click is a real change for any starting value.
  ASSERT_TRUE(ssao->UserCheck(!ssao->GetCheckState()));
  // The combo is hidden in the advanced display but still follows its property, so its selection
  // can be read there.
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Custom");
  // OK and Cancel end the edition.
  ASSERT_TRUE(Click("OKButton"));
  EXPECT_FALSE(ctl->GetAdvancedMode());
  // The count adds up over the test: OK brings it to 1, Cancel below to 2.
  EXPECT_EQ(ended->count, 1);
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(SelectTab(2));
  auto* denoiser = ChildOf<KORVidCtlCheckBox>(Param(GIEditor(), "Denoiser"), "BoolCheckBox");
  ASSERT_TRUE(denoiser);
  ASSERT_TRUE(denoiser->UserCheck(!denoiser->GetCheckState()));
  // The edit shows in the use case at once, before OK or Cancel, so the check after Cancel proves
  // a real return from Custom to Standard.
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedText().str(), "Custom");
  ASSERT_TRUE(Click("CancelButton"));
  EXPECT_FALSE(ctl->GetAdvancedMode());
  EXPECT_EQ(ended->count, 2);
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedText().str(), "Standard");
}
