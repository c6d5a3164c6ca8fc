/*
 * Checks how windows and dialogs live, close and answer the user, by calling the User... methods
 * and reading their result, the visible flag and the events counted by handlers. A destruction
 * that is asked for is only queued, and KORDelayedDestruction::Perform carries it out, so the
 * tests call Perform before they expect a widget to be gone. KORBaseUnknown_WR watches a widget
 * without keeping it alive and can still be asked after its end. The dialog tests share a fixture
 * whose dialog is shown, has no parent and offers accept and reject.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "kor/ControlTestSupport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORCommand.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidFraPanel.h"
#include "kor/KORVidLayGrid.h"

namespace {
// Compares addresses only and never reads through the pointer, so it can also be asked about a
// window that has been destroyed.
bool IsRegistered(const KORVidWidget* window) {
  const auto windows = KORVidWidget::GetWindows();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

TEST(Window, IsBornHiddenAndRegisteredUntilDestroyed) {
  auto command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
  auto* panel = new KORVidFraPanel(command.get(), "VisQualityMgtPanel", 2, 0);
  KORBaseUnknown_WR watch(panel);
  // The plain address is kept for the last check, where the panel no longer exists and only its
  // absence from the window list can be tested.
  const KORVidWidget* address = panel;
  EXPECT_FALSE(panel->GetVisibleFlag());
  EXPECT_TRUE(panel->IsWindow());
  EXPECT_TRUE(IsRegistered(panel));
  EXPECT_EQ(panel->GetParentCommand(), command.get());
  EXPECT_EQ(panel->GetPanelStyle(), 2);

  // The request alone does not end the panel. Both checks below hold only after Perform has worked
  // through the queue.
  panel->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(watch.IsAlive());
  EXPECT_FALSE(IsRegistered(address));
}

// Follows three widgets through the same window: one replaced by another, one replaced by null,
// and one still in place when the window ends.
TEST(Window, OwnsItsApplicativeWidget) {
  auto window = KORRef<KORVidFraWindow>::Adopt(new KORVidFraWindow(nullptr, "Window"));
  auto* first = new KORVidWidget(nullptr, "First");
  KORBaseUnknown_WR watchFirst(first);
  window->SetApplicativeWidget(first);
  EXPECT_EQ(window->GetApplicativeWidget(), first);

  auto* second = new KORVidWidget(nullptr, "Second");
  KORBaseUnknown_WR watchSecond(second);
  // The replaced widget must be destroyed and not merely detached. After Perform the window has
  // one child, the second widget.
  window->SetApplicativeWidget(second);
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(watchFirst.IsAlive());
  EXPECT_EQ(window->GetChildCount(), 1);

  window->SetApplicativeWidget(nullptr);  // an empty window is fine
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(watchSecond.IsAlive());
  EXPECT_EQ(window->GetApplicativeWidget(), nullptr);

  auto* last = new KORVidWidget(nullptr, "Last");
  KORBaseUnknown_WR watchLast(last);
  window->SetApplicativeWidget(last);
  // Assigning an empty reference gives up the window's only owner. No Perform follows, so the
  // window and its content must end at once.
  window = KORRef<KORVidFraWindow>();
  EXPECT_FALSE(watchLast.IsAlive());  // ends with its window
}

TEST(Window, CloseBoxHidesThenTellsItsHandlers) {
  auto window = KORRef<KORVidFraWindow>::Adopt(new KORVidFraWindow(nullptr, "Window"));
  EXPECT_FALSE(window->UserClose());  // hidden: nothing to close
  window->SetVisibleFlag(true);
  EXPECT_TRUE(window->UserClose());
  EXPECT_FALSE(window->GetVisibleFlag());

  window->SetVisibleFlag(true);
  // The handler is attached after the first close, so the count of 1 belongs to the second close
  // alone.
  auto closed = CountEvents(window.get(), KORVidFraWindow::Closed());
  EXPECT_TRUE(window->UserClose());
  EXPECT_EQ(closed->count, 1);
  EXPECT_FALSE(window->GetVisibleFlag());
}

// Scripts, records and style files hold these values.
static_assert(KORVidFraDialog::AcceptButton == 2 && KORVidFraDialog::RejectButton == 16 &&
              KORVidFraDialog::AcceptAndRejectButtons == 18 && KORVidFraDialog::EscapeButton == 32);

// Each test gets a fresh dialog with buttons 2 + 16 = 18 and accept as the default button. The two
// counters start at zero and are attached after the dialog is shown.
class Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = KORRef<KORVidFraDialog>::Adopt(new KORVidFraDialog(nullptr, "SavePresetDialog"));
    dialog->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
    dialog->SetDefaultButton(KORVidFraDialog::AcceptButton);
    dialog->SetVisibleFlag(true);
    accepted = CountEvents(dialog.get(), KORVidFraDialog::AcceptButtonClicked());
    rejected = CountEvents(dialog.get(), KORVidFraDialog::RejectButtonClicked());
  }
  // Runs before the fixture's references are released, so whatever a test left in the destruction
  // queue ends here and does not reach the next test.
  void TearDown() override { KORDelayedDestruction::Perform(); }
  KORRef<KORVidFraDialog> dialog;
  KORRef<CountingHandler> accepted;
  KORRef<CountingHandler> rejected;
};

TEST_F(Dialog, ButtonsRaiseTheirEventWithTheDialogAsSender) {
  EXPECT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  EXPECT_EQ(accepted->count, 1);
  EXPECT_EQ(accepted->lastSender, dialog.get());
  // The second press is taken because the first one left the dialog shown.
  EXPECT_TRUE(dialog->UserPressButton(KORVidFraDialog::RejectButton));
  EXPECT_EQ(rejected->count, 1);
  EXPECT_TRUE(dialog->GetVisibleFlag());  // without auto-close the owner decides
}

TEST_F(Dialog, ButtonsItDoesNotShowCannotBePressed) {
  // Narrows the buttons from 18 to 16. Accept (2) is no longer among them and escape (32) never
  // was, so both presses are refused and no event is raised.
  dialog->SetStandardButtons(KORVidFraDialog::RejectButton);
  EXPECT_FALSE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  EXPECT_FALSE(dialog->UserPressButton(KORVidFraDialog::EscapeButton));
  EXPECT_EQ(accepted->count + rejected->count, 0);
}

TEST_F(Dialog, EnterPressesTheDefaultButtonOnlyWhenItIsShown) {
  // One row is a set of shown buttons, the default button, whether Enter is taken, and the events
  // expected. Enter counts only if the default is among the buttons: 18 contains 2 and 16, but not
  // 32, and 16 alone does not contain 2. A default of 0 means there is none.
  struct Case {
    int buttons;
    int defaultButton;
    bool taken;
    int accepts;
    int rejects;
  };
  for (const Case& c : std::initializer_list<Case>{
           {KORVidFraDialog::AcceptAndRejectButtons, KORVidFraDialog::AcceptButton, true, 1, 0},
           {KORVidFraDialog::AcceptAndRejectButtons, KORVidFraDialog::RejectButton, true, 0, 1},
           {KORVidFraDialog::AcceptAndRejectButtons, 0, false, 0, 0},
           {KORVidFraDialog::AcceptAndRejectButtons, KORVidFraDialog::EscapeButton, false, 0, 0},
           {KORVidFraDialog::RejectButton, KORVidFraDialog::AcceptButton, false, 0, 0}}) {
    // The rows share the dialog and its counters, so the counts start again at zero for each row.
    accepted->count = rejected->count = 0;
    dialog->SetStandardButtons(c.buttons);
    dialog->SetDefaultButton(c.defaultButton);
    EXPECT_EQ(dialog->UserEnter(), c.taken) << c.buttons << "/" << c.defaultButton;
    EXPECT_EQ(accepted->count, c.accepts);
    EXPECT_EQ(rejected->count, c.rejects);
  }
}

// The accept button is shown and is the default throughout, so each refusal comes from the state
// of the dialog: disabled, hidden, or behind another modal dialog. Each state is undone before the
// next one is tried.
TEST_F(Dialog, EnterIsRefusedLikeAnyUserActionWhenTheDialogCannotTakeIt) {
  dialog->SetEnableFlag(false);
  EXPECT_FALSE(dialog->UserEnter());
  dialog->SetEnableFlag(true);
  dialog->SetVisibleFlag(false);
  EXPECT_FALSE(dialog->UserEnter());

  dialog->SetVisibleFlag(true);
  auto other = KORRef<KORVidFraDialog>::Adopt(new KORVidFraDialog(nullptr, "Other"));
  other->SetModal(true);
  other->SetVisibleFlag(true);
  EXPECT_FALSE(dialog->UserEnter());  // behind another modal dialog
  EXPECT_EQ(accepted->count, 0);
}

TEST_F(Dialog, EscapeAndCloseBoxRejectWhateverTheEscapeButton) {
  // The dialog is shown only once, in SetUp, yet both actions must be taken on every turn. So
  // neither may leave it unable to take the next one, unlike the plain window, which its close box
  // hides.
  for (int escape : std::initializer_list<int>{0, KORVidFraDialog::AcceptButton, KORVidFraDialog::RejectButton,
                                               KORVidFraDialog::EscapeButton}) {
    dialog->SetEscapeButton(escape);
    EXPECT_TRUE(dialog->UserEscape());
    EXPECT_TRUE(dialog->UserClose());
  }
  // Four escape buttons times two actions make 8 rejects. The accept button set as escape button
  // must not turn any of them into an accept.
  EXPECT_EQ(rejected->count, 8);
  EXPECT_EQ(accepted->count, 0);
}

TEST_F(Dialog, ModalDialogRefusesActionsOnOtherWindowsWhileShown) {
  auto panel = KORRef<KORVidFraWindow>::Adopt(new KORVidFraWindow(nullptr, "Panel"));
  panel->SetVisibleFlag(true);
  auto* outside = new KORVidCtlSlider(panel.get(), "Outside");
  // The content is built without a parent and joins the dialog only after modality is set. The
  // slider inside must be recognised as part of the dialog when the user acts, not when it was
  // created.
  auto* content = new KORVidLayGrid;
  auto* inside = new KORVidCtlSlider(content, "Inside");
  dialog->SetModal(true);                 // set while shown
  dialog->SetApplicativeWidget(content);  // content built after showing

  EXPECT_FALSE(outside->UserSlide(10));
  EXPECT_FALSE(panel->UserClose());
  EXPECT_TRUE(inside->UserSlide(10));

  // Hiding the dialog lifts the block although it is still modal. Below, it is shown again without
  // being modal, which must not block either.
  dialog->SetVisibleFlag(false);
  EXPECT_TRUE(outside->UserSlide(10));
  dialog->SetVisibleFlag(true);
  dialog->SetModal(false);
  EXPECT_TRUE(outside->UserSlide(20));
}

TEST_F(Dialog, AutoCloseHidesAfterTheHandlersAndDestroysAParentlessDialog) {
  bool shownDuringHandler = false;
  // Notes whether the dialog is visible while its handlers run, since after the press it is hidden
  // in any case. It writes to a variable of the test, which therefore has to outlive the probe.
  struct Probe : KORSYPEventHandler {
    explicit Probe(bool* target) : shown(target) {}
    void Invoke(KORBaseUnknown* sender, KORSYPEventArgs*) override {
      *shown = static_cast<KORVidFraDialog*>(sender)->GetVisibleFlag();
    }
    bool* shown;
  };
  auto probe = KORRef<Probe>::Adopt(new Probe(&shownDuringHandler));
  dialog->AddHandler(KORVidFraDialog::AcceptButtonClicked(), probe.get());
  dialog->SetAutoClose(true);
  KORBaseUnknown_WR watch(dialog.get());
  // Detach gives up the reference without releasing it, so the fixture no longer ends the dialog
  // and its own auto-close has to. The raw pointer may be used only until Perform runs.
  KORVidFraDialog* raw = dialog.Detach();  // the dialog now owns itself, as the library leaves it

  EXPECT_TRUE(raw->UserPressButton(KORVidFraDialog::AcceptButton));
  EXPECT_TRUE(shownDuringHandler);
  EXPECT_FALSE(raw->GetVisibleFlag());
  EXPECT_FALSE(raw->BlocksOtherWindows());
  // Auto-close hides the dialog at once but only queues its destruction, so the code that pressed
  // the button can still use it after the call returns.
  EXPECT_TRUE(watch.IsAlive());
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(watch.IsAlive());
}

TEST_F(Dialog, AutoCloseLeavesADialogWithAParentToItsOwner) {
  auto frame = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "EditorFrame"));
  auto* owned = new KORVidFraDialog(frame.get(), "DeletePresetDialog");
  owned->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
  owned->SetAutoClose(true);
  owned->SetVisibleFlag(true);
  KORBaseUnknown_WR watch(owned);
  EXPECT_TRUE(owned->UserEscape());
  KORDelayedDestruction::Perform();
  // Unlike the dialog without a parent, this one is only hidden. It stays alive after Perform, so
  // its owner may show it again or end it.
  EXPECT_TRUE(watch.IsAlive());
  EXPECT_FALSE(owned->GetVisibleFlag());
}

TEST_F(Dialog, AHandlerMayQueueTheDialogsDestruction) {
  struct Destroyer : KORSYPEventHandler {
    void Invoke(KORBaseUnknown* sender, KORSYPEventArgs*) override {
      // Queues the destruction from inside the event, while the dialog is still working through
      // the button press.
      static_cast<KORVidWidget*>(sender)->RequestDelayedDestruction();
    }
  };
  auto destroyer = KORRef<Destroyer>::Adopt(new Destroyer);
  dialog->AddHandler(KORVidFraDialog::RejectButtonClicked(), destroyer.get());
  dialog->SetAutoClose(true);
  KORBaseUnknown_WR watch(dialog.get());
  dialog.Detach();
  EXPECT_TRUE(static_cast<KORVidFraDialog*>(watch.Peek())->UserEscape());
  // The handler and auto-close both ask for the destruction, yet the dialog must stand in the
  // queue only once.
  EXPECT_EQ(KORDelayedDestruction::GetPendingCount(), 1);
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(watch.IsAlive());
}
}  // namespace
