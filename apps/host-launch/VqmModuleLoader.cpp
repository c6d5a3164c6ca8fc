/*
 * Finds a module relative to the running executable, opens it, and turns a failure into a message
 * and status 1.
 */
#include "VqmModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <iostream>
#include <string>

void* VqmModuleLoader::Load(const char* iFileName) {
  char self[4096];
  // readlink writes no terminating zero, so the string below is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    std::string dir(self, static_cast<size_t>(length));
    dir.erase(dir.find_last_of('/'));
    for (const char* libdir : {"lib", VQM_INSTALL_LIBDIR}) {
      const std::string path = dir + "/../" + libdir + "/" + iFileName;
      // The first readable file decides: if it fails to load, the other directory is not tried.
      if (access(path.c_str(), R_OK) == 0) return dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
  }
  return dlopen(iFileName, RTLD_NOW | RTLD_GLOBAL);
}

void* VqmModuleLoader::Entry(void* iModule, const char* iName) { return dlsym(iModule, iName); }

const char* VqmModuleLoader::Error() {
  // dlerror forgets the message once read, so a second call may find none.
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
