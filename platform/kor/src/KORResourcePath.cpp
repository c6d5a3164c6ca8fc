/*
 * Finds resource files in an ordered list of directories and tells the current locale. Both
 * settings come from the environment and are read once, on first use, so later changes to the
 * variables have no effect.
 */
#include "kor/KORResourcePath.h"

#include <filesystem>
#include <sstream>

#include "kor/KORGetEnv.h"

namespace {
std::vector<std::string> ReadDirectories() {
  std::vector<std::string> directories;
  const char* path = KORGetEnv("VQM_RESOURCE_PATH");
  // "/a::/b" gives /a and /b. The built-in directories are used only when the variable is unset or
  // empty, not in addition to it.
  if (path && *path) {
    std::istringstream stream(path);
    for (std::string directory; std::getline(stream, directory, ':');)
      if (!directory.empty()) directories.push_back(directory);
  } else {
    directories = {KOR_DEFAULT_RESOURCE_DIR, KOR_INSTALLED_RESOURCE_DIR};
  }
  return directories;
}
}  // namespace

const std::vector<std::string>& KORResourcePath::GetDirectories() {
  static const std::vector<std::string> directories = ReadDirectories();
  return directories;
}

std::string KORResourcePath::Find(const std::string& iRelativePath) {
  std::error_code error;
  for (const std::string& directory : GetDirectories()) {
    const std::filesystem::path candidate = std::filesystem::path(directory) / iRelativePath;
    // The first directory with a regular file of that name wins; the error_code form keeps a
    // failed lookup from throwing.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::string();
}

const std::string& KORResourcePath::GetLocale() {
  static const std::string locale = [] {
    const char* value = KORGetEnv("VQM_LOCALE");
    return std::string(value && *value ? value : "en");
  }();
  return locale;
}
