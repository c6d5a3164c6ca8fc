// A test executable started without a resource environment, by hand, gets the one ctest gives:
// the test fixtures, then the library's resources, in English. Variables already defined (also
// as empty) are kept, so that a process started for one case keeps its own. Set before any
// other initialisation of the executable, since the library's load reads them.
#include <cstdlib>

namespace {
__attribute__((constructor(101))) void SetTestResourceEnvironment() {
  if (std::getenv("VQM_RESOURCE_PATH")) return;
  setenv("VQM_RESOURCE_PATH", VQM_TEST_RESOURCE_PATH, 0);
  setenv("VQM_LOCALE", "en", 0);
}
}  // namespace
