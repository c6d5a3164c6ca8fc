/*
 * Forwards an event to a stored callable while its receiver can still be locked; once the receiver
 * is gone, Invoke does nothing.
 */
#include "kor/KORSYPWeakMethodHandler.h"

#include "kor/KORRef.h"

KOR_DEFINE_METACLASS(KORSYPWeakMethodHandler, KORSYPEventHandler, "KOR")

KORSYPWeakMethodHandler::KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, Method iMethod)
    : _receiver(iReceiver), _method(std::move(iMethod)) {}

void KORSYPWeakMethodHandler::Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) {
  // Held until the call returns, so the handler cannot outlive its receiver.
  KORRef<KORBaseUnknown> receiver = KORRef<KORBaseUnknown>::Adopt(_receiver.Lock());
  if (receiver && _method) _method(receiver.get(), iSender, iArgs);
}
