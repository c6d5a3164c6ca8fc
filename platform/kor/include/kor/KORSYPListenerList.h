#pragma once
// The listeners of one adapter, in order, with room inside for the usual one or two (a control
// has its two-way binding and perhaps a renderer); more go to the heap. Slots may hold null
// while a dispatch runs (see KORSYPIntrospectableAdapter).
#include <cstddef>

class KORSYPPropertyListener;

class KORSYPListenerList {
 public:
  KORSYPListenerList() = default;
  ~KORSYPListenerList();
  KORSYPListenerList(const KORSYPListenerList&) = delete;
  KORSYPListenerList& operator=(const KORSYPListenerList&) = delete;

  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  KORSYPPropertyListener*& operator[](std::size_t iIndex) { return _data[iIndex]; }
  KORSYPPropertyListener** begin() { return _data; }
  KORSYPPropertyListener** end() { return _data + _size; }

  void push_back(KORSYPPropertyListener* iListener);
  void reserve(std::size_t iCapacity);
  void erase(KORSYPPropertyListener** iAt);
  void EraseNulls();

 private:
  static constexpr std::size_t kInline = 2;
  KORSYPPropertyListener* _inline[kInline] = {};
  KORSYPPropertyListener** _data = _inline;
  std::size_t _size = 0;
  std::size_t _capacity = kInline;
};
