#include "kor/KORVidWidgetChildren.h"

#include <algorithm>

void KORVidWidgetChildren::reserve(std::size_t iCapacity) {
  if (iCapacity <= Capacity()) return;
  // Room for that many child pointers after the counts (object pointers are all one size).
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + iCapacity * sizeof(void*)));
  block->size = static_cast<std::uint32_t>(size());
  block->capacity = static_cast<std::uint32_t>(iCapacity);
  std::copy(begin(), end(), Values(block));
  if (OnHeap()) ::operator delete(GetBlock());
  SetBlock(block);
}

void KORVidWidgetChildren::Append(KORVidWidget* iChild) {
  const std::size_t count = size();
  // Past the room of one, room for at least four: a container seldom stops at two.
  if (count == Capacity()) reserve(std::max<std::size_t>(count * 2, 4));
  Block* block = GetBlock();
  Values(block)[block->size++] = iChild;
}

void KORVidWidgetChildren::erase(KORVidWidget* const* iAt) {
  if (!OnHeap()) {
    _one = nullptr;
    return;
  }
  Block* block = GetBlock();
  KORVidWidget** values = Values(block);
  std::copy(values + (iAt - values) + 1, values + block->size, values + (iAt - values));
  --block->size;
}
