// Objects destroyed while the toolkit is calling them or about to: inside an event handler, inside
// a notification callback, between a delayed-destruction request and its execution. No handler of
// a dead receiver runs; the sanitizer build checks that nothing dead is touched or leaked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KOREventPublisher.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"
#include "kor/KORVidWidget.h"

namespace {

// A receiver that, when called, runs what it was given (which may destroy anything) and logs.
class Receiver : public KORVidWidget {
 public:
  // The log is held by reference and must outlive the receiver. Receivers of one test share it, so
  // it shows the order of calls across them.
  Receiver(std::vector<std::string>& ioLog, std::string iTag) : _log(ioLog), _tag(std::move(iTag)) {}
  std::function<void()> onCall;
  void OnEvent(KORBaseUnknown*, KORSYPEventArgs*) {
    // The tag is logged before onCall runs, because onCall may destroy this very object; after
    // that call no member is touched.
    _log.push_back(_tag);
    if (onCall) onCall();
  }

 private:
  std::vector<std::string>& _log;
  std::string _tag;
};

// The tests call this anew for each binding and each dispatch, so they rely on the factory's
// events of this name being matched with one another.
KORSYPEvent* Changed() {
  return KORSYPEventFactory::NewEvent("LifetimeChanged", 2, KORSYPEventArgs::ClassMetaObject(),
                                      KORVidWidget::ClassMetaObject());
}

class Publisher : public KOREventPublisher {};

}  // namespace

TEST(Lifetime, AReceiverDestroyedByAnEarlierHandlerIsNotCalled) {
  std::vector<std::string> log;
  auto sender = KORRef<KORVidWidget>::Adopt(new KORVidWidget);
  auto first = KORRef<Receiver>::Adopt(new Receiver(log, "first"));
  // A raw pointer on purpose: the creation reference is given up by the first handler, in the
  // middle of the dispatch. The weak reference then tells whether the object is gone without
  // touching it.
  auto* second = new Receiver(log, "second");
  KORBaseUnknown_WR secondAlive(second);
  KORSYPBindHandler(sender.get(), Changed(), first.get(), &Receiver::OnEvent);
  KORSYPBindHandler(sender.get(), Changed(), second, &Receiver::OnEvent);
  first->onCall = [&] {
    // The handler runs again in the second dispatch, when the other receiver is already gone;
    // without the check it would release a dead object.
    if (secondAlive.IsAlive()) second->Release();
  };

  sender->DispatchEvent(Changed());
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(secondAlive.IsAlive());
  sender->DispatchEvent(Changed());
  // The second dispatch shows that the sender still reaches the surviving receiver after the other
  // one's binding lost its target.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST(Lifetime, AReceiverThatDestroysItselfAndItsSenderInItsHandlerEndsTheDispatch) {
  std::vector<std::string> log;
  auto* sender = new KORVidWidget;
  auto* receiver = new Receiver(log, "self");
  auto later = KORRef<Receiver>::Adopt(new Receiver(log, "later"));
  KORBaseUnknown_WR senderAlive(sender), receiverAlive(receiver);
  KORSYPBindHandler(sender, Changed(), receiver, &Receiver::OnEvent);
  KORSYPBindHandler(sender, Changed(), later.get(), &Receiver::OnEvent);
  // The two go in different ways: the sender is only queued and outlives its own dispatch, while
  // the receiver dies at once, inside the call made to it.
  receiver->onCall = [&] {
    sender->RequestDelayedDestruction();
    receiver->Release();
  };

  sender->DispatchEvent(Changed());
  EXPECT_FALSE(receiverAlive.IsAlive());
  EXPECT_TRUE(senderAlive.IsAlive());  // until the queue runs
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(senderAlive.IsAlive());
  EXPECT_EQ(log.front(), "self");
}

TEST(Lifetime, AQueuedChildOfAQueuedParentGoesOnceWithIt) {
  auto* parent = new KORVidWidget;
  // The child belongs to its parent from construction on, so the test releases neither. With the
  // parent queued first, its destruction comes while the child still has a request of its own
  // waiting.
  auto* child = new KORVidWidget(parent, "child");
  KORBaseUnknown_WR parentAlive(parent), childAlive(child);
  parent->RequestDelayedDestruction();
  child->RequestDelayedDestruction();
  child->RequestDelayedDestruction();  // asked twice, destroyed once
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(parentAlive.IsAlive());
  EXPECT_FALSE(childAlive.IsAlive());
  // Neither the repeated request nor the child's own may stay behind, or a later Perform() would
  // meet a widget that is already gone.
  EXPECT_EQ(KORDelayedDestruction::GetPendingCount(), 0);
}

