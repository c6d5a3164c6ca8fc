#include "kor/KORBaseUnknown_WR.h"

#include "kor/KORBlockPool.h"

namespace {
// Never destroyed: weak references held by static objects are let go after exit began.
KORBlockPool& Pool() {
  static KORBlockPool* pool = new KORBlockPool(sizeof(KORWeakBlock));
  return *pool;
}
}  // namespace

void* KORWeakBlock::operator new(std::size_t) { return Pool().Take(); }

void KORWeakBlock::operator delete(void* iBlock) noexcept {
  if (iBlock) Pool().Give(iBlock);
}

KORBaseUnknown_WR::KORBaseUnknown_WR(KORBaseUnknown* object) {
  if (!object) return;
  _block = object->GetWeakBlock();
  ++_block->holders;
}

KORBaseUnknown_WR::KORBaseUnknown_WR(const KORBaseUnknown_WR& other) : _block(other._block) {
  if (_block) ++_block->holders;
}

KORBaseUnknown_WR& KORBaseUnknown_WR::operator=(const KORBaseUnknown_WR& other) {
  if (this == &other) return *this;
  if (other._block) ++other._block->holders;
  Reset();
  _block = other._block;
  return *this;
}

KORBaseUnknown_WR::~KORBaseUnknown_WR() { Reset(); }

void KORBaseUnknown_WR::Reset() {
  if (_block && --_block->holders == 0) delete _block;
  _block = nullptr;
}

KORBaseUnknown* KORBaseUnknown_WR::Lock() const {
  KORBaseUnknown* object = Peek();
  // At zero the destruction has begun, and a new reference could no longer stop it.
  if (!object || object->GetRefCount() <= 0) return nullptr;
  object->AddRef();
  return object;
}
