// vqm: the command-line host. It reads its options first and only then loads the session module
// (and with it the library), as a host loads a plug-in, so that the resource path and locale
// options are in force when the library reads its texts at load.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "VqmHostCommandLine.h"
#include "VqmHostEnvironment.h"
#include "VqmModuleLoader.h"
#include "VqmOptions.h"

int main(int argc, char** argv) {
  VqmHostCommand command;
  if (const auto status = VqmHostCommandLine::Parse(VqmHost::Vqm, argc, argv, command, std::cout, std::cerr))
    return *status;
  // A session keeps nothing unless a repository file is given.
  setenv("VQM_REPOSITORY", ":memory:", 1);
  VqmHostEnvironment::Apply(command);

  VqmOptions options;
  options.replay = command.replay;
  options.trace = command.trace;
  options.traceEvents = command.traceEvents;
  options.capture = command.capture.empty() ? nullptr : command.capture.c_str();
  std::vector<const char*> scripts;
  for (const std::string& file : command.files) scripts.push_back(file.c_str());
  options.scripts = scripts.data();
  options.scriptCount = static_cast<int>(scripts.size());

  return VqmModuleLoader::Run("libvqm_session.so", "VqmSessionMain", &options);
}
