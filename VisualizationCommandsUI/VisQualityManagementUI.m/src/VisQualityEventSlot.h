#pragma once
// One event of a library class, made once per process on first need. While the toolkit has no
// event factory the failure is reported ("pEventFactory") and creation is tried again at the
// next need.
#include <mutex>

class KORMetaClass;
class KORSYPEvent;

class VisQualityEventSlot {
 public:
  VisQualityEventSlot(const char* iName, const KORMetaClass* iOwnerClass) : _name(iName), _ownerClass(iOwnerClass) {}
  VisQualityEventSlot(const VisQualityEventSlot&) = delete;
  VisQualityEventSlot& operator=(const VisQualityEventSlot&) = delete;

  // Null while there is no factory.
  KORSYPEvent* Get();

 private:
  const char* _name;
  const KORMetaClass* _ownerClass;
  std::mutex _mutex;
  KORSYPEvent* _event = nullptr;
};
