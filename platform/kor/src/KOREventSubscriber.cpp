/*
 * Forwards subscription calls to the one KORNotificationCenter, which holds the subscriptions
 * themselves. The destructor withdraws whatever is still registered, so the center keeps no
 * pointer to a dead subscriber.
 */
#include "kor/KOREventSubscriber.h"

#include "kor/KORNotificationCenter.h"

KOREventSubscriber::~KOREventSubscriber() { KORNotificationCenter::Get().RemoveSubscriber(this); }

int KOREventSubscriber::AddCallbackFunction(KOREventPublisher* iPublisher, const char* iName,
                                            CallbackFunction iFunction, void* iClientData) {
  // Returns 0 for refused arguments, before the center hands out an id.
  if (!iPublisher || !iName || !iFunction) return 0;
  return KORNotificationCenter::Get().Add(iPublisher, iName, this, std::move(iFunction), iClientData);
}

void KOREventSubscriber::RemoveCallback(int iCallbackId) { KORNotificationCenter::Get().Remove(iCallbackId); }

int KOREventSubscriber::GetCallbackCount() const { return KORNotificationCenter::Get().CountFor(this); }
