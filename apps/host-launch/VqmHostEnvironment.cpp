#include "VqmHostEnvironment.h"

#include <cstdlib>
#include <iostream>

namespace {
// The folders given so far, in their order, go before the resource path in force before the
// first of them: the environment's, else the built-in one, so that a folder holding a single
// file adds that file.
void AddResourceDir(const std::string& dir) {
  static const std::string inForce = [] {
    const char* current = std::getenv("VQM_RESOURCE_PATH");
    return std::string(current && *current ? current : VQM_BUILT_IN_RESOURCE_PATH);
  }();
  static std::string given;
  given += dir + ":";
  setenv("VQM_RESOURCE_PATH", (given + inForce).c_str(), 1);
}
}  // namespace

bool VqmHostEnvironment::IsOption(const std::string& iOption) {
  return iOption == "--catalog" || iOption == "--repository" || iOption == "--resources" || iOption == "--locale";
}

void VqmHostEnvironment::Apply(const std::string& iOption, const char* iValue) {
  if (iOption == "--catalog")
    setenv("VQM_CATALOG", iValue, 1);
  else if (iOption == "--repository")
    setenv("VQM_REPOSITORY", iValue, 1);
  else if (iOption == "--resources")
    AddResourceDir(iValue);
  else if (iOption == "--locale")
    setenv("VQM_LOCALE", iValue, 1);
}

char* VqmHostEnvironment::TakeValue(int& ioIndex, int iArgc, char** iArgv) {
  if (ioIndex + 1 >= iArgc) {
    std::cerr << "error: " << iArgv[ioIndex] << " needs a value\n";
    std::exit(2);
  }
  return iArgv[++ioIndex];
}
