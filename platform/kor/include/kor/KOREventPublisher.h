#pragma once
// Base of everything that announces named notifications (viewer, tools, repository).
// Delivery is synchronous, in subscription order, from a snapshot: a callback may add or
// remove subscriptions (its own included); removed ones are skipped, added ones wait for the
// next notification.
#include "kor/KORBaseUnknown.h"

class KORNotification;

class KOREventPublisher : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KOREventPublisher)
 public:
  // Sends the notification to every callback subscribed to this publisher under that name.
  void SendNotification(const char* iName, KORNotification* iNotification = nullptr);
  int GetSubscriptionCount(const char* iName) const;

 protected:
  KOREventPublisher() = default;
  ~KOREventPublisher() override;  // ends every subscription made on this publisher
};
