// The change rules every control obeys: user actions, programmatic calls and binding writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kor/ControlTestSupport.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"

namespace {
// Like the other helpers here, returns a control without a parent, which the test must adopt into
// a KORRef. The starting state is set before a test attaches its listeners, so it is not counted
// as a change.
KORVidCtlSimpleCombo* NewCombo(int selected) {
  auto* combo = new KORVidCtlSimpleCombo(nullptr, "Combo");
  combo->AddItems({"Low", "Medium", "High"});
  combo->SetSelectedIndex(selected);
  return combo;
}
KORVidCtlTab* NewTab(int selected) {
  auto* tab = new KORVidCtlTab(nullptr, "Tab");
  // The pages are created with the tab as parent, which is how the tab gets them, so no pointer is
  // kept here. They must exist before a page is selected.
  for (const char* page : {"P0", "P1", "P2"}) new KORVidWidget(tab, page);
  tab->SetSelectedIndex(selected);
  return tab;
}
// The cases below use mode 0 for a push button, whose state stays false when clicked, and mode 1
// for a toggle button.
KORVidCtlButton* NewButton(int mode) {
  auto* button = new KORVidCtlButton(nullptr, "Button");
  button->SetCheckMode(mode);
  return button;
}
KORVidCtlCheckBox* NewCheckBox(bool on) {
  auto* box = new KORVidCtlCheckBox(nullptr, "Check");
  box->SetCheckState(on);
  return box;
}
// The range is left at its default, which the tests expect to be 0 to 100: a slide to 500 ends at
// 100 and a value of -5 becomes 0.
KORVidCtlSlider* NewSlider(int position) {
  auto* slider = new KORVidCtlSlider(nullptr, "Slider");
  slider->SetValue(position);
  return slider;
}
// The range is 0 to 10, but a starting value outside it is kept, because SetValue does not clamp a
// spin box. One case uses this to start from 50.
KORVidCtlSpinBox* NewSpin(int value) {
  auto* spin = new KORVidCtlSpinBox(nullptr, "Spin");
  spin->SetRange(0, 10);
  spin->SetValue(value);
  return spin;
}
// Two decimals set both the rounding and the arrow step the cases expect: 2.346 typed becomes
// 2.35, and one step down from 1.0 gives 0.99.
KORVidCtlDoubleSpinBox* NewDoubleSpin(double value) {
  auto* spin = new KORVidCtlDoubleSpinBox(nullptr, "Double");
  spin->SetRange(0.0, 10.0);
  spin->SetDecimals(2);
  spin->SetValue(value);
  return spin;
}
KORVidCtlLineEditor* NewEditor(const char* text) {
  auto* editor = KORVidCtlLineEditor::CreateEditor(nullptr, "Editor");
  editor->SetText(text);
  return editor;
}

// Wraps an action on a concrete control so that cases of different classes fit one table. The cast
// is unchecked, so C must be the class that the same row's make function creates.
template <class C>
std::function<bool(KORVidWidget*)> Act(std::function<bool(C*)> action) {
  return [action](KORVidWidget* w) { return action(static_cast<C*>(w)); };
}

// One user action and what it must cause. Property notification and control event are expected
// separately, because the kinds of control differ in when they send which.
struct UserActionCase {
  const char* label;
  std::function<KORVidWidget*()> make;
  // A function rather than the event itself, so the event is fetched when the test runs and not
  // while the static table is being built.
  std::function<KORSYPEvent*()> event;
  // Returns whether the control took the action, not whether its value changed: a slider left in
  // place still returns true.
  std::function<bool(KORVidWidget*)> act;
  const char* property;
  // The text PropertyText gives for the property, which need not match what the control displays:
  // a two-decimal spin box at its maximum reads "10" here.
  const char* valueAfter;
  // Whether the property's name must appear among the notifications.
  bool notified;
  // Whether the control's own event must be raised, exactly once; false means not at all.
  bool raised;
};

// Repeating the current value separates the kinds of control. A combo or tab re-pick still
// notifies and raises, a check box raises without notifying, and a slider, spin box or line editor
// does neither. A push button click raises although its state does not change. User input is also
// limited to the range before it is compared: 500 on a slider already at 100 is no change, while
// one step up from a spin box showing 50 lands on 10 and is one.
const UserActionCase kUserActions[] = {
    {"combo picks another entry", [] { return NewCombo(0); }, &KORVidCtlSimpleCombo::SelectionChanged,
     Act<KORVidCtlSimpleCombo>([](auto* c) { return c->UserSelect(2); }), "SelectedIndex", "2", true, true},
    {"combo re-picks its entry", [] { return NewCombo(2); }, &KORVidCtlSimpleCombo::SelectionChanged,
     Act<KORVidCtlSimpleCombo>([](auto* c) { return c->UserSelect(2); }), "SelectedIndex", "2", true, true},
    {"tab picks another page", [] { return NewTab(0); }, &KORVidCtlTab::SelectionChanged,
     Act<KORVidCtlTab>([](auto* t) { return t->UserSelectTab(1); }), "SelectedIndex", "1", true, true},
    {"tab re-picks its page", [] { return NewTab(1); }, &KORVidCtlTab::SelectionChanged,
     Act<KORVidCtlTab>([](auto* t) { return t->UserSelectTab(1); }), "SelectedIndex", "1", true, true},
    {"push button click", [] { return NewButton(0); }, &KORVidCtlButton::Clicked,
     Act<KORVidCtlButton>([](auto* b) { return b->UserClick(); }), "CheckState", "false", false, true},
    {"toggle button click flips", [] { return NewButton(1); }, &KORVidCtlButton::Clicked,
     Act<KORVidCtlButton>([](auto* b) { return b->UserClick(); }), "CheckState", "true", true, true},
    {"check box checked", [] { return NewCheckBox(false); }, &KORVidCtlCheckBox::Toggled,
     Act<KORVidCtlCheckBox>([](auto* b) { return b->UserCheck(true); }), "CheckState", "true", true, true},
    {"check box re-checked", [] { return NewCheckBox(true); }, &KORVidCtlCheckBox::Toggled,
     Act<KORVidCtlCheckBox>([](auto* b) { return b->UserCheck(true); }), "CheckState", "true", false, true},
    {"slider moved", [] { return NewSlider(10); }, &KORVidCtlSlider::ValueChanged,
     Act<KORVidCtlSlider>([](auto* s) { return s->UserSlide(40); }), "Position", "40", true, true},
    {"slider left in place", [] { return NewSlider(40); }, &KORVidCtlSlider::ValueChanged,
     Act<KORVidCtlSlider>([](auto* s) { return s->UserSlide(40); }), "Position", "40", false, false},
    {"slider pushed past its end", [] { return NewSlider(40); }, &KORVidCtlSlider::ValueChanged,
     Act<KORVidCtlSlider>([](auto* s) { return s->UserSlide(500); }), "Position", "100", true, true},
    {"slider pushed past its end again", [] { return NewSlider(100); }, &KORVidCtlSlider::ValueChanged,
     Act<KORVidCtlSlider>([](auto* s) { return s->UserSlide(500); }), "Position", "100", false, false},
    {"spin box typed", [] { return NewSpin(3); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserSpin(7); }), "Value", "7", true, true},
    {"spin box typed above its maximum", [] { return NewSpin(3); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserSpin(50); }), "Value", "10", true, true},
    {"spin box typed below its minimum", [] { return NewSpin(3); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserSpin(-4); }), "Value", "0", true, true},
    {"spin box arrow up", [] { return NewSpin(3); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserStep(1); }), "Value", "4", true, true},
    {"spin box arrow down at its minimum", [] { return NewSpin(0); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserStep(-1); }), "Value", "0", false, false},
    {"spin box arrow from a value shown out of range", [] { return NewSpin(50); }, &KORVidCtlSpinBox::ValueChanged,
     Act<KORVidCtlSpinBox>([](auto* s) { return s->UserStep(1); }), "Value", "10", true, true},
    {"decimal spin box typed, rounded", [] { return NewDoubleSpin(1.0); }, &KORVidCtlDoubleSpinBox::ValueChanged,
     Act<KORVidCtlDoubleSpinBox>([](auto* s) { return s->UserSpin(2.346); }), "Value", "2.35", true, true},
    {"decimal spin box arrow steps one decimal", [] { return NewDoubleSpin(1.0); },
     &KORVidCtlDoubleSpinBox::ValueChanged, Act<KORVidCtlDoubleSpinBox>([](auto* s) { return s->UserStep(-1); }),
     "Value", "0.99", true, true},
    {"decimal spin box typed above its maximum", [] { return NewDoubleSpin(1.0); },
     &KORVidCtlDoubleSpinBox::ValueChanged, Act<KORVidCtlDoubleSpinBox>([](auto* s) { return s->UserSpin(12.5); }),
     "Value", "10", true, true},
    {"line editor typed", [] { return NewEditor("old"); }, &KORVidCtlLineEditor::TextChanged,
     Act<KORVidCtlLineEditor>([](auto* e) { return e->UserType("new"); }), "Text", "new", true, true},
    {"line editor retyped the same", [] { return NewEditor("same"); }, &KORVidCtlLineEditor::TextChanged,
     Act<KORVidCtlLineEditor>([](auto* e) { return e->UserType("same"); }), "Text", "same", false, false},
};

