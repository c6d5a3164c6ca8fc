// The first opening in a fresh process, which no in-process benchmark can repeat: loading the
// library (its texts and flags are read at load), the first catalogue use, the first panel and a
// second one. With --runs N it starts itself N times and prints the medians.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VqmModuleLoader.h"

namespace {
using Clock = std::chrono::steady_clock;
using Entry = void (*)(double*, double*, double*);
// The scanf format in Runs and the entry call in Once spell out four figures, so they must change
// together with this.
constexpr int kFigures = 4;
constexpr const char* kNames[kFigures] = {"module load", "first catalogue use", "first panel open",
                                          "second panel open"};

// Prints the figures on one line of standard output, which Runs parses; the error goes to standard
// error and so stays out of it.
int Once() {
  setenv("VQM_REPOSITORY", ":memory:", 0);
  // Taken before the load, so the work the library does while being loaded is part of the first
  // figure.
  const Clock::time_point start = Clock::now();
  void* module = VqmModuleLoader::Load("libpanel_first_open_module.so");
  const double load = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  auto entry = module ? reinterpret_cast<Entry>(VqmModuleLoader::Entry(module, "PanelFirstOpen")) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "cannot load the module: %s\n", VqmModuleLoader::Error());
    return 1;
  }
  // Sets the first figure; the other three start at zero until the entry point fills them.
  std::array<double, kFigures> figures{load};
  entry(&figures[1], &figures[2], &figures[3]);
  for (double figure : figures) std::printf("%.1f ", figure);
  std::printf("\n");
  return 0;
}

std::string Self() {
  char path[4096];
  // readlink adds no terminating zero, so the string is built from the returned length. If it
  // fails, the bare program name is left for the shell to find.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "panel_first_open";
}

int Runs(int iCount) {
  std::array<std::vector<double>, kFigures> figures;
  // popen goes through the shell; the quotes keep a path with spaces in one piece.
  const std::string command = "'" + Self() + "' --once";
  for (int run = 0; run < iCount; ++run) {
    FILE* child = popen(command.c_str(), "r");
    std::array<double, kFigures> one{};
    const bool read = child && std::fscanf(child, "%lf %lf %lf %lf", &one[0], &one[1], &one[2], &one[3]) == kFigures;
    // pclose comes before the test of read, so the child is waited for even when its output could
    // not be parsed.
    if (!child || pclose(child) != 0 || !read) {
      std::fprintf(stderr, "run %d failed\n", run + 1);
      return 1;
    }
    for (int i = 0; i < kFigures; ++i) figures[i].push_back(one[i]);
  }
  std::printf("median of %d fresh processes, microseconds\n", iCount);
  for (int i = 0; i < kFigures; ++i) {
    std::vector<double>& values = figures[i];
    // The middle element of the sorted order; for an even count it is the upper of the two, so of
    // 4 values the third smallest. It needs at least one value, which main's minimum of one run
    // provides.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    std::printf("%-22s %10.1f\n", kNames[i], *middle);
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--once") return Once();
  // atoi gives 0 for text that is no number, which then becomes one run.
  if (mode == "--runs" && argc > 2) return Runs(std::max(1, std::atoi(argv[2])));
  std::fprintf(stderr, "usage: panel_first_open --runs N | --once\n");
  return 2;
}
