#pragma once
// What a host's options set before it loads the library, turned into the environment the
// library and its back-end read at load: VQM_CATALOG, VQM_REPOSITORY, VQM_LOCALE, and
// VQM_RESOURCE_PATH: the --resources folders in the order given, then the resource path in
// force (the environment's, else the built-in resources, VqmInstallLayout::ResourceDir), so that
// a folder holding a single file adds that file.
#include "VqmHostCommand.h"

class VqmHostEnvironment {
 public:
  static void Apply(const VqmHostCommand& iCommand);
};
