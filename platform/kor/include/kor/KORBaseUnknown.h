#pragma once
// Intrusive reference counting, weak-reference support and meta-class answers.
// The object is deleted when its count reaches 0; weak references yield null from the moment
// that happens, before any destructor runs.
#include "kor/KORMetaClass.h"

struct KORWeakBlock;

class KORBaseUnknown {
 public:
  KORBaseUnknown(const KORBaseUnknown&) = delete;
  KORBaseUnknown& operator=(const KORBaseUnknown&) = delete;

  void AddRef() { ++_refCount; }
  void Release();
  int GetRefCount() const { return _refCount; }

  static const KORMetaClass* ClassMetaObject();
  virtual const KORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual bool IsAKindOf(const KORMetaClass* iMetaClass) const;

  // Shared with weak references; created on first need.
  KORWeakBlock* GetWeakBlock();

 protected:
  KORBaseUnknown() = default;
  virtual ~KORBaseUnknown();

 private:
  // The counts last: a subclass's first small members fill the room after them.
  KORWeakBlock* _weakBlock = nullptr;
  int _refCount = 1;
  bool _destroying = false;
};

// Checked cast by meta-class: null for a null input or an object of another class.
template <class T>
T* KORCast(KORBaseUnknown* object) {
  return object && object->IsAKindOf(T::ClassMetaObject()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* KORCast(const KORBaseUnknown* object) {
  return object && object->IsAKindOf(T::ClassMetaObject()) ? static_cast<const T*>(object) : nullptr;
}
