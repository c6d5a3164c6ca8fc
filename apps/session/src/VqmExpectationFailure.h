#pragma once
// Thrown by an expectation that does not hold; the runner prints
// "expect failed: line N: <what was found>".
#include <stdexcept>
#include <string>

class VqmExpectationFailure : public std::runtime_error {
 public:
  explicit VqmExpectationFailure(const std::string& iFound) : std::runtime_error(iFound) {}
};
