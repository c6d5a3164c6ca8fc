/*
 * Hands out blocks of one fixed size and threads the free ones into a list through their own
 * memory. Take pops the head, calling Grow when the list is empty; Give and Grow both push through
 * Free. The counters are shared by all pools in the process.
 */
#include "kor/KORBlockPool.h"

#include <algorithm>

namespace {
std::size_t bytesInUse = 0;
std::size_t bytesReserved = 0;
// Counts every Take and is not lowered by Give, unlike bytesInUse.
std::size_t blocksTaken = 0;
}  // namespace

std::size_t KORBlockPool::GetBytesInUse() { return bytesInUse; }
std::size_t KORBlockPool::GetBytesReserved() { return bytesReserved; }
std::size_t KORBlockPool::GetBlocksTaken() { return blocksTaken; }

// Room for the free-list link, rounded up so that every block stays aligned (and the link too).
KORBlockPool::KORBlockPool(std::size_t iBlockSize, std::size_t iAlignment) {
  const std::size_t alignment = std::max(iAlignment, alignof(void*));
  // A size of 20 with an alignment of 8 gives (20 + 7) / 8 * 8 = 24.
  _blockSize = (std::max(iBlockSize, sizeof(void*)) + alignment - 1) / alignment * alignment;
}

void* KORBlockPool::Take() {
  if (!_free) Grow();
  void* block = _free;
  _free = *static_cast<void**>(block);
  bytesInUse += _blockSize;
  ++blocksTaken;
  return block;
}

void KORBlockPool::Give(void* iBlock) {
  Free(iBlock);
  bytesInUse -= _blockSize;
}

void KORBlockPool::Free(void* iBlock) {
  *static_cast<void**>(iBlock) = _free;
  _free = iBlock;
}

void KORBlockPool::Grow() {
  const std::size_t units = (_blockSize * kBlocksPerChunk + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  _chunks.push_back(std::make_unique<std::max_align_t[]>(units));
  auto* bytes = reinterpret_cast<unsigned char*>(_chunks.back().get());
  // Pushed from the last block to the first, so that Take hands them out in rising address order.
  for (std::size_t i = kBlocksPerChunk; i-- > 0;) Free(bytes + i * _blockSize);
  bytesReserved += _blockSize * kBlocksPerChunk;
}
