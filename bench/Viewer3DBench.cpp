// What a frame of the 3D view costs per preset and per costly parameter, on the platform at
// hand (under Xvfb: Mesa's software rasterizer). Each iteration turns the camera a little and
// waits for the frame; the counters give the view's own median CPU and GPU frame times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "DisplayBench.h"
#include "kor/KORRef.h"
#include "viewer3d/Viewer3DView.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityTools.h"

namespace {
struct BenchCase {
  const char* name;
  VisQuality::PresetID preset;
  const char* parameter;
  const char* value;
};

const BenchCase kCases[] = {
    {"Low", VisQuality::Low, nullptr, nullptr},
    {"Medium", VisQuality::Medium, nullptr, nullptr},
    {"High", VisQuality::High, nullptr, nullptr},
    {"Ultra", VisQuality::Ultra, nullptr, nullptr},
    {"Ultra/ShadowMapSize:512", VisQuality::Ultra, "ShadowMapSize", "512"},
    {"Ultra/ShadowMapSize:2048", VisQuality::Ultra, "ShadowMapSize", "2048"},
    {"Ultra/AllowSSAO:false", VisQuality::Ultra, "AllowSSAO", "false"},
    {"Ultra/DownsamplingFactor:1.0", VisQuality::Ultra, "DownsamplingFactor", "1.0"},
};

void WaitForFrame(Viewer3DView& iView, int iFrames) {
  while (iView.FrameCount() == iFrames) {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

void Frame(benchmark::State& state, const BenchCase& iCase) {
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  VisQualityData values;
  tools->GetPresetData(iCase.preset, values, KORUnicodeString());
  if (iCase.parameter) values.SetValue(KORUnicodeString(iCase.parameter), KORUnicodeString(iCase.value));
  tools->ApplyPresetData(viewer.get(), values);
  auto view = std::make_unique<Viewer3DView>(viewer.get());
  view->resize(640, 400);
  view->show();
  Viewer3DView::WaitUntilIdle({view.get()});
  double yaw = 25;
  for (auto _ : state) {
    const int frames = view->FrameCount();
    yaw += 0.5;
    view->rootObject()->setProperty("yaw", yaw);
    WaitForFrame(*view, frames);
  }
  state.counters["frame_ms"] = view->Clock().MedianCpu().value_or(0);
  state.counters["gpu_ms"] = view->Clock().MedianGpu().value_or(0);
  state.counters["vram_MiB"] = double(view->VideoMemoryEstimate()) / (1024.0 * 1024.0);
}
// From showing a new view to its first frame (the studio's tab showing).
void FirstFrame(benchmark::State& state) {
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  VisQualityTools::GetTools(VisQualityTools::StaticRasterizer)->ApplyPresetID(viewer.get(), VisQuality::High);
  for (auto _ : state) {
    Viewer3DView view(viewer.get());
    view.resize(640, 400);
    view.show();
    WaitForFrame(view, 0);
  }
}

// From an application of other values (the panel's pick) to the frame that shows them, the
// shader variants already used once.
void AppliedChange(benchmark::State& state) {
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  Viewer3DView view(viewer.get());
  view.resize(640, 400);
  view.show();
  const VisQuality::PresetID presets[] = {VisQuality::Medium, VisQuality::High};
  for (const VisQuality::PresetID preset : presets) {
    tools->ApplyPresetID(viewer.get(), preset);
    Viewer3DView::WaitUntilIdle({&view});
  }
  int next = 0;
  for (auto _ : state) {
    const int frames = view.FrameCount();
    tools->ApplyPresetID(viewer.get(), presets[next]);
    next = 1 - next;
    WaitForFrame(view, frames);
  }
}
}  // namespace

int main(int argc, char** argv) {
  return bench::RunOnDisplay(argc, argv, [] {
    for (const BenchCase& c : kCases)
      benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { Frame(state, c); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    benchmark::RegisterBenchmark("FirstFrame", FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("AppliedChange", AppliedChange)->Unit(benchmark::kMillisecond)->UseRealTime();
  });
}