TEST(Lifetime, ASubscriberDestroyedInsideANotificationIsNotCalled) {
  auto publisher = KORRef<Publisher>::Adopt(new Publisher);
  std::vector<std::string> log;
  // Held by a unique_ptr so that the other subscriber's callback can destroy it while the
  // notification is being delivered.
  auto victim = std::make_unique<KOREventSubscriber>();
  KOREventSubscriber killer;
  // Subscribed before the victim, so it is called first; in the other order the victim would be
  // logged before it was destroyed.
  killer.AddCallbackFunction(publisher.get(), "CHANGED",
                             [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
                               log.push_back("killer");
                               victim.reset();
                             });
  victim->AddCallbackFunction(
      publisher.get(), "CHANGED",
      [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) { log.push_back("victim"); });
  publisher->SendNotification("CHANGED");
  EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
  // The one left is the killer's: a subscriber takes its subscription with it when it is
  // destroyed.
  EXPECT_EQ(publisher->GetSubscriptionCount("CHANGED"), 1);
}

TEST(Lifetime, APublisherReleasedInsideItsOwnNotificationFinishesTheDelivery) {
  // Its only owner is the creation reference, which the first callback gives up. The subscribers
  // are destroyed at the end of the test, after the publisher, so their cleanup must cope with a
  // publisher that is gone.
  auto* publisher = new Publisher;
  KORBaseUnknown_WR alive(publisher);
  std::vector<std::string> log;
  KOREventSubscriber first, second;
  first.AddCallbackFunction(publisher, "CHANGED", [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
    log.push_back("first");
    publisher->Release();
  });
  second.AddCallbackFunction(publisher, "CHANGED", [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
    log.push_back("second");
  });
  publisher->SendNotification("CHANGED");
  // Whatever keeps the publisher going during the delivery must be given up by the time
  // SendNotification() returns.
  EXPECT_FALSE(alive.IsAlive());
  EXPECT_EQ(log.front(), "first");
}

// The owner of a widget made for a template that may never place it gives up its creation
// reference only while no container took it, and only once, whatever was queued meanwhile.
TEST(Lifetime, AnUnplacedWidgetIsReleasedOnceAndAPlacedOneStaysWithItsContainer) {
  // Without a parent nobody but the creator holds the widget, so ReleaseUnplaced() destroys it at
  // once.
  auto* unplaced = new KORVidWidget(nullptr, "Unplaced");
  KORBaseUnknown_WR unplacedAlive(unplaced);
  KORVidWidget::ReleaseUnplaced(unplaced);
  EXPECT_FALSE(unplacedAlive.IsAlive());

  auto container = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "Container"));
  // Given a container at construction, the widget is already placed. ReleaseUnplaced() must leave
  // it alone, as a release here would take away the container's reference.
  auto* placed = new KORVidWidget(container.get(), "Placed");
  KORBaseUnknown_WR placedAlive(placed);
  KORVidWidget::ReleaseUnplaced(placed);
  EXPECT_TRUE(placedAlive.IsAlive());
  // Assigning an empty reference drops the container, and the widget goes with it:
  // ReleaseUnplaced() left no extra reference behind.
  container = KORRef<KORVidWidget>();
  EXPECT_FALSE(placedAlive.IsAlive());

  auto* queued = new KORVidWidget(nullptr, "Queued");
  KORBaseUnknown_WR queuedAlive(queued);
  // Queued before ReleaseUnplaced(), so the two requests meet on one widget: it has to survive
  // until Perform() and then be destroyed a single time.
  queued->RequestDelayedDestruction();
  KORVidWidget::ReleaseUnplaced(queued);
  EXPECT_TRUE(queuedAlive.IsAlive());  // the queue's reference
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(queuedAlive.IsAlive());

  // Null is accepted and does nothing; returning at all is the check.
  KORVidWidget::ReleaseUnplaced(nullptr);
}
