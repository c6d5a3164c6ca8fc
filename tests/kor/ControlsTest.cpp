// What each control adds to the shared change rules, and how templates reach the classes.
#include <gtest/gtest.h>

#include <functional>

#include "kor/ControlTestSupport.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlScrollableArea.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidCtlTweakerint.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidFraPanel.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"

namespace {
class Combo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adopt takes over the reference that new created instead of adding one, so the KORRef holds
    // the only one.
    combo = KORRef<KORVidCtlSimpleCombo>::Adopt(new KORVidCtlSimpleCombo(nullptr, "Combo", false));
    log.Listen(combo.get());
  }
  // Members are destroyed in reverse order: log stands first so that it is still there when the
  // combo goes.
  PropertyLog log;
  KORRef<KORVidCtlSimpleCombo> combo;
};

TEST_F(Combo, FillingNeverSelects) {
  combo->AddItems({"Low", "High"});
  // As a position, -1 adds the line at the end; as a selected index below, it means no selection.
  combo->SetLine("Custom", nullptr, -1, false, "", "", "");
  combo->AddItems({"Extra"});
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  EXPECT_EQ(combo->GetSelectedText(), "");
  EXPECT_EQ(PropertyText(combo.get(), "Items"), "Low|High|Custom|Extra");
  EXPECT_FALSE(log.Has("SelectedIndex"));
}

TEST_F(Combo, ClearLeavesNoSelectionAndAnnouncesIt) {
  combo->AddItems({"Low", "High"});
  combo->SetSelectedIndex(1);
  // Filling and selecting have announced changes of their own; dropping them leaves only what
  // Clear announces.
  log.names.clear();
  combo->Clear();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(PropertyText(combo.get(), "SelectedIndex"), "-1");
  EXPECT_TRUE(log.Has("SelectedIndex"));
  EXPECT_TRUE(log.Has("Items"));

  log.names.clear();
  combo->Clear();  // already empty and unselected: nothing to echo
  EXPECT_TRUE(log.names.empty());
}

TEST_F(Combo, SelectionOutOfRangeSelectsNothing) {
  combo->SetSelectedIndex(0);  // an empty combo
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  combo->AddItems({"Static", "Dynamic"});
  combo->SetSelectedIndex(1);
  EXPECT_EQ(PropertyText(combo.get(), "Text"), "Dynamic");
  combo->SetSelectedIndex(5);
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  EXPECT_EQ(combo->GetSelectedText(), "");
}

TEST_F(Combo, SetLineAtAPositionReplacesThatLine) {
  combo->AddItems({"Low", "High"});
  combo->SetSelectedIndex(1);
  log.names.clear();
  combo->SetLine("Ultra", nullptr, 1, false, "", "", "");
  EXPECT_EQ(combo->GetLineCount(), 2);
  EXPECT_EQ(combo->GetSelectedText(), "Ultra");
  EXPECT_TRUE(log.Has("Text"));
  EXPECT_FALSE(log.Has("SelectedIndex"));
}

