/*
 * Keeps the observers in the order they were added, ignoring null and repeated ones, so one Remove
 * drops an observer completely.
 */
#include "VqmObserverList.h"

void VqmObserverList::Add(VqmSessionObserver* iObserver) {
  if (iObserver && std::find(_observers.begin(), _observers.end(), iObserver) == _observers.end())
    _observers.push_back(iObserver);
}

void VqmObserverList::Remove(VqmSessionObserver* iObserver) {
  _observers.erase(std::remove(_observers.begin(), _observers.end(), iObserver), _observers.end());
}
