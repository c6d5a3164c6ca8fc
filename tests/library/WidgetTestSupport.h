#pragma once
// What every widget test of the library needs: the test fixtures' folder and the disposal of a
// widget the way the toolkit disposes of it.
#include <string>

#include "kor/KORDelayedDestruction.h"
#include "kor/KORGetEnv.h"
#include "kor/KORVidWidget.h"

// A path in the first folder of the resource path, where the tests' fixtures are.
inline std::string LibraryFixturePath(const std::string& iRelative) {
  const std::string list = KORGetEnv("VQM_RESOURCE_PATH") ? KORGetEnv("VQM_RESOURCE_PATH") : "";
  return list.substr(0, list.find(':')) + "/" + iRelative;
}

struct DestroyWidget {
  void operator()(KORVidWidget* iWidget) const {
    iWidget->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
};