// Combos filled with the same list hold one copy of it: a change to one must leave the others.
TEST_F(Combo, AChangeToLinesFilledLikeAnotherComboLeavesTheOtherAsItWas) {
  struct Case {
    const char* change;
    std::function<void(KORVidCtlSimpleCombo&)> apply;
    const char* items;
  };
  const Case cases[] = {
      {"replace", [](KORVidCtlSimpleCombo& c) { c.SetLine("Ultra", nullptr, 1, false, "", "", ""); }, "Low|Ultra"},
      {"append", [](KORVidCtlSimpleCombo& c) { c.SetLine("Custom", nullptr, -1, false, "", "", ""); },
       "Low|High|Custom"},
      {"add", [](KORVidCtlSimpleCombo& c) { c.AddItems({"Extra"}); }, "Low|High|Extra"},
      {"clear and refill",
       [](KORVidCtlSimpleCombo& c) {
         // Clear has to let go of the shared list. Emptying it in place would empty the other
         // combo as well.
         c.Clear();
         c.AddItems({"Off"});
       },
       "Off"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    auto other = KORRef<KORVidCtlSimpleCombo>::Adopt(new KORVidCtlSimpleCombo(nullptr, "Other", false));
    combo->Clear();
    combo->AddItems({"Low", "High"});
    other->AddItems({"Low", "High"});
    // Comparing the addresses proves that the list really is shared. Without this the checks below
    // would pass even if each combo had a list of its own, and would show nothing about copying
    // before a change.
    EXPECT_EQ(&combo->GetLines(), &other->GetLines());
    test.apply(*combo);
    EXPECT_EQ(PropertyText(combo.get(), "Items"), test.items);
    EXPECT_EQ(PropertyText(other.get(), "Items"), "Low|High");
  }
  // The copy outlives the combo that made it while another holds it.
  auto first = KORRef<KORVidCtlSimpleCombo>::Adopt(new KORVidCtlSimpleCombo(nullptr, "First", false));
  first->AddItems({"Only", "Here"});
  combo->Clear();
  combo->AddItems({"Only", "Here"});
  // Assigning an empty KORRef drops the only reference to first and ends it while combo still
  // reads the list.
  first = KORRef<KORVidCtlSimpleCombo>();
  EXPECT_EQ(PropertyText(combo.get(), "Items"), "Only|Here");
}

TEST_F(Combo, DisplayTextShowsWithoutTouchingTheSelection) {
  combo->AddItems({"Low", "High"});
  combo->SetSelectedIndex(1);
  log.names.clear();
  ASSERT_TRUE(WriteProperty(combo.get(), "DisplayText", "Modified"));
  EXPECT_EQ(combo->GetShownText(), "Modified");
  EXPECT_EQ(combo->GetSelectedIndex(), 1);
  EXPECT_EQ(log.names, std::vector<std::string>{"DisplayText"});
  EXPECT_EQ(combo->GetDumpValue(), "1:Modified");

  // The user re-picking the selected entry still reaches the owner.
  auto events = CountEvents(combo.get(), KORVidCtlSimpleCombo::SelectionChanged());
  EXPECT_TRUE(combo->UserSelect(1));
  EXPECT_EQ(events->count, 1);
  // An empty display text takes the override away, and the selected line shows again.
  combo->SetDisplayText("");
  EXPECT_EQ(combo->GetShownText(), "High");
}

TEST(Tab, KeepsItsOwnReferenceToEachHeaderAndDropsTheReplacedOne) {
  auto tab = KORRef<KORVidCtlTab>::Adopt(new KORVidCtlTab(nullptr, "RenderMode"));
  // A widget made with a parent is owned by it, so the pages need no KORRef here. The order in
  // which they are made gives them their index.
  new KORVidWidget(tab.get(), "General");
  new KORVidWidget(tab.get(), "RayTracing");
  auto first = KORRef<KORVidTabHeaderData>::Adopt(new KORVidTabHeaderData);
  first->SetLabel("General");
  tab->SetHeaderData(0, first.get());
  // One reference is held by first and one by the tab. Replacing the header must give the tab's
  // back, which brings the count down to 1.
  EXPECT_EQ(first->GetRefCount(), 2);

  auto second = KORRef<KORVidTabHeaderData>::Adopt(new KORVidTabHeaderData);
  second->SetLabel("General (active)");
  tab->SetHeaderData(0, second.get());
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_EQ(tab->GetHeaderData(0), second.get());
  // There is one part per page, joined with a bar. Page 1 was given no header, so its part is
  // empty and the text ends in the separator.
  EXPECT_EQ(PropertyText(tab.get(), "Headers"), "General (active)|");
}

TEST(Tab, ShowsOnlyItsSelectedPage) {
  auto tab = KORRef<KORVidCtlTab>::Adopt(new KORVidCtlTab(nullptr, "Tab"));
  auto* page0 = new KORVidWidget(tab.get(), "P0");
  auto* page1 = new KORVidWidget(tab.get(), "P1");
  // No page was selected, yet the first one shows: a tab starts on page 0, where a combo starts on
  // -1.
  EXPECT_TRUE(page0->IsEffectivelyVisible());
  EXPECT_FALSE(page1->IsEffectivelyVisible());
  ASSERT_TRUE(tab->UserSelectTab(1));
  EXPECT_FALSE(page0->IsEffectivelyVisible());
  EXPECT_TRUE(page1->IsEffectivelyVisible());
}

TEST(Label, PublishesItsColourAsText) {
  PropertyLog log;
  auto label = KORRef<KORVidGPLabel>::Adopt(new KORVidGPLabel(nullptr, "GeneralLabel"));
  log.Listen(label.get());
  EXPECT_EQ(PropertyText(label.get(), "TextColor"), "0,0,0,255");
  label->SetTextColor(KORColor(54, 142, 196));
  EXPECT_EQ(PropertyText(label.get(), "TextColor"), "54,142,196,255");
  EXPECT_TRUE(log.Has("TextColor"));

  ASSERT_TRUE(WriteProperty(label.get(), "TextColor", " 80, 80,80 ,128"));
  EXPECT_EQ(label->GetTextColor(), KORColor(80, 80, 80, 128));
  // A bad text is turned down whole and the old colour stays: 256 is not clamped to 255, and 1,2,3
  // does not get the alpha of 255 that a KORColor made from three numbers has.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "256,0,0,0", "red"}) {
    WriteProperty(label.get(), "TextColor", bad);
    EXPECT_EQ(label->GetTextColor(), KORColor(80, 80, 80, 128)) << bad;
  }
}

