// vqm-studio: the desktop host. Like vqm, it reads its options first and only then loads the
// studio module (and with it the library), so that the resource path, locale, catalogue and
// repository options are in force when the library and its back-end load.
#include <iostream>
#include <string>
#include <vector>

#include "StudioOptions.h"
#include "VqmHostEnvironment.h"
#include "VqmModuleLoader.h"

namespace {
int Usage() {
  std::cerr << "usage: vqm-studio " << VqmHostEnvironment::Usage() << "\n"
            << "                  [--force-new] [--destroy-on-close] [--open-panel]\n"
               "                  [--capture RECORD | --replay RECORD] [--screenshot FILE] [--tour DIR]\n"
               "                  [Qt options]\n"
               "Without --repository the user's settings file under the configuration folder is used.\n"
               "Defining OldQualityManager in the environment shows the old quality manager in every panel.\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  StudioOptions options;
  std::vector<char*> qtArguments{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&] { return VqmHostEnvironment::TakeValue(i, argc, argv); };
    if (VqmHostEnvironment::IsOption(arg))
      VqmHostEnvironment::Apply(arg, value());
    else if (arg == "--force-new")
      options.forceNew = true;
    else if (arg == "--destroy-on-close")
      options.destroyOnClose = true;
    else if (arg == "--open-panel")
      options.openPanel = true;
    else if (arg == "--capture")
      options.capture = value();
    else if (arg == "--replay")
      options.replay = value();
    else if (arg == "--screenshot")
      options.screenshot = value();
    else if (arg == "--tour")
      options.tour = value();
    else if (arg == "--help" || arg == "-h")
      return Usage();
    else
      qtArguments.push_back(argv[i]);
  }
  if (options.capture && options.replay) return Usage();
  qtArguments.push_back(nullptr);
  options.argc = static_cast<int>(qtArguments.size()) - 1;
  options.argv = qtArguments.data();

  return VqmModuleLoader::Run("libvqm_studio.so", "VqmStudioMain", &options);
}
