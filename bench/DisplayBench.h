#pragma once
// The main of a benchmark that draws with the 3D view on an X display (run under xvfb-run): an
// in-memory repository, a QApplication, the benchmarks iRegister registers, run. Without an
// OpenGL context nothing is measured and the run still succeeds, as the smoke tests expect.
#include <functional>

namespace bench {
int RunOnDisplay(int argc, char** argv, const std::function<void()>& iRegister);
}
