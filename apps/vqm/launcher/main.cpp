// vqm: the command-line host. It reads its options first and only then loads the session module
// (and with it the library), as a host loads a plug-in, so that the resource path and locale
// options are in force when the library reads its texts at load.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "VqmOptions.h"

namespace {
int Usage() {
  std::cerr << "usage: vqm run [--catalog FILE] [--repository FILE|:memory:] [--resources DIR] [--locale xx]\n"
               "               [--trace] [--capture RECORD] SCRIPT...\n"
               "       vqm replay [same options] RECORD [SCRIPT...]\n";
  return 2;
}

// The session module sits beside the executable's directory: in ../lib in the build tree, in
// the platform's library directory once installed. Loaded by full path: a sanitizer runtime
// intercepts dlopen, and the executable's own run path would then not be searched.
void* LoadSessionModule() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    std::string dir(self, static_cast<size_t>(length));
    dir.erase(dir.find_last_of('/'));
    for (const char* libdir : {"lib", VQM_INSTALL_LIBDIR}) {
      const std::string path = dir + "/../" + libdir + "/libvqm_session.so";
      if (access(path.c_str(), R_OK) == 0) return dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
  }
  return dlopen("libvqm_session.so", RTLD_NOW | RTLD_GLOBAL);
}

void PrependResourceDir(const std::string& dir) {
  const char* current = std::getenv("VQM_RESOURCE_PATH");
  const std::string path = current && *current ? dir + ":" + current : dir;
  setenv("VQM_RESOURCE_PATH", path.c_str(), 1);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  if (mode != "run" && mode != "replay") return Usage();

  VqmOptions options;
  options.replay = mode == "replay";
  std::vector<const char*> scripts;
  std::string repository = ":memory:";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::cerr << "error: " << arg << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--catalog")
      setenv("VQM_CATALOG", value(), 1);
    else if (arg == "--repository")
      repository = value();
    else if (arg == "--resources")
      PrependResourceDir(value());
    else if (arg == "--locale")
      setenv("VQM_LOCALE", value(), 1);
    else if (arg == "--trace")
      options.trace = true;
    else if (arg == "--capture" && !options.replay)
      options.capture = value();
    else if (arg.rfind("--", 0) == 0)
      return Usage();
    else
      scripts.push_back(argv[i]);
  }
  if (scripts.empty()) return Usage();
  setenv("VQM_REPOSITORY", repository.c_str(), 1);
  options.scripts = scripts.data();
  options.scriptCount = static_cast<int>(scripts.size());

  void* module = LoadSessionModule();
  if (!module) {
    std::cerr << "error: cannot load the session module: " << dlerror() << "\n";
    return 1;
  }
  auto* entry = reinterpret_cast<int (*)(const VqmOptions*)>(dlsym(module, "VqmSessionMain"));
  if (!entry) {
    std::cerr << "error: the session module has no entry point\n";
    return 1;
  }
  // The module stays loaded until exit: its static objects outlive the session.
  return entry(&options);
}
