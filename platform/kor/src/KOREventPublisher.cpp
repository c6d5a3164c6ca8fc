/*
 * Publishers hold no subscriptions themselves; sending and counting go through the one
 * notification center, which tells them apart by pointer.
 */
#include "kor/KOREventPublisher.h"

#include "kor/KORNotificationCenter.h"

KOR_DEFINE_METACLASS(KOREventPublisher, KORBaseUnknown, "KOR")

void KOREventPublisher::SendNotification(const char* iName, KORNotification* iNotification) {
  KORNotificationCenter::Get().Send(this, iName, iNotification);
}

int KOREventPublisher::GetSubscriptionCount(const char* iName) const {
  return KORNotificationCenter::Get().CountFor(this, iName);
}

// The center must forget this pointer before it dangles.
KOREventPublisher::~KOREventPublisher() { KORNotificationCenter::Get().RemovePublisher(this); }
