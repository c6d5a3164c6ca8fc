#pragma once
// The studio follows the system's language when no --locale is given; vqm does not, so that
// what it prints stays the same everywhere.
#include <string>

class StudioSystemLanguage {
 public:
  // The language of the messages locale (LC_ALL, else LC_MESSAGES, else LANG): "de_DE.UTF-8"
  // gives "de"; empty for "C", "POSIX" or none.
  static std::string Find();
  // Sets VQM_LOCALE to it unless a locale is set already.
  static void ApplyUnlessSet();
};
