#include "VqmHostEnvironment.h"

#include <cstdlib>

namespace {
void PrependResourceDir(const std::string& dir) {
  const char* current = std::getenv("VQM_RESOURCE_PATH");
  const std::string path = current && *current ? dir + ":" + current : dir;
  setenv("VQM_RESOURCE_PATH", path.c_str(), 1);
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
    PrependResourceDir(iValue);
  else if (iOption == "--locale")
    setenv("VQM_LOCALE", iValue, 1);
}
