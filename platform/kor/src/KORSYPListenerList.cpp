#include "kor/KORSYPListenerList.h"

#include <algorithm>

KORSYPListenerList::~KORSYPListenerList() {
  if (_data != _inline) delete[] _data;
}

void KORSYPListenerList::push_back(KORSYPPropertyListener* iListener) {
  if (_size == _capacity) {
    const std::size_t capacity = _capacity * 2;
    auto** data = new KORSYPPropertyListener*[capacity];
    std::copy(_data, _data + _size, data);
    if (_data != _inline) delete[] _data;
    _data = data;
    _capacity = capacity;
  }
  _data[_size++] = iListener;
}

void KORSYPListenerList::erase(KORSYPPropertyListener** iAt) {
  std::copy(iAt + 1, end(), iAt);
  --_size;
}

void KORSYPListenerList::EraseNulls() { _size = static_cast<std::size_t>(std::remove(begin(), end(), nullptr) - begin()); }
