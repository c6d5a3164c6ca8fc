#pragma once
// How a layout places one child; each layout has its own kind.
#include <cstddef>
#include <memory>

class KORVidLayConstraints {
 public:
  virtual ~KORVidLayConstraints();
  virtual std::unique_ptr<KORVidLayConstraints> Clone() const = 0;

  // Small ones from a pool of the toolkit's own: every placed child of a layout holds one.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iConstraints, std::size_t iSize) noexcept;
};
