#pragma once
// Weak reference: does not keep its object alive; Lock yields a strong reference (which the
// caller releases) or null once the object's destruction has started.
#include <cstddef>

#include "kor/KORBaseUnknown.h"

struct KORWeakBlock final {
  KORBaseUnknown* object = nullptr;
  int holders = 0;  // the object itself while alive, plus each weak reference

  // From a pool of the toolkit's own: nearly every widget a template makes gets one.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iBlock) noexcept;
};

class KORBaseUnknown_WR {
 public:
  KORBaseUnknown_WR() = default;
  explicit KORBaseUnknown_WR(KORBaseUnknown* object);
  KORBaseUnknown_WR(const KORBaseUnknown_WR& other);
  KORBaseUnknown_WR& operator=(const KORBaseUnknown_WR& other);
  ~KORBaseUnknown_WR();

  // A strong reference (AddRef'ed) or null.
  KORBaseUnknown* Lock() const;
  // The object without a reference, or null; for identity checks only.
  KORBaseUnknown* Peek() const { return _block ? _block->object : nullptr; }
  bool IsAlive() const { return Peek() != nullptr; }

 private:
  void Reset();
  KORWeakBlock* _block = nullptr;
};
