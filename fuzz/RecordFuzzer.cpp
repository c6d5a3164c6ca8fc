// Interaction records of arbitrary bytes, replayed as `vqm replay` replays them: read within the
// record caps, refused when cut short, and each action line driven through a session of its own
// (viewers, panels, dialogs, the settings page, an in-memory repository). Only the lines a
// capture writes are replayed, so no fuzzed line reaches a file (preset files, cost tables).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "VqmSessionHost.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORRecord.h"

namespace {
bool WrittenByACapture(const std::string& iLine) {
  static const std::set<std::string> verbs = {"viewer", "raytracing", "vr",     "environment", "destroy",  "outside",
                                              "start",  "stop",       "close",  "window",      "settings", "repository",
                                              "select", "check",      "slide",  "spin",        "type",     "click",
                                              "tab",    "accept",     "reject", "enter",       "escape",   "flush"};
  std::istringstream words(iLine);
  std::string verb;
  return words >> verb && verbs.count(verb) != 0;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VQM_REPOSITORY", ":memory:", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const KORCapturingFailureSink quiet;
  const int file = memfd_create("record", 0);
  if (file < 0) return 0;
  if (write(file, iData, iSize) == static_cast<ssize_t>(iSize)) {
    std::ostringstream out, errors;
    VqmSessionHost host(out, errors, false);
    std::string error;
    if (KORRecord::StartReplay("/proc/self/fd/" + std::to_string(file), &error)) {
      KORRecord::Line line;
      while (KORRecord::GetMain()->NextReplayLine(line)) {
        if (WrittenByACapture(line.text) && !host.Runner().RunLine(line.number, line.text)) break;
      }
    }
  }
  close(file);
  return 0;
}
