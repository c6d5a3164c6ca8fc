// The panel shown through the Qt renderer on the offscreen platform, against the same widgets
// written by hand in Qt, in one run: "Rendered*" opens the panel with its first advanced display
// or acts on it through its Qt widgets, "HandQt*" builds the hand-written tree (recorded from the
// rendered one, without combo popups) or makes the same change on it; each until what changed
// is painted. "allocs" counts allocations per iteration, "heap_KiB" what a shown tree holds,
// "qt_widgets" the Qt widgets of its window. Built only where Qt is found.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>

#include "AllocationCounter.h"
#include "BenchSteps.h"
#include "HandQtTree.h"
#include "RenderedPanel.h"

namespace {
using namespace bench;

const char* const kCheckBox = "PresetEditor/AllowSSAO/BoolCheckBox";
const char* const kSlider = "PresetEditor/LODQuality/FloatSlider";

// The offscreen platform's notes that it cannot raise a window or pass size hints on.
void QuietOffscreenNotes(QtMsgType iType, const QMessageLogContext& iContext, const QString& iMessage) {
  if (iMessage.startsWith("This plugin does not support")) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(iType, iContext, iMessage)));
}

// The window and every Qt widget it holds, its combos' popups included.
int QtWidgetCount(const QWidget* iWindow) { return 1 + static_cast<int>(iWindow->findChildren<QWidget*>().size()); }

// The measured panel rendered with its first advanced display, painted.
bool ShowAdvanced(benchmark::State& state) {
  const bool shown = Session().Open() && AdvancedOn(state) && (RenderAndPaint(), true);
  QWidget* window = RenderedPanelWindow();
  return Must(state, shown && window && window->isVisible(), "the rendered panel did not show");
}

template <class Qt>
Qt* RenderedAs(benchmark::State& state, const std::string& iPath) {
  auto* widget = qobject_cast<Qt*>(RenderedWidget(iPath));
  Must(state, widget != nullptr, ("no Qt widget " + iPath).c_str());
  return widget;
}

// What a shown tree holds, per iteration.
class HeapTally {
 public:
  void Begin() { _before = AllocationCounter::LiveBytes(); }
  void End() { _total += AllocationCounter::LiveBytes() - _before; }
  void Report(benchmark::State& state) const {
    state.counters["heap_KiB"] =
        benchmark::Counter(static_cast<double>(_total) / 1024.0, benchmark::Counter::kAvgIterations);
  }

 private:
  std::size_t _before = 0;
  std::size_t _total = 0;
};

void RenderedOpen(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  HeapTally heap;
  int widgets = 0;
  Between(
      state, [] { return true; },
      [&] {
        heap.Begin();
        return ShowAdvanced(state);
      },
      [&] {
        widgets = QtWidgetCount(RenderedPanelWindow());
        Session().Close();
        RenderAndPaint();
      },
      [&] { heap.End(); });
  heap.Report(state);
  state.counters["qt_widgets"] = widgets;
}

// Through the Qt widgets, as a person's action reaches the toolkit.
void RenderedPick(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  RenderAndPaint();
  if (auto* combo = RenderedAs<QComboBox>(state, "StaticCombo"))
    Repeated(
        state, [&] { return emit combo->activated((combo->currentIndex() + 1) % 4), true; }, RenderAndPaint);
  Session().Close();
  RenderAndPaint();
}

void RenderedSliderStep(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state) || !Expand(state, "PerformanceGr")) return;
  RenderAndPaint();
  if (auto* slider = RenderedAs<QSlider>(state, kSlider))
    Repeated(
        state, [&] { return slider->setValue(slider->value() == 10 ? 11 : 10), true; }, RenderAndPaint);
  Session().Close();
  RenderAndPaint();
}

void RenderedToggle(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  RenderAndPaint();
  if (auto* box = RenderedAs<QCheckBox>(state, kCheckBox))
    Repeated(
        state, [&] { return box->click(), true; }, RenderAndPaint);
  Session().Close();
  RenderAndPaint();
}

// The hand-written tree of the rendered panel and the indexes of the widgets the actions change.
struct HandReference {
  HandQtTree tree;
  int combo = -1, checkBox = -1, slider = -1;
};

