/*
 * Checks what hooks see when widgets raise events, and in which order. Hooks and handlers append
 * to one shared log, so a single comparison of that log proves both the calls and their sequence.
 * Either kind can also run an action while it is being called, which is how nested dispatches and
 * changes to the hook list are provoked. Installed hooks are state shared by the whole process, so
 * a test has to remove its own before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kor/KORRef.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"
#include "kor/KORSYPEventHandler.h"
#include "kor/KORSYPEventHook.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidFraWindow.h"

namespace {
// Logs "tag:Class/Name:Event" and may act on each event it sees.
class LoggingHook : public KORSYPEventHook {
 public:
  LoggingHook(std::vector<std::string>* log, std::string tag) : _log(log), _tag(std::move(tag)) {}
  // Takes the hook off the shared list even when a test ends early, so no pointer to a dead local
  // stays behind. Removing a hook that is no longer installed does nothing.
  ~LoggingHook() override { Remove(this); }
  void EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs& iArgs) override {
    EXPECT_EQ(iArgs.GetEvent(), &iEvent);
    _log->push_back(_tag + ":" + iSender.GetMetaObject()->GetName() + "/" + iSender.GetName().str() + ":" +
                    iEvent.GetName());
    // Runs after the line is logged, so whatever the action causes appears later in the log.
    if (onEvent) onEvent();
  }
  std::function<void()> onEvent;

 private:
  // Not owned: the log has to be declared before the hook so that it outlives it.
  std::vector<std::string>* _log;
  std::string _tag;
};

// A handler that logs its call and then runs an action (a nested dispatch).
class ActingHandler : public KORSYPEventHandler {
 public:
  ActingHandler(std::vector<std::string>* log, std::function<void()> action) : _log(log), _action(std::move(action)) {}
  void Invoke(KORBaseUnknown*, KORSYPEventArgs* iArgs) override {
    _log->push_back(std::string("handler:") + iArgs->GetEvent()->GetName());
    // Runs after logging, so a nested dispatch shows up behind the handler that started it.
    if (_action) _action();
  }

 private:
  std::vector<std::string>* _log;
  std::function<void()> _action;
};

// The factory gives one event per name and owner, so repeated calls with the same name yield the
// same event.
KORSYPEvent* TestEvent(const char* name) {
  return KORSYPEventFactory::NewEvent(name, 2, KORSYPEventArgs::ClassMetaObject(), KORVidWidget::ClassMetaObject());
}

TEST(EventHook, SeesEachRaisedEventBeforeItsHandlersInTheOrderRaised) {
  std::vector<std::string> log;
  LoggingHook hook(&log, "hook");
  KORSYPEventHook::Install(&hook);
  auto window = KORRef<KORVidFraWindow>::Adopt(new KORVidFraWindow(nullptr, "Window"));
  window->SetVisibleFlag(true);
  auto* box = new KORVidCtlCheckBox(window.get(), "Denoiser");
  auto* inner = new KORVidWidget(window.get(), "Inner");
  auto nested =
      KORRef<ActingHandler>::Adopt(new ActingHandler(&log, [&] { inner->DispatchEvent(TestEvent("Inside")); }));
  box->AddHandler(KORVidCtlCheckBox::Toggled(), nested.get());

  EXPECT_TRUE(box->UserCheck(true));
  EXPECT_FALSE(box->Dispatch(nullptr));  // refused: nothing to see
  auto noEvent = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(nullptr));
  EXPECT_FALSE(box->Dispatch(noEvent.get()));
  KORSYPEventHook::Remove(&hook);
  // The hook is gone but the handler is still bound. It logs once more and raises "Inside" again,
  // which now leaves no trace because inner has no handler.
  EXPECT_TRUE(box->UserCheck(false));

  EXPECT_EQ(log, (std::vector<std::string>{"hook:KORVidCtlCheckBox/Denoiser:Toggled", "handler:Toggled",
                                           "hook:KORVidWidget/Inner:Inside", "handler:Toggled"}));
}

TEST(EventHook, HooksRunInInstallationOrderAndMayComeAndGoWhileCalled) {
  std::vector<std::string> log;
  LoggingHook first(&log, "first"), second(&log, "second"), third(&log, "third"), late(&log, "late");
  KORSYPEventHook::Install(&first);
  KORSYPEventHook::Install(&second);
  KORSYPEventHook::Install(&first);  // once is enough
  KORSYPEventHook::Install(&third);
  // The first removes itself and the second, and installs a late one, at its first event.
  first.onEvent = [&] {
    KORSYPEventHook::Remove(&first);
    KORSYPEventHook::Remove(&second);
    KORSYPEventHook::Install(&late);
  };
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "W"));
  // At "One" the list is first, second, third. The first hook drops the second before its turn, so
  // it is skipped; the third still runs, and the late one waits for the next event.
  widget->DispatchEvent(TestEvent("One"));
  widget->DispatchEvent(TestEvent("Two"));
  EXPECT_EQ(log, (std::vector<std::string>{"first:KORVidWidget/W:One", "third:KORVidWidget/W:One",
                                           "third:KORVidWidget/W:Two", "late:KORVidWidget/W:Two"}));

  KORSYPEventHook::Remove(&third);
  KORSYPEventHook::Remove(&late);
  KORSYPEventHook::Remove(&late);  // harmless
  // Also fails if an earlier test in the same process left a hook installed.
  EXPECT_FALSE(KORSYPEventHook::AnyInstalled());
}
}  // namespace
