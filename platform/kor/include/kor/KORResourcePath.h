#pragma once
// Where templates, catalogs and icons are found. Read once, at first use, from VQM_RESOURCE_PATH
// (':'-separated, searched in order; unset or empty means the built-in directories: the source
// tree's resources, then the installed ones), so a host sets the variable before it loads the
// library. The locale comes from VQM_LOCALE, "en" by default.
#include <string>
#include <vector>

class KORResourcePath {
 public:
  static const std::vector<std::string>& GetDirectories();
  // Full path of the first directory's file of that relative path, or empty. A folder's entry
  // of that name that is not a regular file (a FIFO, a device, a folder) is reported and the
  // next folder's file is taken.
  static std::string Find(const std::string& iRelativePath);
  // Whether iCandidate is a regular file (links followed); an entry of another kind is reported.
  static bool IsResourceFile(const std::string& iCandidate);
  static const std::string& GetLocale();
};