TEST(DoubleSpinBox, KeepsItsDecimalsBetweenZeroAndSix) {
  auto spin = KORRef<KORVidCtlDoubleSpinBox>::Adopt(new KORVidCtlDoubleSpinBox);
  spin->SetDecimals(9);
  EXPECT_EQ(spin->GetDecimals(), 6);
  spin->SetDecimals(-1);
  EXPECT_EQ(spin->GetDecimals(), 0);
  // With the decimals now at 0, 2.7 is rounded to 3 and a step of 1 gives 4; cutting off the
  // fraction would give 3.
  spin->SetValue(2.7);
  EXPECT_TRUE(spin->UserStep(1));
  EXPECT_DOUBLE_EQ(spin->GetValue(), 4.0);  // rounded to no decimals, then one step
}

// Templates make each class by name and connect its events by name.
struct ClassCase {
  const char* className;
  const char* baseName;
  const char* eventName;
  KORSYPEvent* (*event)();
};

// Some rows name an inherited event: KORVidCtlButtonIcon is looked up with Clicked of
// KORVidCtlButton, and KORVidFraPanel with Closed of KORVidFraWindow. The lookup by name must
// return the base class's own event and not a second one.
const ClassCase kClasses[] = {
    {"KORVidCtlSimpleCombo", "KORVidCtl", "SelectionChanged", &KORVidCtlSimpleCombo::SelectionChanged},
    {"KORVidCtlButton", "KORVidCtl", "Clicked", &KORVidCtlButton::Clicked},
    {"KORVidCtlButtonIcon", "KORVidCtlButton", "Clicked", &KORVidCtlButton::Clicked},
    {"KORVidCtlCheckBox", "KORVidCtl", "Toggled", &KORVidCtlCheckBox::Toggled},
    {"KORVidCtlSlider", "KORVidCtl", "ValueChanged", &KORVidCtlSlider::ValueChanged},
    {"KORVidCtlSpinBox", "KORVidCtl", "ValueChanged", &KORVidCtlSpinBox::ValueChanged},
    {"KORVidCtlDoubleSpinBox", "KORVidCtl", "ValueChanged", &KORVidCtlDoubleSpinBox::ValueChanged},
    {"KORVidCtlLineEditor", "KORVidCtl", "TextChanged", &KORVidCtlLineEditor::TextChanged},
    {"KORVidCtlTab", "KORVidCtl", "SelectionChanged", &KORVidCtlTab::SelectionChanged},
    {"KORVidGPLabel", "KORVidCtl", nullptr, nullptr},
    {"KORVidCtlScrollableArea", "KORVidCtl", nullptr, nullptr},
    {"KORVidCtlTweakerint", "KORVidCtl", nullptr, nullptr},
    {"KORVidLayStack", "KORVidLayCollection", nullptr, nullptr},
    {"KORVidLayGrid", "KORVidLayCollection", nullptr, nullptr},
    {"KORVidFraWindow", "KORVidWidget", "Closed", &KORVidFraWindow::Closed},
    {"KORVidFraPanel", "KORVidFraWindow", "Closed", &KORVidFraWindow::Closed},
    {"KORVidFraDialog", "KORVidFraWindow", "AcceptButtonClicked", &KORVidFraDialog::AcceptButtonClicked},
};

class Classes : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classes, AreMadeAndConnectedByName) {
  const ClassCase& c = GetParam();
  const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(c.className);
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->GetBaseClassName(), c.baseName);
  KORBaseUnknown* made = builder->CreateInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->IsA(), c.className);
  EXPECT_STREQ(made->GetMetaObject()->GetFrameworkName(), "KOR");
  EXPECT_TRUE(made->IsAKindOf(KORMetaClass::Find(c.baseName)));
  // Notifying from a constructor must not settle the adapter on a base class's builder.
  EXPECT_EQ(static_cast<KORVidWidget*>(made)->GetIntrospectableAdapter()->GetBuilder(), builder);
  if (c.eventName) {
    const auto* entry = builder->FindEvent(c.eventName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->accessor(), c.event());
    // Two null events would also compare equal, so this rules them out.
    EXPECT_NE(c.event(), nullptr);
  }
  // CreateInstance hands out a plain pointer with a reference that the caller must give back.
  made->Release();
}

// The class name serves as the name of the test. GoogleTest wants these names unique, so a class
// can have only one row.
INSTANTIATE_TEST_SUITE_P(Toolkit, Classes, ::testing::ValuesIn(kClasses),
                         [](const auto& testCase) { return std::string(testCase.param.className); });

TEST(Classes, EventsAreOnePerOwnerClass) {
  // All three events are named ValueChanged; the owner class alone keeps them apart.
  EXPECT_NE(KORVidCtlSpinBox::ValueChanged(), KORVidCtlSlider::ValueChanged());
  EXPECT_NE(KORVidCtlSpinBox::ValueChanged(), KORVidCtlDoubleSpinBox::ValueChanged());
  EXPECT_EQ(KORVidFraDialog::RejectButtonClicked(), KORVidFraDialog::RejectButtonClicked());
  EXPECT_EQ(KORVidFraDialog::RejectButtonClicked()->GetPropagation(), 2);
}
}  // namespace