class UserActions : public ::testing::TestWithParam<UserActionCase> {};

TEST_P(UserActions, ReachTheValueNotifyWhenChangedAndRaiseByKind) {
  const UserActionCase& c = GetParam();
  // Declared before the control and so destroyed after it, which keeps the log alive for as long
  // as the control can notify it.
  PropertyLog log;
  auto control = KORRef<KORVidWidget>::Adopt(c.make());
  // Listening begins after the control is made, so changes from its set-up do not appear in the
  // log.
  log.Listen(control.get());
  auto events = CountEvents(control.get(), c.event());

  // Taking the action is expected in every row, including those where the value stays the same.
  EXPECT_TRUE(c.act(control.get()));
  EXPECT_EQ(PropertyText(control.get(), c.property), c.valueAfter);
  EXPECT_EQ(log.Has(c.property), c.notified);
  EXPECT_EQ(events->count, c.raised ? 1 : 0);
  if (c.raised) {
    EXPECT_EQ(events->lastSender, control.get());
  }
}

TEST_P(UserActions, AreRefusedOnADisabledControl) {
  const UserActionCase& c = GetParam();
  PropertyLog log;
  auto control = KORRef<KORVidWidget>::Adopt(c.make());
  // Disabled before the log listens, so a notification from the flag itself could not upset the
  // empty-log check below.
  control->SetEnableFlag(false);
  const std::string before = PropertyText(control.get(), c.property);
  log.Listen(control.get());
  auto events = CountEvents(control.get(), c.event());

  EXPECT_FALSE(c.act(control.get()));
  EXPECT_EQ(PropertyText(control.get(), c.property), before);
  // Stricter than looking for one property: a refused action must send no notification of any
  // kind.
  EXPECT_TRUE(log.names.empty());
  EXPECT_EQ(events->count, 0);
}

