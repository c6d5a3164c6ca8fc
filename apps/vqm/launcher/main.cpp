// vqm: the command-line host. It reads its options first and only then loads the session module
// (and with it the library), as a host loads a plug-in, so that the resource path and locale
// options are in force when the library reads its texts at load.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "VqmHostEnvironment.h"
#include "VqmModuleLoader.h"
#include "VqmOptions.h"

namespace {
int Usage() {
  std::cerr << "usage: vqm run " << VqmHostEnvironment::Usage()
            << "\n"
               "               [--trace] [--trace-events] [--capture RECORD] SCRIPT...\n"
               "       vqm replay [same options] RECORD [SCRIPT...]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  if (mode != "run" && mode != "replay") return Usage();

  VqmOptions options;
  options.replay = mode == "replay";
  std::vector<const char*> scripts;
  setenv("VQM_REPOSITORY", ":memory:", 1);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&] { return VqmHostEnvironment::TakeValue(i, argc, argv); };
    if (VqmHostEnvironment::IsOption(arg))
      VqmHostEnvironment::Apply(arg, value());
    else if (arg == "--trace")
      options.trace = true;
    else if (arg == "--trace-events")
      options.traceEvents = true;
    else if (arg == "--capture" && !options.replay)
      options.capture = value();
    else if (arg.rfind("--", 0) == 0)
      return Usage();
    else
      scripts.push_back(argv[i]);
  }
  if (scripts.empty()) return Usage();
  options.scripts = scripts.data();
  options.scriptCount = static_cast<int>(scripts.size());

  return VqmModuleLoader::Run("libvqm_session.so", "VqmSessionMain", &options);
}
