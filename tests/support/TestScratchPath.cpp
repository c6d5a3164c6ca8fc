/*
 * Derives scratch names from the process id and empties a folder before handing it out.
 */
#include "support/TestScratchPath.h"

#include <unistd.h>

#include <filesystem>

std::string TestScratchPath(const std::string& iName) {
  return (std::filesystem::temp_directory_path() / ("vqm-" + std::to_string(getpid()) + "-" + iName)).string();
}

std::string FreshScratchFolder(const std::string& iName) {
  std::string folder = TestScratchPath(iName);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The umask narrows what create_directories grants, so the rights are widened afterwards.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  return folder;
}
