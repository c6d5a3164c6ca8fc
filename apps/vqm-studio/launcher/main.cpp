// vqm-studio: the desktop host. Like vqm, it reads its options first and only then loads the
// studio module (and with it the library), so that the resource path, locale, catalogue and
// repository options are in force when the library and its back-end load.
#include <iostream>
#include <string>
#include <vector>

#include "StudioOptions.h"
#include "StudioSystemLanguage.h"
#include "VqmHostCommandLine.h"
#include "VqmHostEnvironment.h"
#include "VqmModuleLoader.h"

namespace {
const char* OrNull(const std::string& iValue) { return iValue.empty() ? nullptr : iValue.c_str(); }
}  // namespace

int main(int argc, char** argv) {
  VqmHostCommand command;
  if (const auto status = VqmHostCommandLine::Parse(VqmHost::Studio, argc, argv, command, std::cout, std::cerr))
    return *status;
  VqmHostEnvironment::Apply(command);
  StudioSystemLanguage::ApplyUnlessSet();

  StudioOptions options;
  options.forceNew = command.forceNew;
  options.destroyOnClose = command.destroyOnClose;
  options.openPanel = command.openPanel;
  options.capture = OrNull(command.capture);
  options.replay = OrNull(command.replayRecord);
  options.screenshot = OrNull(command.screenshot);
  options.tour = OrNull(command.tour);
  options.scene = OrNull(command.scene);
  options.measure = command.measure;
  options.noRecommend = command.noRecommend;
  options.warmUpFrames = command.warmUpFrames;
  options.measuredFrames = command.measuredFrames;
  std::vector<char*> qtArguments{argv[0]};
  for (std::string& argument : command.qtArguments) qtArguments.push_back(argument.data());
  qtArguments.push_back(nullptr);
  options.argc = static_cast<int>(qtArguments.size()) - 1;
  options.argv = qtArguments.data();

  return VqmModuleLoader::Run("libvqm_studio.so", "VqmStudioMain", &options);
}
