/*
 * Resolves folders from the link /proc/self/exe, so neither the working directory nor argv[0]
 * matters; FindModule and ResourceDir both build on ExecutableDir and try the installed layout
 * first.
 */
#include "VqmInstallLayout.h"

#include <unistd.h>

#include <filesystem>

std::string VqmInstallLayout::ExecutableDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed read comes back through the error code instead of an exception, and callers test for
  // the empty string.
  return error ? std::string() : self.parent_path().string();
}

std::string VqmInstallLayout::FindModule(const std::string& iFileName) {
  const std::string dir = ExecutableDir();
  if (dir.empty()) return std::string();
  for (const char* moduleDir : {VQM_MODULE_DIR_FROM_BIN, VQM_BUILD_MODULE_DIR_FROM_BIN}) {
    std::string path = dir + "/" + moduleDir + "/" + iFileName;
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return std::string();
}

std::string VqmInstallLayout::ResourceDir() {
  const std::string dir = ExecutableDir();
  std::error_code error;
  if (!dir.empty()) {
    const std::filesystem::path installed = std::filesystem::path(dir) / VQM_RESOURCE_DIR_FROM_BIN;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal().string();
  }
  return VQM_SOURCE_RESOURCE_DIR;
}
