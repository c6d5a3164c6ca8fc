#pragma once
// The observers of one session, told in the order they were added. An observer may add or
// remove observers (itself included) while it is told: a removed one is not told again, an
// added one hears the next call.
#include <algorithm>
#include <vector>

#include "VqmSessionObserver.h"

class VqmObserverList {
 public:
  // Adding an observer twice, or removing one that is not there, changes nothing.
  void Add(VqmSessionObserver* iObserver);
  void Remove(VqmSessionObserver* iObserver);
  bool IsEmpty() const { return _observers.empty(); }

  template <class... Params, class... Args>
  void Tell(void (VqmSessionObserver::*iCall)(Params...), Args&&... iArgs) const {
    const std::vector<VqmSessionObserver*> snapshot = _observers;
    for (VqmSessionObserver* observer : snapshot)
      if (std::find(_observers.begin(), _observers.end(), observer) != _observers.end()) (observer->*iCall)(iArgs...);
  }

 private:
  std::vector<VqmSessionObserver*> _observers;
};
