#pragma once
// Process-wide maker of events. Events live for the whole process; asking twice for the same
// (name, owner class) returns the same event.
//
// A process started with KOR_NO_EVENT_FACTORY defined has no factory (GetFactory answers null),
// which is how hosts and tests reach the callers' "no factory" paths.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "kor/KORSYPEvent.h"

class KORSYPEventFactory {
 public:
  static KORSYPEventFactory* GetFactory();
  static KORSYPEvent* NewEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass,
                               const KORMetaClass* iOwnerClass);
  KORSYPEvent* CreateEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass,
                           const KORMetaClass* iOwnerClass);

 private:
  std::map<std::pair<std::string, const KORMetaClass*>, std::unique_ptr<KORSYPEvent>> _events;
};
