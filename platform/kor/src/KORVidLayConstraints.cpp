#include "kor/KORVidLayConstraints.h"

#include <new>

#include "kor/KORBlockPool.h"

namespace {
// A stack child's constraints fit the smaller blocks, a grid cell's the larger; others get theirs
// the usual way. Never destroyed: constraints held by static layouts are let go after exit began.
KORBlockPool* PoolFor(std::size_t iSize) {
  static KORBlockPool* small = new KORBlockPool(16);
  static KORBlockPool* large = new KORBlockPool(32);
  return iSize <= small->GetBlockSize() ? small : iSize <= large->GetBlockSize() ? large : nullptr;
}
}  // namespace

KORVidLayConstraints::~KORVidLayConstraints() = default;

void* KORVidLayConstraints::operator new(std::size_t iSize) {
  KORBlockPool* pool = PoolFor(iSize);
  return pool ? pool->Take() : ::operator new(iSize);
}

void KORVidLayConstraints::operator delete(void* iConstraints, std::size_t iSize) noexcept {
  if (KORBlockPool* pool = PoolFor(iSize))
    pool->Give(iConstraints);
  else
    ::operator delete(iConstraints);
}
