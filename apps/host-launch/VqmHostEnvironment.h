#pragma once
// The options every host reads before it loads the library, turned into the environment the
// library and its back-end read at load: --catalog FILE, --repository FILE|:memory:,
// --resources DIR (searched before the resources already on the path, or before the built-in
// ones; several are searched in the order given) and --locale xx.
#include <string>

class VqmHostEnvironment {
 public:
  static bool IsOption(const std::string& iOption);
  // Applies one of those options with its value.
  static void Apply(const std::string& iOption, const char* iValue);
  // The value after the option at ioIndex, which moves onto it; exits with status 2 when the
  // command line ends first.
  static char* TakeValue(int& ioIndex, int iArgc, char** iArgv);
  static const char* Usage() { return "[--catalog FILE] [--repository FILE|:memory:] [--resources DIR] [--locale xx]"; }
};
