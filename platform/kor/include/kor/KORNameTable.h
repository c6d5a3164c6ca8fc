#pragma once
// The names widgets and template scopes bear, one copy of each for the whole process: a panel
// names hundreds of widgets with a few hundred distinct names, and every panel the same ones.
// Single-threaded, as the rest of the toolkit.
#include <string_view>

#include "kor/KORString.h"

class KORNameTable {
 public:
  // The one copy of that name; it lives as long as the process. The empty name needs no look-up.
  static const KORString& Intern(std::string_view iName);
};
