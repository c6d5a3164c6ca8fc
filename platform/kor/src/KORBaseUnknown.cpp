/*
 * Reference counting, runtime class identity and the link to weak references. Release counts down
 * to the delete, while the weak block, made on first demand, can outlive the object.
 */
#include "kor/KORBaseUnknown.h"

#include "kor/KORBaseUnknown_WR.h"

const KORMetaClass* KORBaseUnknown::ClassMetaObject() {
  static const KORMetaClass meta("KORBaseUnknown", nullptr, "KOR");
  return &meta;
}

namespace {
[[maybe_unused]] const KORMetaClass* const kRegisteredBase = KORBaseUnknown::ClassMetaObject();
}

const KORMetaClass* KORBaseUnknown::GetMetaObject() const { return ClassMetaObject(); }
const char* KORBaseUnknown::IsA() const { return "KORBaseUnknown"; }
bool KORBaseUnknown::IsAKindOf(const KORMetaClass* iMetaClass) const { return GetMetaObject()->IsKindOf(iMetaClass); }

void KORBaseUnknown::Release() {
  // The flag stops an AddRef and Release pair made inside a destructor from deleting the object a
  // second time.
  if (_destroying || --_refCount > 0) return;
  _destroying = true;
  // Weak references must fail before the derived destructors tear anything down.
  if (_weakBlock) _weakBlock->object = nullptr;
  delete this;
}

KORWeakBlock* KORBaseUnknown::GetWeakBlock() {
  if (!_weakBlock) {
    _weakBlock = new KORWeakBlock;
    _weakBlock->object = _refCount > 0 ? this : nullptr;
    // The object counts as one holder, so whichever goes last, object or weak reference, frees the
    // block.
    _weakBlock->holders = 1;
  }
  return _weakBlock;
}

KORBaseUnknown::~KORBaseUnknown() {
  if (_weakBlock) {
    _weakBlock->object = nullptr;
    if (--_weakBlock->holders == 0) delete _weakBlock;
  }
}
