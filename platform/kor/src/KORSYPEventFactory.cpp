/*
 * Creates events through one process-wide factory and owns them, so callers get plain pointers.
 */
#include "kor/KORSYPEventFactory.h"

#include "kor/KORGetEnv.h"

KORSYPEventFactory* KORSYPEventFactory::GetFactory() {
  // Decided once, on the first call. The variable turns the factory off by being set, even to an
  // empty text, and NewEvent then returns null.
  static KORSYPEventFactory* factory = KORGetEnv("KOR_NO_EVENT_FACTORY") ? nullptr : new KORSYPEventFactory;
  return factory;
}

KORSYPEvent* KORSYPEventFactory::NewEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass,
                                          const KORMetaClass* iOwnerClass) {
  KORSYPEventFactory* factory = GetFactory();
  return factory ? factory->CreateEvent(iName, iPropagation, iArgumentClass, iOwnerClass) : nullptr;
}

KORSYPEvent* KORSYPEventFactory::CreateEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass,
                                             const KORMetaClass* iOwnerClass) {
  if (!iName) return nullptr;
  auto& slot = _events[{iName, iOwnerClass}];
  // Asking again for the same name and owner returns the first event, whatever propagation or
  // argument class is passed.
  if (!slot) slot = std::make_unique<KORSYPEvent>(iName, iPropagation, iArgumentClass, iOwnerClass);
  return slot.get();
}
