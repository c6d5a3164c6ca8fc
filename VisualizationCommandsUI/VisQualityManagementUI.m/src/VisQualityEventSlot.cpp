/*
 * Creates the event under a mutex at the first Get that finds a factory, then hands out the same
 * pointer.
 */
#include "VisQualityEventSlot.h"

#include "kor/KORFailureReport.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"

KORSYPEvent* VisQualityEventSlot::Get() {
  std::lock_guard<std::mutex> lock(_mutex);
  if (!_event) {
    KORSYPEventFactory* pEventFactory = KORSYPEventFactory::GetFactory();
    if (KOR_CHECK(pEventFactory))
      _event = pEventFactory->CreateEvent(_name, 2, KORSYPEventArgs::ClassMetaObject(), _ownerClass);
  }
  return _event;
}
