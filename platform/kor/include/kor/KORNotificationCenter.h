#pragma once
// Process-wide table of notification subscriptions, shared by publishers and subscribers so
// that either side may die first.
#include <map>
#include <memory>
#include <unordered_map>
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
  // By id; the order of subscription is kept by the lists below.
  std::unordered_map<int, Subscription> _subscriptions;
  // A publisher's subscriptions by interned name, each in subscription order: a send reaches the
  // subscribers of its name without walking those of the others (a repository serves hundreds).
  using ByName = std::map<const KORString*, std::vector<int>>;
  std::map<const KOREventPublisher*, ByName> _byPublisher;
  std::map<const KOREventSubscriber*, std::vector<int>> _bySubscriber;
  int _nextId = 1;
};
