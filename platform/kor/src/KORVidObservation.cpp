/*
 * Tells registered observers about widget creation, destruction, placement, removal and property
 * changes. A KORVidObservation object registers its observer for as long as it lives, and the
 * announcing functions all pass through TellAll. The list is plain shared state without a lock.
 */
#include "kor/KORVidObservation.h"

#include <algorithm>
#include <vector>

#include "kor/KORVidWidgetObserver.h"

namespace {
std::vector<KORVidWidgetObserver*>& Observers() {
  // Created on first use, so it is ready even for code that runs during static initialization.
  static std::vector<KORVidWidgetObserver*> observers;
  return observers;
}
bool IsRegistered(KORVidWidgetObserver* iObserver) {
  const auto& observers = Observers();
  return std::find(observers.begin(), observers.end(), iObserver) != observers.end();
}
// Walks a copy, skipping the observers unregistered meanwhile.
template <class... Args>
void TellAll(void (KORVidWidgetObserver::*iMethod)(Args...), Args... iArgs) {
  // If observers A and B are listed and A unregisters B in its callback, B is still in the copy
  // but fails the check below. An observer registered meanwhile is first told at the next
  // announcement.
  const std::vector<KORVidWidgetObserver*> snapshot = Observers();
  for (KORVidWidgetObserver* observer : snapshot)
    if (IsRegistered(observer)) (observer->*iMethod)(iArgs...);
}
}  // namespace

KORVidObservation::KORVidObservation(KORVidWidgetObserver* iObserver) : _observer(iObserver) {
  if (!_observer) return;
  Observers().push_back(_observer);
  s_observerCount = static_cast<int>(Observers().size());
}

KORVidObservation::~KORVidObservation() {
  auto& observers = Observers();
  auto it = std::find(observers.begin(), observers.end(), _observer);
  // Removes one entry only: an observer registered through two objects stays listed until both are
  // gone.
  if (it != observers.end()) observers.erase(it);
  s_observerCount = static_cast<int>(observers.size());
}

void KORVidObservation::AnnounceCreated(KORVidWidget* iWidget) {
  TellAll(&KORVidWidgetObserver::WidgetCreated, iWidget);
}

void KORVidObservation::AnnounceDestroying(KORVidWidget* iWidget) {
  TellAll(&KORVidWidgetObserver::WidgetDestroying, iWidget);
}

void KORVidObservation::AnnounceChildPlaced(KORVidWidget* iParent, KORVidWidget* iChild) {
  TellAll(&KORVidWidgetObserver::ChildPlaced, iParent, iChild);
}

void KORVidObservation::AnnounceChildRemoved(KORVidWidget* iParent, KORVidWidget* iChild) {
  TellAll(&KORVidWidgetObserver::ChildRemoved, iParent, iChild);
}

void KORVidObservation::AnnouncePropertyChanged(KORVidWidget* iWidget, const char* iName) {
  TellAll(&KORVidWidgetObserver::PropertyChanged, iWidget, iName);
}
