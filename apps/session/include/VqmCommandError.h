#pragma once
// Thrown by a command that cannot run; the runner prints "error: line N: <reason>".
#include <stdexcept>
#include <string>

class VqmCommandError : public std::runtime_error {
 public:
  explicit VqmCommandError(const std::string& iReason) : std::runtime_error(iReason) {}
};