// Test names may hold only letters, digits and underscores, so other characters are replaced:
// "decimal spin box typed, rounded" becomes "decimal_spin_box_typed__rounded". Labels must still
// differ after this, since duplicate names are an error. The cast to unsigned char is needed
// because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(EveryControl, UserActions, ::testing::ValuesIn(kUserActions), [](const auto& testCase) {
  std::string name = testCase.param.label;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// Where a slider sits decides whether the user can reach it.
struct PlacementCase {
  const char* label;
  // Runs once the slider sits on the selected page of an enabled, visible parent, so a row just
  // has to spoil the condition it is about.
  std::function<void(KORVidWidget* parent, KORVidCtlTab* tab, KORVidCtlSlider* slider)> arrange;
  bool accepted;
};

// The first row is the control case that must be accepted; each other row spoils one condition.
// Index 7 lies past the two pages built by the test, so the slider's page is not the selected one.
const PlacementCase kPlacements[] = {
    {"shown and enabled", [](auto*, auto*, auto*) {}, true},
    {"hidden itself", [](auto*, auto*, auto* s) { s->SetVisibleFlag(false); }, false},
    {"in a hidden ancestor", [](auto* p, auto*, auto*) { p->SetVisibleFlag(false); }, false},
    {"in a disabled ancestor", [](auto* p, auto*, auto*) { p->SetEnableFlag(false); }, false},
    {"on an unselected tab page", [](auto*, auto* t, auto*) { t->SetSelectedIndex(0); }, false},
    {"on a tab index with no page", [](auto*, auto* t, auto*) { t->SetSelectedIndex(7); }, false},
    {"queued for destruction", [](auto*, auto*, auto* s) { s->RequestDelayedDestruction(); }, false},
};

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, DecideWhetherAUserActionIsTaken) {
  const PlacementCase& c = GetParam();
  auto parent = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "Section"));
  auto* tab = new KORVidCtlTab(parent.get(), "Tab");
  // Page0 takes index 0, which puts the slider's page at index 1. The unselected-page row depends
  // on this order when it selects 0.
  new KORVidWidget(tab, "Page0");
  auto* page1 = new KORVidWidget(tab, "Page1");
  tab->SetSelectedIndex(1);
  auto* slider = new KORVidCtlSlider(page1, "Slider");
  // An extra reference keeps the slider valid for the checks below, even in the row that queues it
  // for destruction.
  auto keep = KORRef<KORVidCtlSlider>::Share(slider);
  c.arrange(parent.get(), tab, slider);

  EXPECT_EQ(slider->UserSlide(30), c.accepted);
  // The slider is never given a position, so a refused action must leave it at its initial 0.
  EXPECT_EQ(slider->GetValue(), c.accepted ? 30 : 0);
  // Empties the destruction queue after the last check, so a slider queued by one row does not
  // stay pending into the next test.
  KORDelayedDestruction::Perform();
}

