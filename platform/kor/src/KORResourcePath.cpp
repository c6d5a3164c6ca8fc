/*
 * Finds resource files in an ordered list of folders and gives the process's locale. The folders
 * come from VQM_RESOURCE_PATH, or from two built-in ones when it is unset or empty, and the first
 * folder that holds a regular file of the wanted name wins. Folders and locale are read once, on
 * first use, so later changes to the environment have no effect.
 */
#include "kor/KORResourcePath.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"

namespace {
std::vector<std::string> ReadDirectories() {
  std::vector<std::string> directories;
  const char* path = KORGetEnv("VQM_RESOURCE_PATH");
  if (path && *path) {
    std::istringstream stream(path);
    // Empty parts are skipped: "/a::/b" gives /a and /b, while ":" alone gives no folders at all,
    // not the built-in ones.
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
  for (const std::string& directory : GetDirectories()) {
    std::string candidate = (std::filesystem::path(directory) / iRelativePath).string();
    if (IsResourceFile(candidate)) return candidate;
  }
  return std::string();
}

bool KORResourcePath::IsResourceFile(const std::string& iCandidate) {
  std::error_code error;
  // The form with an error code does not throw; a missing entry is neither regular nor existing,
  // so it is passed over without a report.
  const std::filesystem::file_status status = std::filesystem::status(iCandidate, error);
  if (std::filesystem::is_regular_file(status)) return true;
  // Once per entry: a controller asks whether its template exists before the engine reads it.
  static std::set<std::string> reported;
  if (std::filesystem::exists(status) && reported.insert(iCandidate).second) {
    const std::string report = iCandidate + ": not a regular file; the resource is taken from the next folder";
    KOR_REPORT(report.c_str());
  }
  return false;
}

const std::string& KORResourcePath::GetLocale() {
  static const std::string locale = [] {
    const char* value = KORGetEnv("VQM_LOCALE");
    return std::string(value && *value ? value : "en");
  }();
  return locale;
}
