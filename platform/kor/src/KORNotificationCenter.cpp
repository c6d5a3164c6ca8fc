/*
 * Keeps event subscriptions and delivers notifications to their callbacks. _subscriptions owns
 * each record by id, while _byPublisher and _bySubscriber index the ids, and Add and the removals
 * must keep the three in step. Names are interned, so a name's address serves as its key. Send and
 * the bulk removals walk copies of the id lists, because callbacks and Remove change the
 * originals.
 */
#include "kor/KORNotificationCenter.h"

#include <algorithm>

#include "kor/KOREventPublisher.h"
#include "kor/KORNameTable.h"
#include "kor/KORRef.h"

namespace {
// Keeps the order of the remaining ids, so callbacks still run in the order they were added.
void Erase(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }
}  // namespace

KORNotificationCenter& KORNotificationCenter::Get() {
  static KORNotificationCenter center;
  return center;
}

int KORNotificationCenter::Add(KOREventPublisher* publisher, const char* name, KOREventSubscriber* subscriber,
                               KOREventSubscriber::CallbackFunction function, void* clientData) {
  const int id = _nextId++;
  const KORString* interned = &KORNameTable::Intern(name);
  _subscriptions.emplace(
      id, Subscription{publisher, interned, subscriber,
                       std::make_shared<const KOREventSubscriber::CallbackFunction>(std::move(function)), clientData});
  _byPublisher[publisher][interned].push_back(id);
  _bySubscriber[subscriber].push_back(id);
  return id;
}

// An unknown id is ignored, so removing twice does no harm. Emptied id lists stay in the indexes
// until RemovePublisher or RemoveSubscriber erases the whole entry.
void KORNotificationCenter::Remove(int id) {
  auto it = _subscriptions.find(id);
  if (it == _subscriptions.end()) return;
  if (auto publisher = _byPublisher.find(it->second.publisher); publisher != _byPublisher.end()) {
    auto named = publisher->second.find(it->second.name);
    if (named != publisher->second.end()) Erase(named->second, id);
  }
  Erase(_bySubscriber[it->second.subscriber], id);
  _subscriptions.erase(it);
}

void KORNotificationCenter::RemovePublisher(KOREventPublisher* publisher) {
  auto it = _byPublisher.find(publisher);
  if (it == _byPublisher.end()) return;
  const ByName byName = it->second;
  for (const auto& [name, ids] : byName)
    for (int id : ids) Remove(id);
  _byPublisher.erase(publisher);
}

void KORNotificationCenter::RemoveSubscriber(KOREventSubscriber* subscriber) {
  auto it = _bySubscriber.find(subscriber);
  if (it == _bySubscriber.end()) return;
  const std::vector<int> ids = it->second;
  for (int id : ids) Remove(id);
  _bySubscriber.erase(subscriber);
}

void KORNotificationCenter::Send(KOREventPublisher* publisher, const char* name, KORNotification* notification) {
  if (!publisher || !name) return;
  auto it = _byPublisher.find(publisher);
  if (it == _byPublisher.end()) return;
  auto named = it->second.find(&KORNameTable::Intern(name));
  if (named == it->second.end()) return;
  // A callback may destroy the publisher (a viewer's last holder); keep it alive meanwhile.
  KORRef<KOREventPublisher> keep = KORRef<KOREventPublisher>::Share(publisher);
  // Ids added by a callback are not in the snapshot and wait for the next Send; ids removed by one
  // are skipped by the lookup below. With 3, 4 and 5 subscribed, if the callback of 3 removes 4,
  // then only 3 and 5 run.
  const std::vector<int> snapshot = named->second;
  for (int id : snapshot) {
    auto sub = _subscriptions.find(id);
    if (sub == _subscriptions.end()) continue;
    // Held: the callback may remove this very subscription.
    const std::shared_ptr<const KOREventSubscriber::CallbackFunction> function = sub->second.function;
    (*function)(name, publisher, notification, sub->second.clientData, id);
  }
}

// A null name counts the subscriptions to all names. Names are compared by text here, so asking
// about an unknown one adds nothing to the name table.
int KORNotificationCenter::CountFor(const KOREventPublisher* publisher, const char* name) const {
  auto it = _byPublisher.find(publisher);
  if (it == _byPublisher.end()) return 0;
  std::size_t count = 0;
  for (const auto& [subscribed, ids] : it->second)
    if (!name || subscribed->str() == name) count += ids.size();
  return static_cast<int>(count);
}

int KORNotificationCenter::CountFor(const KOREventSubscriber* subscriber) const {
  auto it = _bySubscriber.find(subscriber);
  return it == _bySubscriber.end() ? 0 : static_cast<int>(it->second.size());
}
