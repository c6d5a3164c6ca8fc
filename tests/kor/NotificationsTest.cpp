/*
 * Checks how named notifications travel from a publisher to its subscribers. A subscriber
 * registers a member function or a lambda under a name and gets an id, which it later uses to
 * remove that callback. Delivery follows the order of subscription, skips callbacks removed
 * meanwhile and leaves out those added meanwhile. Either side may die first: a dead subscriber
 * drops its subscriptions, and a dead publisher leaves removal working.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kor/KOREventPublisher.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORRef.h"

namespace {
class Publisher : public KOREventPublisher {};

class Subscriber : public KOREventSubscriber {
 public:
  Subscriber(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
  // Logs the subscriber and the notification name together, so one shared log shows both order and
  // routing.
  void Changed(const char* iName, KORBaseUnknown*, KORNotification*, void*, int) {
    _log->push_back(_name + ":" + iName);
  }

 private:
  std::vector<std::string>* _log;
  std::string _name;
};
}  // namespace

TEST(Notifications, DeliveredInSubscriptionOrderByName) {
  auto publisher = KORRef<Publisher>::Adopt(new Publisher);
  std::vector<std::string> log;
  Subscriber a(&log, "a"), b(&log, "b");
  const int idA = a.AddCallback(publisher.get(), "CHANGED", &Subscriber::Changed);
  const int idB = b.AddCallback(publisher.get(), "CHANGED", &Subscriber::Changed);
  b.AddCallback(publisher.get(), "OTHER", &Subscriber::Changed);
  // Zero is kept for failure, as the null publisher at the end of this test shows.
  EXPECT_NE(idA, 0);
  EXPECT_NE(idA, idB);

  publisher->SendNotification("CHANGED");
  EXPECT_EQ(log, (std::vector<std::string>{"a:CHANGED", "b:CHANGED"}));

  a.RemoveCallback(idA);
  // Removing an id twice, or one that was never given out, has no effect on the other
  // subscriptions.
  a.RemoveCallback(idA);
  a.RemoveCallback(12345);
  log.clear();
  publisher->SendNotification("CHANGED");
  EXPECT_EQ(log, (std::vector<std::string>{"b:CHANGED"}));
  EXPECT_EQ(a.AddCallback(nullptr, "CHANGED", &Subscriber::Changed), 0);
}

TEST(Notifications, CallbackMayRemoveSubscriptionsDuringDelivery) {
  auto publisher = KORRef<Publisher>::Adopt(new Publisher);
  KOREventSubscriber subscriber;
  std::vector<std::string> log;
  // Captured by reference, since second gets its id only after the first lambda has been made.
  int first = 0, second = 0, third = 0;
  first = subscriber.AddCallbackFunction(
      publisher.get(), "DESTROYED", [&](const char*, KORBaseUnknown*, KORNotification*, void*, int id) {
        log.push_back("first");
        subscriber.RemoveCallback(id);
        subscriber.RemoveCallback(second);
        third = subscriber.AddCallbackFunction(
            publisher.get(), "DESTROYED",
            [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) { log.push_back("added"); });
      });
  second = subscriber.AddCallbackFunction(
      publisher.get(), "DESTROYED",
      [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) { log.push_back("second"); });
  publisher->SendNotification("DESTROYED");
  // The second callback was removed before its turn, and the added one has to wait for the next
  // notification.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  publisher->SendNotification("DESTROYED");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
  EXPECT_NE(first, 0);
}

TEST(Notifications, DestroyedSubscriberIsNeverCalledAndDeadPublisherIsHarmless) {
  auto publisher = KORRef<Publisher>::Adopt(new Publisher);
  std::vector<std::string> log;
  {
    // The inner scope ends the subscriber while its subscription is still open.
    Subscriber gone(&log, "gone");
    gone.AddCallback(publisher.get(), "CHANGED", &Subscriber::Changed);
  }
  publisher->SendNotification("CHANGED");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(publisher->GetSubscriptionCount("CHANGED"), 0);

  Subscriber late(&log, "late");
  const int id = late.AddCallback(publisher.get(), "CHANGED", &Subscriber::Changed);
  // Drops the last reference, so the publisher dies before the callback is removed.
  publisher = KORRef<Publisher>();
  late.RemoveCallback(id);
  EXPECT_EQ(late.GetCallbackCount(), 0);
}
