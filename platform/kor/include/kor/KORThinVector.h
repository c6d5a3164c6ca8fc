#pragma once
// A vector of plain values in the room of one pointer, its counts in its heap block: for what
// most widgets of a panel have none of (event handlers), where even the counts would cost every
// widget. Room for one at first, in a block from a pool (most holders stop there, and they are
// made by the hundred); past it, for at least four.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "kor/KORBlockPool.h"

template <class T>
class KORThinVector {
  static_assert(std::is_trivially_copyable_v<T>, "values are moved as bytes");
  static_assert(alignof(T) <= 8, "values follow the 8 bytes of counts");

 public:
  KORThinVector() = default;
  ~KORThinVector() { Free(_block); }
  KORThinVector(const KORThinVector&) = delete;
  KORThinVector& operator=(const KORThinVector&) = delete;

  std::size_t size() const { return _block ? _block->size : 0; }
  T* begin() { return _block ? Values(_block) : nullptr; }
  T* end() { return begin() + size(); }
  const T* begin() const { return _block ? Values(_block) : nullptr; }
  const T* end() const { return begin() + size(); }

  void reserve(std::size_t iCapacity) {
    if (iCapacity <= Capacity()) return;
    Block* block = Allocate(iCapacity);
    block->size = static_cast<std::uint32_t>(size());
    block->capacity = static_cast<std::uint32_t>(iCapacity);
    std::copy(begin(), end(), Values(block));
    Free(_block);
    _block = block;
  }
  void push_back(const T& iValue) {
    if (size() == Capacity()) reserve(_block ? std::max<std::size_t>(Capacity() * 2, 4) : 1);
    Values(_block)[_block->size++] = iValue;
  }

 private:
  struct alignas(8) Block {
    std::uint32_t size;
    std::uint32_t capacity;
  };
  static T* Values(Block* iBlock) { return reinterpret_cast<T*>(iBlock + 1); }
  std::size_t Capacity() const { return _block ? _block->capacity : 0; }

  // Never destroyed: holders may be let go after exit began.
  static KORBlockPool& OneValueBlocks() {
    static KORBlockPool* pool = new KORBlockPool(sizeof(Block) + sizeof(T));
    return *pool;
  }
  static Block* Allocate(std::size_t iCapacity) {
    void* block = iCapacity == 1 ? OneValueBlocks().Take() : ::operator new(sizeof(Block) + iCapacity * sizeof(T));
    return static_cast<Block*>(block);
  }
  static void Free(Block* iBlock) {
    if (!iBlock) return;
    if (iBlock->capacity == 1)
      OneValueBlocks().Give(iBlock);
    else
      ::operator delete(iBlock);
  }

  Block* _block = nullptr;
};
