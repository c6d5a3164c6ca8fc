/*
 * Runs the registered benchmarks inside a QApplication. The environment defaults come first,
 * because Qt picks its platform when the application is built, and they leave values already set
 * alone.
 */
#include "DisplayBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "viewer3d/Viewer3DView.h"
#include "visquality/VisQualityRepository.h"

int bench::RunOnDisplay(int argc, char** argv, const std::function<void()>& iRegister) {
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  setenv("VQM_REPOSITORY", ":memory:", 0);
  QApplication application(argc, argv);
  if (!Viewer3DView::CanRender()) return 0;
  VisQualityRepository::Open(":memory:");
  iRegister();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
