#pragma once
// A vector of plain values with room inside for the usual few: the listeners and event handlers
// of one widget are mostly none or one, and a panel has hundreds of widgets.
// More go to the heap, growing by doubling.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <class T, std::size_t N>
class KORSmallVector {
  static_assert(std::is_trivially_copyable_v<T>, "values are moved as bytes");

 public:
  KORSmallVector() = default;
  ~KORSmallVector() {
    if (OnHeap()) delete[] _heap;
  }
  KORSmallVector(const KORSmallVector&) = delete;
  KORSmallVector& operator=(const KORSmallVector&) = delete;

  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  T& operator[](std::size_t iIndex) { return begin()[iIndex]; }
  const T& operator[](std::size_t iIndex) const { return begin()[iIndex]; }
  T* begin() { return OnHeap() ? _heap : _inline; }
  T* end() { return begin() + _size; }
  const T* begin() const { return OnHeap() ? _heap : _inline; }
  const T* end() const { return begin() + _size; }

  void reserve(std::size_t iCapacity) {
    if (iCapacity <= _capacity) return;
    T* data = new T[iCapacity];
    std::copy(begin(), end(), data);
    if (OnHeap()) delete[] _heap;
    _heap = data;
    _capacity = static_cast<std::uint32_t>(iCapacity);
  }
  void push_back(const T& iValue) {
    // Past the room inside, room for at least four: values that outgrow it seldom stop at one more.
    if (_size == _capacity) reserve(std::max<std::size_t>(std::size_t{_capacity} * 2, 4));
    begin()[_size++] = iValue;
  }
  void erase(T* iAt) {
    std::copy(iAt + 1, end(), iAt);
    --_size;
  }
  // Keeps the first iSize values.
  void truncate(std::size_t iSize) { _size = static_cast<std::uint32_t>(std::min<std::size_t>(_size, iSize)); }

 private:
  // The capacity only grows: past the inside room, the values are on the heap for good.
  bool OnHeap() const { return _capacity > N; }

  // Counts of 32 bits: a widget has hundreds of children at most, and is made by the hundred.
  std::uint32_t _size = 0;
  std::uint32_t _capacity = N;
  // The values inside, or the heap block once they outgrew the room.
  union {
    T _inline[N];
    T* _heap = nullptr;
  };
};
