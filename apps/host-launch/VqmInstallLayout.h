#pragma once
// Where a host finds what it loads, relative to its own executable, so that the installed tree
// runs from any prefix with nothing set in the environment, and the build tree runs as built.
#include <string>

class VqmInstallLayout {
 public:
  // The folder of the running executable, or empty when it cannot be told.
  static std::string ExecutableDir();
  // The full path of a module the host loads: in the installed tree's module folder, else in
  // the build tree's library folder; empty when neither holds it.
  static std::string FindModule(const std::string& iFileName);
  // The resources beside the executable in the installed tree, else the source tree's.
  static std::string ResourceDir();
};
