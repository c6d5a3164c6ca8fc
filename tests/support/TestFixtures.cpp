/*
 * Joins a relative path to the fixtures folder set at build time.
 */
#include "support/TestFixtures.h"

#include <filesystem>

std::string TestFixturePath(const std::string& iRelative) {
  return (std::filesystem::path(VQM_TEST_FIXTURES_DIR) / iRelative).string();
}