bool RecordHandReference(benchmark::State& state, HandReference& oReference) {
  if (!Prepare(state, false) || !ShowAdvanced(state) || !Expand(state, "PerformanceGr")) return false;
  RenderAndPaint();
  oReference.tree = HandQtTree::Record(RenderedPanelWindow());
  oReference.combo = oReference.tree.IndexOf(RenderedWidget("StaticCombo"));
  oReference.checkBox = oReference.tree.IndexOf(RenderedWidget(kCheckBox));
  oReference.slider = oReference.tree.IndexOf(RenderedWidget(kSlider));
  Session().Close();
  RenderAndPaint();
  return Must(state, oReference.combo >= 0 && oReference.checkBox >= 0 && oReference.slider >= 0,
              "the hand-written tree misses a measured widget");
}

void HandQtBuild(benchmark::State& state) {
  HandReference reference;
  if (!RecordHandReference(state, reference)) return;
  HeapTally heap;
  QWidget* window = nullptr;
  int widgets = 0;
  Between(
      state, [] { return true; },
      [&] {
        heap.Begin();
        window = reference.tree.Build().window;
        window->show();
        return true;
      },
      [&] {
        widgets = QtWidgetCount(window);
        delete window;
      },
      [&] {
        RenderAndPaint();
        heap.End();
      });
  heap.Report(state);
  state.counters["qt_widgets"] = widgets;
}

// The same change on a shown hand-written tree, each iteration.
void OnHandTree(benchmark::State& state, int HandReference::*iWidget, void (*iChange)(QWidget* ioWidget)) {
  HandReference reference;
  if (!RecordHandReference(state, reference)) return;
  const HandQtTree::Built built = reference.tree.Build();
  built.window->show();
  RenderAndPaint();
  QWidget* changed = built.widgets[reference.*iWidget];
  Repeated(
      state, [&] { return iChange(changed), true; }, RenderAndPaint);
  delete built.window;
}

void HandQtPick(benchmark::State& state) {
  OnHandTree(state, &HandReference::combo, [](QWidget* ioWidget) {
    auto* combo = static_cast<QComboBox*>(ioWidget);
    combo->setCurrentIndex((combo->currentIndex() + 1) % 4);
  });
}

void HandQtSliderStep(benchmark::State& state) {
  OnHandTree(state, &HandReference::slider, [](QWidget* ioWidget) {
    auto* slider = static_cast<QSlider*>(ioWidget);
    slider->setValue(slider->value() == 10 ? 11 : 10);
  });
}

void HandQtToggle(benchmark::State& state) {
  OnHandTree(state, &HandReference::checkBox, [](QWidget* ioWidget) {
    auto* box = static_cast<QCheckBox*>(ioWidget);
    box->setChecked(!box->isChecked());
  });
}

void RegisterAll(int iPacedIterations) {
  struct Measure {
    const char* name;
    void (*run)(benchmark::State&);
    bool paced;
  };
  static const Measure kMeasures[] = {
      {"HandQtBuild", HandQtBuild, true},
      {"RenderedOpen", RenderedOpen, true},
      {"HandQtPick", HandQtPick, false},
      {"RenderedPick", RenderedPick, false},
      {"HandQtSliderStep", HandQtSliderStep, false},
      {"RenderedSliderStep", RenderedSliderStep, false},
      {"HandQtToggle", HandQtToggle, false},
      {"RenderedToggle", RenderedToggle, false},
  };
  for (const Measure& measure : kMeasures) {
    auto* registered = benchmark::RegisterBenchmark((NamePrefix() + measure.name).c_str(), measure.run)
                           ->Arg(1)
                           ->ArgName("panels")
                           ->Unit(benchmark::kMicrosecond);
    if (measure.paced) registered->Iterations(std::max(1, iPacedIterations));
  }
}
}  // namespace

int main(int argc, char** argv) {
  setenv("VQM_REPOSITORY", ":memory:", 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int pacedIterations = TakePacedIterations(argc, argv);
  qInstallMessageHandler(QuietOffscreenNotes);
  QApplication application(argc, argv);
  Renderer();  // before the first panel shows
  benchmark::Initialize(&argc, argv);
  RegisterAll(pacedIterations);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  EndSession();
  RenderAndPaint();
  EndRenderer();
  return 0;
}
