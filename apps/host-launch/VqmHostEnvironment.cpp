/*
 * Exports a host's options as environment variables, replacing inherited values only where an
 * option was given; the resource path alone is written on every call.
 */
#include "VqmHostEnvironment.h"

#include <cstdlib>
#include <string>

#include "VqmInstallLayout.h"

namespace {
void SetIfGiven(const char* iVariable, const std::string& iValue) {
  if (!iValue.empty()) setenv(iVariable, iValue.c_str(), 1);
}
}  // namespace

void VqmHostEnvironment::Apply(const VqmHostCommand& iCommand) {
  SetIfGiven("VQM_CATALOG", iCommand.catalog);
  SetIfGiven("VQM_REPOSITORY", iCommand.repository);
  SetIfGiven("VQM_LOCALE", iCommand.locale);
  const char* inForce = std::getenv("VQM_RESOURCE_PATH");
  std::string path = inForce && *inForce ? inForce : VqmInstallLayout::ResourceDir();
  // Prepending from last to first keeps the given order: folders a and b before p give b:p, then
  // a:b:p.
  for (auto dir = iCommand.resources.rbegin(); dir != iCommand.resources.rend(); ++dir) path = *dir + ":" + path;
  setenv("VQM_RESOURCE_PATH", path.c_str(), 1);
}
