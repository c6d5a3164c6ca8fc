/*
 * Forwards an event to a method of a receiver that it does not keep alive. The callable is an
 * owned copy, a shared one or a pointer to a member pointer, and the form recorded at construction
 * decides how Invoke calls it and whether the destructor frees it.
 */
#include "kor/KORSYPWeakMethodHandler.h"

#include <new>

#include "kor/KORBlockPool.h"
#include "kor/KORRef.h"

KOR_DEFINE_METACLASS(KORSYPWeakMethodHandler, KORSYPEventHandler, "KOR")

namespace {
// Never destroyed: handlers held by static objects are let go after exit began.
KORBlockPool& Pool() {
  static KORBlockPool* pool = new KORBlockPool(sizeof(KORSYPWeakMethodHandler), alignof(KORSYPWeakMethodHandler));
  return *pool;
}
}  // namespace

// A larger subclass gets its memory the usual way.
void* KORSYPWeakMethodHandler::operator new(std::size_t iSize) {
  // The size test must match the one in operator delete, or a block would go back to the wrong
  // allocator.
  return iSize == sizeof(KORSYPWeakMethodHandler) ? Pool().Take() : ::operator new(iSize);
}

void KORSYPWeakMethodHandler::operator delete(void* iHandler, std::size_t iSize) noexcept {
  if (iSize == sizeof(KORSYPWeakMethodHandler))
    Pool().Give(iHandler);
  else
    ::operator delete(iHandler);
}

KORSYPWeakMethodHandler::KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, Method iMethod)
    : _form(Form::Owned), _receiver(iReceiver), _callable(new Method(std::move(iMethod))) {}

// The shared callable is not copied, so it must outlive the handler; the same holds for the member
// below.
KORSYPWeakMethodHandler::KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, const Method* iShared)
    : _form(Form::Shared), _receiver(iReceiver), _callable(iShared) {}

KORSYPWeakMethodHandler::KORSYPWeakMethodHandler(KORBaseUnknown* iReceiver, const Member* iMember)
    : _form(Form::Member), _receiver(iReceiver), _member(iMember) {}

KORSYPWeakMethodHandler::~KORSYPWeakMethodHandler() {
  if (_form == Form::Owned) delete _callable;
}

void KORSYPWeakMethodHandler::Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) {
  // The locked reference is held until the call returns, so the receiver cannot vanish inside its
  // own method. If it is already gone, the event is dropped silently.
  KORRef<KORBaseUnknown> receiver = KORRef<KORBaseUnknown>::Adopt(_receiver.Lock());
  if (!receiver) return;
  if (_form == Form::Member) {
    if (_member && *_member) (receiver.get()->**_member)(iSender, iArgs);
  } else if (_callable && *_callable) {
    (*_callable)(receiver.get(), iSender, iArgs);
  }
}
