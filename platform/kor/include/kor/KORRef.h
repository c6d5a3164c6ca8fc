#pragma once
// RAII holder of one strong reference, for toolkit, host and test code.
#include <utility>

template <class T>
class KORRef {
 public:
  KORRef() = default;
  // Takes over a reference the caller already owns (a fresh object, a Lock result).
  static KORRef Adopt(T* object) {
    KORRef ref;
    ref._object = object;
    return ref;
  }
  // Takes a new reference of its own.
  static KORRef Share(T* object) {
    if (object) object->AddRef();
    return Adopt(object);
  }
  KORRef(const KORRef& other) : _object(other._object) {
    if (_object) _object->AddRef();
  }
  KORRef(KORRef&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  KORRef& operator=(KORRef other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~KORRef() {
    if (_object) _object->Release();
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  // Gives the reference away to the caller.
  T* Detach() { return std::exchange(_object, nullptr); }

 private:
  T* _object = nullptr;
};
