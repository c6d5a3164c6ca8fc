#include "AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "kor/KORBlockPool.h"

namespace {
// Plain counters: the benchmarks run on one thread.
std::size_t gCount = 0;
std::size_t gLiveBytes = 0;

void* Allocate(std::size_t iSize) {
  // malloc(0) may return null, which would be mistaken for a failure.
  void* block = std::malloc(iSize ? iSize : 1);
  if (!block) throw std::bad_alloc();
  ++gCount;
  // Counts the block's usable size, which can exceed the request; Release subtracts the same
  // measure, so the total balances without storing sizes.
  gLiveBytes += malloc_usable_size(block);
  return block;
}

void Release(void* iBlock) noexcept {
  if (!iBlock) return;
  gLiveBytes -= malloc_usable_size(iBlock);
  std::free(iBlock);
}
}  // namespace

std::size_t AllocationCounter::Count() { return gCount; }
// The toolkit's pools carve small objects from chunks counted here when made: what a panel holds
// is the blocks it took, not the chunks' room.
std::size_t AllocationCounter::LiveBytes() {
  return gLiveBytes - KORBlockPool::GetBytesReserved() + KORBlockPool::GetBytesInUse();
}
std::size_t AllocationCounter::PooledBlocks() { return KORBlockPool::GetBlocksTaken(); }

// The standard library's nothrow forms allocate through these.

void* operator new(std::size_t iSize) { return Allocate(iSize); }
void* operator new[](std::size_t iSize) { return Allocate(iSize); }
void operator delete(void* iBlock) noexcept { Release(iBlock); }
void operator delete[](void* iBlock) noexcept { Release(iBlock); }
// The size passed in is ignored, since Release asks the allocator.
void operator delete(void* iBlock, std::size_t) noexcept { Release(iBlock); }
void operator delete[](void* iBlock, std::size_t) noexcept { Release(iBlock); }
