#pragma once
// A named event of one owner class. Events are compared by identity: one name with two owner
// classes gives two events, so a handler bound to one never fires for the other.
#include <string>

class KORMetaClass;

class KORSYPEvent {
 public:
  KORSYPEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass, const KORMetaClass* iOwnerClass);
  KORSYPEvent(const KORSYPEvent&) = delete;
  KORSYPEvent& operator=(const KORSYPEvent&) = delete;

  const char* GetName() const { return _name.c_str(); }
  // Kept for callers; delivery always reaches exactly the handlers bound on the dispatching
  // widget, whatever the value.
  int GetPropagation() const { return _propagation; }
  const KORMetaClass* GetArgumentClass() const { return _argumentClass; }
  const KORMetaClass* GetOwnerClass() const { return _ownerClass; }

 private:
  std::string _name;
  int _propagation;
  const KORMetaClass* _argumentClass;
  const KORMetaClass* _ownerClass;
};
