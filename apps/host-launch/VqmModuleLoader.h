#pragma once
// Loads a host's session module, the shared object that brings the library with it, once the
// host's options have set the environment the library reads at load.
class VqmModuleLoader {
 public:
  // Loads the module and calls its entry point with the options; its status, or 1 with the
  // reason on stderr when the module or its entry point cannot be found. The module stays
  // loaded until exit: its static objects outlive the session.
  template <class Options>
  static int Run(const char* iFileName, const char* iEntryName, const Options* iOptions) {
    void* module = Load(iFileName);
    void* entry = module ? Entry(module, iEntryName) : nullptr;
    if (!entry) return Refuse(iFileName, iEntryName, module != nullptr);
    return reinterpret_cast<int (*)(const Options*)>(entry)(iOptions);
  }

  // The module is found relative to the executable (VqmInstallLayout) and loaded by full
  // path: a sanitizer runtime intercepts dlopen, and the executable's own run path would then
  // not be searched. Null (Error tells why) when it cannot be loaded.
  static void* Load(const char* iFileName);
  // The module's entry point of that name, or null.
  static void* Entry(void* iModule, const char* iName);
  // Why the last load failed.
  static const char* Error();

 private:
  static int Refuse(const char* iFileName, const char* iEntryName, bool iLoaded);
};
