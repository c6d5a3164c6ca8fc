/*
 * Checks how a toolkit widget passes events to the methods bound to it, and how long the objects
 * involved stay alive. Events come from a factory, methods of small receiver widgets are bound to
 * a widget for one event, and a dispatch on that widget runs them. Receivers write to a string log
 * owned by the test, so comparing the whole log shows what ran, how often and in what order. The
 * last tests add the delayed destruction queue, where a queued widget ends only when the queue is
 * performed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"
#include "kor/KORVidCtl.h"

namespace {
// Writes one entry per call, such as first:Changed. The log is borrowed and must outlive the
// receiver. A call without a sender gets a suffix, so the exact comparisons in the tests would
// catch it.
class Receiver : public KORVidWidget {
 public:
  explicit Receiver(std::vector<std::string>* log, std::string tag = "r") : _log(log), _tag(std::move(tag)) {}
  void OnEvent(KORBaseUnknown* sender, KORSYPEventArgs* args) {
    _log->push_back(_tag + ":" + args->GetEvent()->GetName() + (sender ? "" : ":nosender"));
  }

 private:
  std::vector<std::string>* _log;
  std::string _tag;
};

// Its toolkit base is not its first: a method bound through it must still see the whole object.
struct Tag {
  std::string text = "late base";
};
class LateBaseReceiver : public Tag, public KORVidWidget {
 public:
  explicit LateBaseReceiver(std::vector<std::string>* log) : _log(log) {}
  // The entry comes from text, a member of the other base, so it is right only if the method ran
  // on a properly converted LateBaseReceiver. The method is virtual so that an override can be
  // reached through this class's method pointer.
  virtual void OnEvent(KORBaseUnknown*, KORSYPEventArgs*) { _log->push_back(text); }
  void OnOther(KORBaseUnknown*, KORSYPEventArgs*) { _log->push_back("other of " + text); }

 protected:
  std::vector<std::string>* _log;
};
class OverridingReceiver : public LateBaseReceiver {
 public:
  using LateBaseReceiver::LateBaseReceiver;
  void OnEvent(KORBaseUnknown*, KORSYPEventArgs*) override { _log->push_back("override of " + text); }
};

KORSYPEvent* NewTestEvent(const char* name, const KORMetaClass* owner) {
  // The same name and owner give the same event, so the tests that ask for Changed of KORVidWidget
  // share one object. They do not disturb each other because handlers are bound per widget.
  return KORSYPEventFactory::NewEvent(name, 2, KORSYPEventArgs::ClassMetaObject(), owner);
}
}  // namespace

TEST(Events, FactoryGivesOneEventPerNameAndOwner) {
  KORSYPEvent* a = NewTestEvent("ValueChanged", KORVidWidget::ClassMetaObject());
  EXPECT_EQ(a, NewTestEvent("ValueChanged", KORVidWidget::ClassMetaObject()));
  EXPECT_NE(a, NewTestEvent("ValueChanged", KORVidCtl::ClassMetaObject()));
  EXPECT_STREQ(a->GetName(), "ValueChanged");
}

TEST(Events, HandlersRunInBindingOrderOnlyForTheirEvent) {
  std::vector<std::string> log;
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "w"));
  auto first = KORRef<Receiver>::Adopt(new Receiver(&log, "first"));
  auto second = KORRef<Receiver>::Adopt(new Receiver(&log, "second"));
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  KORSYPEvent* other = NewTestEvent("ChangedToo", KORVidCtl::ClassMetaObject());
  KORSYPBindHandler(widget.get(), changed, first.get(), &Receiver::OnEvent);
  KORSYPBindHandler(widget.get(), changed, second.get(), &Receiver::OnEvent);
  // This binding must stay silent: if it ran, first:ChangedToo would join the log.
  KORSYPBindHandler(widget.get(), other, first.get(), &Receiver::OnEvent);

  EXPECT_TRUE(widget->DispatchEvent(changed));
  EXPECT_EQ(log, (std::vector<std::string>{"first:Changed", "second:Changed"}));
}

TEST(Events, BoundMethodRunsOnTheWholeReceiverAndHonoursOverrides) {
  std::vector<std::string> log;
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget);
  auto plain = KORRef<LateBaseReceiver>::Adopt(new LateBaseReceiver(&log));
  // The receiver is held and bound as a LateBaseReceiver. A call through a pointer to a virtual
  // method picks the override by the object's real class.
  auto overriding = KORRef<LateBaseReceiver>::Adopt(new OverridingReceiver(&log));
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  KORSYPBindHandler(widget.get(), changed, plain.get(), &LateBaseReceiver::OnEvent);
  KORSYPBindHandler(widget.get(), changed, plain.get(), &LateBaseReceiver::OnOther);
  KORSYPBindHandler(widget.get(), changed, overriding.get(), &LateBaseReceiver::OnEvent);

  EXPECT_TRUE(widget->DispatchEvent(changed));
  EXPECT_EQ(log, (std::vector<std::string>{"late base", "other of late base", "override of late base"}));
}

TEST(Events, AMethodBoundToSeveralWidgetsRunsForEachAndNeverForAReceiverGone) {
  std::vector<std::string> log;
  auto first = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "first"));
  auto second = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "second"));
  auto third = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "third"));
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  auto* gone = new Receiver(&log, "gone");
  KORSYPBindHandler(first.get(), changed, gone, &Receiver::OnEvent);
  KORSYPBindHandler(second.get(), changed, gone, &Receiver::OnEvent);
  EXPECT_TRUE(first->DispatchEvent(changed));
  EXPECT_TRUE(second->DispatchEvent(changed));
  gone->Release();
  // Likely made where the first one was: it must still get a handler of its own.
  auto next = KORRef<Receiver>::Adopt(new Receiver(&log, "next"));
  KORSYPBindHandler(third.get(), changed, next.get(), &Receiver::OnEvent);
  // The first widget was bound to the receiver that is now gone. Dispatch still succeeds and adds
  // nothing to the log; had next been taken for the old receiver, next:Changed would appear twice.
  EXPECT_TRUE(first->DispatchEvent(changed));
  EXPECT_TRUE(third->DispatchEvent(changed));

  EXPECT_EQ(log, (std::vector<std::string>{"gone:Changed", "gone:Changed", "next:Changed"}));
}

TEST(Events, DispatchRefusesMissingArgumentsAndAcceptsNoHandler) {
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget);
  EXPECT_FALSE(widget->Dispatch(nullptr));
  auto noEvent = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(nullptr));
  EXPECT_FALSE(widget->Dispatch(noEvent.get()));
  // True means that the event was sent out, not that anyone handled it.
  EXPECT_TRUE(widget->DispatchEvent(NewTestEvent("Nobody", KORVidWidget::ClassMetaObject())));
}

TEST(Events, DeadReceiverIsNeverCalled) {
  std::vector<std::string> log;
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget);
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  {
    // The end of this block drops the only reference, because the binding holds none that would
    // keep the receiver alive.
    auto receiver = KORRef<Receiver>::Adopt(new Receiver(&log));
    KORSYPBindHandler(widget.get(), changed, receiver.get(), &Receiver::OnEvent);
  }
  EXPECT_TRUE(widget->DispatchEvent(changed));
  EXPECT_TRUE(log.empty());
}

TEST(Events, BindingHelperReportsEachMissingPart) {
  std::vector<std::string> log;
  auto widget = KORRef<KORVidWidget>::Adopt(new KORVidWidget);
  auto receiver = KORRef<Receiver>::Adopt(new Receiver(&log));
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  KORCapturingFailureSink sink;
  EXPECT_FALSE(KORSYPBindHandler<Receiver>(nullptr, changed, receiver.get(), &Receiver::OnEvent));
  EXPECT_FALSE(KORSYPBindHandler(widget.get(), nullptr, receiver.get(), &Receiver::OnEvent));
  EXPECT_FALSE(KORSYPBindHandler<Receiver>(widget.get(), changed, nullptr, &Receiver::OnEvent));
  ASSERT_EQ(sink.Reports().size(), 3u);
  // The conditions are compared as text, one report per failed call in call order, so renaming
  // what the helper checks means changing these lines.
  EXPECT_EQ(sink.Reports()[0].condition, "i_pSupport");
  EXPECT_EQ(sink.Reports()[1].condition, "i_pEvent");
  EXPECT_EQ(sink.Reports()[2].condition, "i_pObj");
  EXPECT_EQ(widget->GetHandlerCount(changed), 0);
}

TEST(Events, HandlerMayBindAndQueueDestructionDuringDispatch) {
  std::vector<std::string> log;
  auto* widget = new KORVidWidget;
  KORBaseUnknown_WR weak(widget);
  KORSYPEvent* changed = NewTestEvent("Changed", KORVidWidget::ClassMetaObject());
  auto late = KORRef<Receiver>::Adopt(new Receiver(&log, "late"));
  // This handler is built by hand around a lambda instead of through the binding helper. It queues
  // its own widget for destruction from inside that widget's dispatch, which must still be able to
  // finish.
  auto* handler = new KORSYPWeakMethodHandler(widget, [&](KORBaseUnknown*, KORBaseUnknown* sender, KORSYPEventArgs*) {
    log.push_back("first");
    auto* self = static_cast<KORVidWidget*>(sender);
    KORSYPBindHandler(self, changed, late.get(), &Receiver::OnEvent);
    self->RequestDelayedDestruction();
  });
  widget->AddHandler(changed, handler);
  // AddHandler keeps a reference of its own, so the one from new is given back.
  handler->Release();

  EXPECT_TRUE(widget->DispatchEvent(changed));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));  // bound during the dispatch: next time
  EXPECT_TRUE(weak.IsAlive());
  // Queueing alone ends nothing; the widget lives until this call, and the test does not release
  // it itself.
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(weak.IsAlive());
}

TEST(Events, QueuedChildOfADestroyedParentIsReleasedOnce) {
  auto* parent = new KORVidWidget(nullptr, "parent");
  auto* child = new KORVidWidget(parent, "child");
  KORBaseUnknown_WR weakChild(child);
  // The child is queued while the parent still owns it, so two references are in play. The parent
  // gives up one and Perform the other; releasing the same one twice would touch a freed object.
  child->RequestDelayedDestruction();
  parent->Release();                 // takes the child's ownership reference with it
  EXPECT_TRUE(weakChild.IsAlive());  // the queue still holds it
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(weakChild.IsAlive());
}