INSTANTIATE_TEST_SUITE_P(Slider, Placements, ::testing::ValuesIn(kPlacements), [](const auto& testCase) {
  std::string name = testCase.param.label;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// Both controls have three choices, so valid indexes are 0 to 2 and 3 is the first one past the
// end. Unlike a slider or spin box, which move to the nearest limit, a choice out of range is
// refused: the call returns false and the selection stays at 1.
TEST(ControlRules, ChoicesOutOfRangeAreRefused) {
  auto combo = KORRef<KORVidCtlSimpleCombo>::Adopt(NewCombo(1));
  auto tab = KORRef<KORVidCtlTab>::Adopt(NewTab(1));
  auto comboEvents = CountEvents(combo.get(), KORVidCtlSimpleCombo::SelectionChanged());
  auto tabEvents = CountEvents(tab.get(), KORVidCtlTab::SelectionChanged());
  EXPECT_FALSE(combo->UserSelect(3));
  EXPECT_FALSE(combo->UserSelect(-1));
  EXPECT_FALSE(tab->UserSelectTab(3));
  EXPECT_EQ(combo->GetSelectedIndex(), 1);
  EXPECT_EQ(tab->GetSelectedIndex(), 1);
  EXPECT_EQ(comboEvents->count + tabEvents->count, 0);
}

TEST(ControlRules, SliderNotificationFlagRaisesInsideTheCallEvenWhenUnchanged) {
  auto slider = KORRef<KORVidCtlSlider>::Adopt(NewSlider(20));
  // Starts at a value no position in the slider's range can have, so a handler that did not run
  // would show up.
  int positionSeen = -1;
  // Reads the slider from inside the event, which proves that the position is stored before the
  // event is raised. The cast holds because the probe is attached to this slider alone.
  struct Probe : KORSYPEventHandler {
    explicit Probe(int* target) : seen(target) {}
    void Invoke(KORBaseUnknown* sender, KORSYPEventArgs*) override {
      *seen = static_cast<KORVidCtlSlider*>(sender)->GetValue();
    }
    int* seen;
  };
  auto probe = KORRef<Probe>::Adopt(new Probe(&positionSeen));
  slider->AddHandler(KORVidCtlSlider::ValueChanged(), probe.get());
  auto events = CountEvents(slider.get(), KORVidCtlSlider::ValueChanged());

  slider->SetValue(60, true);
  EXPECT_EQ(positionSeen, 60);  // the handler already sees the new position
  // The same position again: with the flag set, the event is raised even without a change, unlike
  // a user's slide to the same place.
  slider->SetValue(60, true);
  EXPECT_EQ(events->count, 2);
  // Without the flag, or with false, a programmatic change stays silent, so the count is still 2.
  slider->SetValue(10);
  slider->SetValue(10, false);
  EXPECT_EQ(events->count, 2);
  slider->SetValue(-5, true);  // clamped, still raised
  EXPECT_EQ(slider->GetValue(), 0);
  EXPECT_EQ(events->count, 3);
}

TEST(ControlRules, SpinBoxNotificationFlagRaisesAndProgrammaticValuesAreNotClamped) {
  auto spin = KORRef<KORVidCtlSpinBox>::Adopt(NewSpin(3));
  auto events = CountEvents(spin.get(), KORVidCtlSpinBox::ValueChanged());
  // 42 lies outside the range of 0 to 10 and is kept as it is, whereas a user typing 50 would end
  // at 10.
  spin->SetValue(42);
  EXPECT_EQ(spin->GetValue(), 42);
  EXPECT_EQ(events->count, 0);
  // The value is already 42, so this shows that the flag raises the event without a change.
  spin->SetValue(42, true);
  EXPECT_EQ(events->count, 1);
  spin->SetRange(0, 5);
  EXPECT_EQ(spin->GetValue(), 42);  // a range change leaves a shown value alone
}

// A binding refresh writes the property: the value is shown as it is and nothing is raised.
struct RefreshCase {
  const char* label;
  std::function<KORVidWidget*()> make;
  std::function<KORSYPEvent*()> event;
  const char* property;
  // Must hold the type the property takes, such as an int for a position or a bool for a check
  // state.
  KORSYPValue written;
  const char* shown;
};

// Three rows write what a user could not enter: 500 on a slider that ends at 100, -8 on a spin box
// that starts at 0, and 1.23456 on a two-decimal box. User input would be clamped or rounded, but
// a refresh must show it unaltered. Every row writes a value other than the starting one, since
// the test expects a notification from the first write.
const RefreshCase kRefreshes[] = {
    {"slider position past its maximum", [] { return NewSlider(5); }, &KORVidCtlSlider::ValueChanged, "Position",
     KORSYPValue(500), "500"},
    {"spin box value below its minimum", [] { return NewSpin(5); }, &KORVidCtlSpinBox::ValueChanged, "Value",
     KORSYPValue(-8), "-8"},
    {"decimal spin box value finer than its decimals", [] { return NewDoubleSpin(1.0); },
     &KORVidCtlDoubleSpinBox::ValueChanged, "Value", KORSYPValue(1.23456), "1.23456"},
    {"combo index", [] { return NewCombo(0); }, &KORVidCtlSimpleCombo::SelectionChanged, "SelectedIndex",
     KORSYPValue(2), "2"},
    {"check box state", [] { return NewCheckBox(false); }, &KORVidCtlCheckBox::Toggled, "CheckState", KORSYPValue(true),
     "true"},
    {"line editor text", [] { return NewEditor("a"); }, &KORVidCtlLineEditor::TextChanged, "Text", KORSYPValue("b"),
     "b"},
};

class Refreshes : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(Refreshes, ShowTheValueUnalteredNotifyOnceAndRaiseNothing) {
  const RefreshCase& c = GetParam();
  PropertyLog log;
  auto control = KORRef<KORVidWidget>::Adopt(c.make());
  log.Listen(control.get());
  auto events = CountEvents(control.get(), c.event());

  // ASSERT rather than EXPECT, because the checks after it mean nothing if the property could not
  // be written.
  ASSERT_TRUE(WriteProperty(control.get(), c.property, c.written));
  EXPECT_EQ(PropertyText(control.get(), c.property), c.shown);
  EXPECT_TRUE(log.Has(c.property));
  // The second write is compared with this count and not with a fixed number, so the test does not
  // depend on how many names the first write logged.
  const size_t notified = log.names.size();
  ASSERT_TRUE(WriteProperty(control.get(), c.property, c.written));
  EXPECT_EQ(log.names.size(), notified);  // unchanged: no echo
  EXPECT_EQ(events->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Properties, Refreshes, ::testing::ValuesIn(kRefreshes), [](const auto& testCase) {
  std::string name = testCase.param.label;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(ControlRules, SliderRangeChangeMovesThePositionSilently) {
  PropertyLog log;
  // Starts at 80 so that the new maximum of 50 has to move the position.
  auto slider = KORRef<KORVidCtlSlider>::Adopt(NewSlider(80));
  log.Listen(slider.get());
  auto events = CountEvents(slider.get(), KORVidCtlSlider::ValueChanged());
  slider->SetRange(0, 50);
  EXPECT_EQ(slider->GetValue(), 50);
  EXPECT_TRUE(log.Has("Position"));
  EXPECT_TRUE(log.Has("Maximum"));
  // The position moved through a range change and not through the user, so the property notifies
  // but ValueChanged stays silent.
  EXPECT_EQ(events->count, 0);

  // The range was 0 to 50, so a minimum of 70 lifts the maximum to 70 and leaves 70 as the one
  // position the slider can take.
  slider->SetMinimum(70);  // a maximum below the minimum follows it
  EXPECT_EQ(slider->GetMaximum(), 70);
  EXPECT_EQ(slider->GetValue(), 70);
}
}  // namespace
