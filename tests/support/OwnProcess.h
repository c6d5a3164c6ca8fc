#pragma once
// Cases about what a process sets up once (flags and texts read at load, the generation chosen,
// preset lists built from the first catalogue) run in a process started for them alone, with
// the environment they are about: ctest starts one for each. Among other cases, such a case
// skips and says how to run it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Empty when the current case runs alone in its process with each variable defined; otherwise
// how to run it.
std::string OwnProcessMissing(std::initializer_list<const char*> iVariables);

#define VQM_NEEDS_OWN_PROCESS(...)                                                                        \
  if (const std::string ownProcessMissing = OwnProcessMissing({__VA_ARGS__}); !ownProcessMissing.empty()) \
  GTEST_SKIP() << ownProcessMissing
