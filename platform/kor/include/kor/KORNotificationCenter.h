#pragma once
// Process-wide table of notification subscriptions, shared by publishers and subscribers so
// that either side may die first.
#include <map>
#include <memory>
#include <vector>

#include "kor/KOREventSubscriber.h"
#include "kor/KORString.h"

class KORNotificationCenter {
 public:
  static KORNotificationCenter& Get();

  int Add(KOREventPublisher* publisher, const char* name, KOREventSubscriber* subscriber,
          KOREventSubscriber::CallbackFunction function, void* clientData);
  void Remove(int id);
  void RemovePublisher(KOREventPublisher* publisher);
  void RemoveSubscriber(KOREventSubscriber* subscriber);
  void Send(KOREventPublisher* publisher, const char* name, KORNotification* notification);
  int CountFor(const KOREventPublisher* publisher, const char* name) const;
  int CountFor(const KOREventSubscriber* subscriber) const;

 private:
  struct Subscription {
    KOREventPublisher* publisher;
    const KORString* name;  // interned: publishers send a handful of names
    KOREventSubscriber* subscriber;
    // Shared, so that a send holds it while the callback runs without copying it.
    std::shared_ptr<const KOREventSubscriber::CallbackFunction> function;
    void* clientData;
  };
  std::map<int, Subscription> _subscriptions;  // ordered by id, which is subscription order
  std::map<const KOREventPublisher*, std::vector<int>> _byPublisher;
  std::map<const KOREventSubscriber*, std::vector<int>> _bySubscriber;
  int _nextId = 1;
};
