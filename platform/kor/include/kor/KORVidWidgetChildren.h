#pragma once
// The children of one widget, in order, in the room of one pointer: most widgets of a panel are
// leaves, and most containers that have a single child hold it right there. More go to a heap
// block that keeps its own counts.
#include <cstddef>
#include <cstdint>
#include <new>

class KORVidWidget;

class KORVidWidgetChildren {
 public:
  KORVidWidgetChildren() = default;
  ~KORVidWidgetChildren() { clear(); }
  KORVidWidgetChildren(const KORVidWidgetChildren&) = delete;
  KORVidWidgetChildren& operator=(const KORVidWidgetChildren&) = delete;

  std::size_t size() const { return OnHeap() ? GetBlock()->size : (_one ? 1 : 0); }
  KORVidWidget* operator[](std::size_t iIndex) const { return begin()[iIndex]; }
  KORVidWidget* const* begin() const { return OnHeap() ? Values(GetBlock()) : &_one; }
  KORVidWidget* const* end() const { return begin() + size(); }

  void reserve(std::size_t iCapacity);
  // The child is never null.
  void push_back(KORVidWidget* iChild) {
    if (_one)
      Append(iChild);
    else
      _one = iChild;
  }
  void erase(KORVidWidget* const* iAt);
  void clear() {
    if (OnHeap()) ::operator delete(GetBlock());
    _one = nullptr;
  }

 private:
  // The counts, followed by room for capacity children.
  struct Block {
    std::uint32_t size;
    std::uint32_t capacity;
  };
  void Append(KORVidWidget* iChild);
  static KORVidWidget** Values(Block* iBlock) { return reinterpret_cast<KORVidWidget**>(iBlock + 1); }
  std::size_t Capacity() const { return OnHeap() ? GetBlock()->capacity : 1; }
  // A widget's address is even: an odd one is the block's, one byte on (moved as a byte
  // pointer, so the compiler keeps track of where it points).
  bool OnHeap() const { return (reinterpret_cast<std::uintptr_t>(_one) & 1) != 0; }
  Block* GetBlock() const { return reinterpret_cast<Block*>(reinterpret_cast<char*>(_one) - 1); }
  void SetBlock(Block* iBlock) { _one = reinterpret_cast<KORVidWidget*>(reinterpret_cast<char*>(iBlock) + 1); }

  // Null: none; else the only child, or the block.
  KORVidWidget* _one = nullptr;
};
