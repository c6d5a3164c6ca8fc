/*
 * Wraps dlopen, dlsym and dlerror: Load gives the handle that Entry searches, and Refuse turns a
 * failure of either into a message and status 1.
 */
#include "VqmModuleLoader.h"

#include <dlfcn.h>

#include <iostream>
#include <string>

#include "VqmInstallLayout.h"

void* VqmModuleLoader::Load(const char* iFileName) {
  const std::string path = VqmInstallLayout::FindModule(iFileName);
  // Without a path found, the bare name leaves the search to the dynamic linker.
  return dlopen(path.empty() ? iFileName : path.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

void* VqmModuleLoader::Entry(void* iModule, const char* iName) { return dlsym(iModule, iName); }

const char* VqmModuleLoader::Error() {
  // Reading dlerror also clears it, so a second call in a row yields null.
  const char* error = dlerror();
  return error ? error : "unknown error";
}

int VqmModuleLoader::Refuse(const char* iFileName, const char* iEntryName, bool iLoaded) {
  if (iLoaded)
    std::cerr << "error: " << iFileName << " has no entry point " << iEntryName << "\n";
  else
    std::cerr << "error: cannot load " << iFileName << ": " << Error() << "\n";
  return 1;
}
