#include "KORBlockPool.h"

#include <algorithm>

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
}

// Room for the free-list link, rounded up so that every block stays aligned.
KORBlockPool::KORBlockPool(std::size_t iBlockSize)
    : _blockSize((std::max(iBlockSize, sizeof(void*)) + kAlign - 1) / kAlign * kAlign) {}

void* KORBlockPool::Take() {
  if (!_free) Grow();
  void* block = _free;
  _free = *static_cast<void**>(block);
  return block;
}

void KORBlockPool::Give(void* iBlock) {
  *static_cast<void**>(iBlock) = _free;
  _free = iBlock;
}

void KORBlockPool::Grow() {
  const std::size_t units = _blockSize / kAlign * kBlocksPerChunk;
  _chunks.push_back(std::make_unique<std::max_align_t[]>(units));
  auto* bytes = reinterpret_cast<unsigned char*>(_chunks.back().get());
  for (std::size_t i = kBlocksPerChunk; i-- > 0;) Give(bytes + i * _blockSize);
}
