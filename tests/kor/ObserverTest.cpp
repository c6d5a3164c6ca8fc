/*
 * Checks what a registered observer is told as widgets are created, placed, changed, removed and
 * destroyed. A KORVidObservation registers the observer for as long as it exists, and the
 * announcements then arrive without any further connection to the widgets. TreeLog turns each one
 * into a line of text, and the tests compare the lines taken since the last check. The order of
 * the lines is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidFraWindow.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidObservation.h"
#include "kor/KORVidWidgetObserver.h"

namespace {
// Writes each announcement as one line, naming widgets by their names.
class TreeLog : public KORVidWidgetObserver {
 public:
  void WidgetCreated(KORVidWidget* w) override {
    // The parent appears only if it is already set when the creation is announced.
    Add("created " + Name(w) + (w->GetParentWidget() ? " in " + Name(w->GetParentWidget()) : ""));
  }
  void WidgetDestroying(KORVidWidget* w) override {
    // The child count shows that a widget is announced before its children are taken from it.
    Add("destroying " + Name(w) + " with " + std::to_string(w->GetChildCount()) + " children");
  }
  void ChildPlaced(KORVidWidget* p, KORVidWidget* c) override {
    std::string cell;
    // Reads the cell back from the grid during the callback, so the constraints must be stored
    // before the placement is announced. Other containers get no row text.
    if (auto* grid = KORCast<KORVidLayGrid>(p)) cell = " row " + std::to_string(grid->GetGridConstraints(c).row);
    Add("placed " + Name(c) + " in " + Name(p) + cell);
  }
  void ChildRemoved(KORVidWidget* p, KORVidWidget* c) override { Add("removed " + Name(c) + " from " + Name(p)); }
  void PropertyChanged(KORVidWidget* w, const char* name) override { Add(Name(w) + "." + name); }

  // Hands over the lines and leaves the log empty, so the next check sees only what happened
  // since.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;

 private:
  static std::string Name(KORVidWidget* w) { return w->GetName().str(); }
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

using Lines = std::vector<std::string>;

TEST(Observer, SeesATreeBuiltChangedAndTakenApart) {
  TreeLog log;
  KORVidObservation observation(&log);
  auto grid = KORRef<KORVidLayGrid>::Adopt(new KORVidLayGrid(nullptr, "Grid"));
  // This child is reported as created in Grid, with no placed line of its own.
  auto* label = new KORVidWidget(grid.get(), "Label");  // a parent widget at construction
  auto* combo = new KORVidCtlSimpleCombo(nullptr, "Combo");
  EXPECT_EQ(log.Take(), (Lines{"created Grid", "created Label in Grid", "created Combo"}));

  grid->Add(combo, KORVidLayGridConstraints(0, 2));
  grid->Add(combo, KORVidLayGridConstraints(0, 3));  // placed again: the new cell is already there
  combo->AddItems(KORListValKORUnicodeString({"Low", "High"}));
  // One selection gives two lines, first SelectedIndex and then Text, because the shown text
  // changes with it.
  combo->SetSelectedIndex(1);
  combo->SetSelectedIndex(1);  // unchanged: nothing
  label->SetVisibleFlag(false);
  EXPECT_EQ(log.Take(), (Lines{"placed Combo in Grid row 2", "placed Combo in Grid row 3", "Combo.Items",
                               "Combo.SelectedIndex", "Combo.Text", "Label.Visible"}));

  auto removed = KORRef<KORVidWidget>::Adopt(grid->RemoveChild(combo));
  // Removing handed the reference to the test, so combo is destroyed here and not with the grid.
  removed = KORRef<KORVidWidget>();
  // The grid is announced first, still with Label as its one child, and Label follows.
  grid = KORRef<KORVidLayGrid>();
  EXPECT_EQ(log.Take(), (Lines{"removed Combo from Grid", "destroying Combo with 0 children",
                               "destroying Grid with 1 children", "destroying Label with 0 children"}));
}

TEST(Observer, SeesADelayedDestructionWhenItIsPerformed) {
  TreeLog log;
  KORVidObservation observation(&log);
  auto* window = new KORVidFraWindow(nullptr, "Window");
  window->SetApplicativeWidget(new KORVidWidget(nullptr, "Content"));
  // Throws away the lines from building the window, which are not under test here.
  log.Take();

  window->RequestDelayedDestruction();
  // The request alone announces nothing; the lines come when Perform destroys the window and its
  // content.
  EXPECT_TRUE(log.Take().empty());
  KORDelayedDestruction::Perform();
  EXPECT_EQ(log.Take(), (Lines{"destroying Window with 1 children", "destroying Content with 0 children"}));
}

// An observer that goes away while being told is not told again, and the others still are.
TEST(Observer, EndsWithItsRegistration) {
  TreeLog first, second;
  auto firstObservation = std::make_unique<KORVidObservation>(&first);
  class Leaving : public KORVidWidgetObserver {
   public:
    std::unique_ptr<KORVidObservation>* registration = nullptr;
    // Ends a registration in the middle of an announcement. On later changes the pointer is
    // already empty, and resetting it again does nothing.
    void PropertyChanged(KORVidWidget*, const char*) override { registration->reset(); }
  } leaving;
  auto leavingObservation = std::make_unique<KORVidObservation>(&leaving);
  leaving.registration = &firstObservation;  // leaving ends the first one's registration
  // Registered last, so it is told after the leaving observer has changed the list of
  // registrations. It must not be skipped because of that.
  KORVidObservation secondObservation(&second);
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "W"));
  first.Take();
  second.Take();

  widget->SetEnableFlag(false);
  EXPECT_EQ(second.Take(), (Lines{"W.Enabled"}));
  EXPECT_EQ(first.Take(), (Lines{"W.Enabled"}));  // told before the leaving one ran
  widget->SetEnableFlag(true);
  EXPECT_TRUE(first.Take().empty());
  EXPECT_EQ(second.Take(), (Lines{"W.Enabled"}));
}

TEST(Observer, NothingIsObservedOnceEveryRegistrationEnded) {
  TreeLog log;
  { KORVidObservation observation(&log); }
  EXPECT_FALSE(KORVidObservation::IsObserved());
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "W"));
  widget->SetVisibleFlag(false);
  EXPECT_TRUE(log.Take().empty());
}
}  // namespace
