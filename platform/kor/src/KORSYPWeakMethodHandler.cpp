#include "kor/KORSYPWeakMethodHandler.h"

#include <new>

#include "kor/KORBlockPool.h"
#include "kor/KORRef.h"

KOR_DEFINE_METACLASS(KORSYPWeakMethodHandler, KORSYPEventHandler, "KOR")

namespace {
// Never destroyed: handlers held by static objects are let go after exit began.
KORBlockPool& Pool() {
  static KORBlockPool* pool = new KORBlockPool(sizeof(KORSYPWeakMethodHandler));
  return *pool;
}
}  // namespace

// A larger subclass gets its memory the usual way.
void* KORSYPWeakMethodHandler::operator new(std::size_t iSize) {
  return iSize == sizeof(KORSYPWeakMethodHandler) ? Pool().Take() : ::operator new(iSize);
}

void KORSYPWeakMethodHandler::operator delete(void* iHandler, std::size_t iSize) noexcept {
  if (iSize == sizeof(KORSYPWeakMethodHandler))
    Pool().Give(iHandler);
  else
    ::operator delete(iHandler);
}

KORSYPWeakMethodHandler::KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, Method iMethod)
    : _receiver(iReceiver), _method(std::move(iMethod)) {}

void KORSYPWeakMethodHandler::Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) {
  KORRef<KORBaseUnknown> receiver = KORRef<KORBaseUnknown>::Adopt(_receiver.Lock());
  if (receiver && _method) _method(receiver.get(), iSender, iArgs);
}
