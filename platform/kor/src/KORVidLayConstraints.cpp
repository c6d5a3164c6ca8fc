#include "kor/KORVidLayConstraints.h"

#include <new>

#include "kor/KORBlockPool.h"

namespace {
constexpr std::size_t kPooledSize = 32;  // a grid cell's constraints fit

// Never destroyed: constraints held by static layouts are let go after exit began.
KORBlockPool& Pool() {
  static KORBlockPool* pool = new KORBlockPool(kPooledSize);
  return *pool;
}
}  // namespace

KORVidLayConstraints::~KORVidLayConstraints() = default;

void* KORVidLayConstraints::operator new(std::size_t iSize) {
  return iSize <= kPooledSize ? Pool().Take() : ::operator new(iSize);
}

void KORVidLayConstraints::operator delete(void* iConstraints, std::size_t iSize) noexcept {
  if (iSize <= kPooledSize)
    Pool().Give(iConstraints);
  else
    ::operator delete(iConstraints);
}
