#pragma once
// Loads a host's session module, the shared object that brings the library with it, once the
// host's options have set the environment the library reads at load.
class VqmModuleLoader {
 public:
  // The module sits beside the executable's directory: in ../lib in the build tree, in the
  // platform's library directory once installed. Loaded by full path: a sanitizer runtime
  // intercepts dlopen, and the executable's own run path would then not be searched. Null
  // (Error tells why) when it cannot be loaded.
  static void* Load(const char* iFileName);
  // The module's entry point of that name, or null.
  static void* Entry(void* iModule, const char* iName);
  // Why the last load failed.
  static const char* Error();
};
