#pragma once
// How a layout places one child; each layout has its own kind.
#include <memory>

class KORVidLayConstraints {
 public:
  virtual ~KORVidLayConstraints();
  virtual std::unique_ptr<KORVidLayConstraints> Clone() const = 0;
};
