#pragma once
// The repository's operations by name, with their arguments as script words in the order of
// the C++ call. A getter answers a text (ids by name, booleans true/false, value sets
// {A=1,...}, name lists [A,B]); a setter answers nothing.
#include <optional>
#include <string>
#include <vector>

class VqmRepositoryOperations {
 public:
  // Throws VqmCommandError for an unknown operation or bad arguments.
  static std::optional<std::string> Call(const std::string& iOperation, const std::vector<std::string>& iArgs);
};
