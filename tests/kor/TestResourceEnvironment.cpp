// The test runner sets the resource environment; running the binary by hand gets the same one.
// Variables already defined (also as empty) are kept, so child processes can set their own.
#include <cstdlib>
#include <filesystem>

namespace {
[[maybe_unused]] const bool kEnvironmentSet = [] {
  const std::filesystem::path tests = std::filesystem::path(__FILE__).parent_path().parent_path();
  const std::string path = (tests / "fixtures").string() + ":" + (tests.parent_path() / "resources").string();
  setenv("VQM_RESOURCE_PATH", path.c_str(), 0);
  setenv("VQM_LOCALE", "en", 0);
  return true;
}();
}  // namespace
