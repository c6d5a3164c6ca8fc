#include "kor/KORSYPListenerList.h"

#include <algorithm>

KORSYPListenerList::~KORSYPListenerList() {
  if (_data != _inline) delete[] _data;
}

void KORSYPListenerList::reserve(std::size_t iCapacity) {
  if (iCapacity <= _capacity) return;
  auto** data = new KORSYPPropertyListener*[iCapacity];
  std::copy(_data, _data + _size, data);
  if (_data != _inline) delete[] _data;
  _data = data;
  _capacity = iCapacity;
}

void KORSYPListenerList::push_back(KORSYPPropertyListener* iListener) {
  if (_size == _capacity) reserve(_capacity * 2);
  _data[_size++] = iListener;
}

void KORSYPListenerList::erase(KORSYPPropertyListener** iAt) {
  std::copy(iAt + 1, end(), iAt);
  --_size;
}

void KORSYPListenerList::EraseNulls() { _size = static_cast<std::size_t>(std::remove(begin(), end(), nullptr) - begin()); }
