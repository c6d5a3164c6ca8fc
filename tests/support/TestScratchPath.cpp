/*
 * Joins the temporary folder, the process id and the given name.
 */
#include "support/TestScratchPath.h"

#include <unistd.h>

#include <filesystem>

std::string TestScratchPath(const std::string& iName) {
  return (std::filesystem::temp_directory_path() / ("vqm-" + std::to_string(getpid()) + "-" + iName)).string();
}
