// The panel shown through the Qt renderer on the offscreen platform, against the same widgets
// written by hand in Qt, in one run: "Rendered*" opens the panel with its first advanced display
// or acts on it through its Qt widgets, "HandQt*" builds the hand-written tree (recorded from the
// rendered one, without combo popups) or makes on it the changes the rendered action shows
// (recorded from it; "changed_widgets" counts them); each until what changed is painted. "allocs" counts allocations
// per iteration, "heap_KiB" what a shown tree holds, "qt_widgets" the Qt widgets of its window. Built only where Qt is
// found.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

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

// The measured panel rendered (with its first advanced display or as it opens), painted.
bool ShowPanel(benchmark::State& state, bool iAdvanced = true) {
  const bool shown = Session().Open() && (!iAdvanced || AdvancedOn(state)) && (RenderAndPaint(), true);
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
        return ShowPanel(state);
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

// A person's actions on the rendered panel, through its Qt widgets; each one changes what it
// shows (a pick among the first four lines, a slider between two positions, a check box).
void PickNext(QWidget* ioCombo) {
  auto* combo = static_cast<QComboBox*>(ioCombo);
  emit combo->activated((combo->currentIndex() + 1) % 4);
}
void StepSlider(QWidget* ioSlider) {
  auto* slider = static_cast<QSlider*>(ioSlider);
  slider->setValue(slider->value() == 10 ? 11 : 10);
}
void ClickCheckBox(QWidget* ioBox) { static_cast<QCheckBox*>(ioBox)->click(); }

struct Action {
  const char* widget;  // the acted widget's path
  bool advanced;       // made in the advanced display (a preset is picked on the panel as it opens)
  const char* group;   // the group to expand first, if any
  void (*act)(QWidget* ioWidget);
};
const Action kPick{"StaticCombo", false, nullptr, PickNext};
const Action kSliderStep{kSlider, true, "PerformanceGr", StepSlider};
const Action kToggle{kCheckBox, true, nullptr, ClickCheckBox};

bool ShowActed(benchmark::State& state, const Action& iAction) {
  return (!iAction.advanced || AdvancedOn(state)) && (!iAction.group || Expand(state, iAction.group));
}

// Each iteration, the action on the rendered panel until what changed is painted.
void OnRendered(benchmark::State& state, const Action& iAction) {
  if (!Prepare(state) || !ShowActed(state, iAction)) return;
  RenderAndPaint();
  if (QWidget* widget = RenderedAs<QWidget>(state, iAction.widget))
    Repeated(
        state, [&] { return iAction.act(widget), true; }, RenderAndPaint);
  Session().Close();
  RenderAndPaint();
}

void RenderedPick(benchmark::State& state) { OnRendered(state, kPick); }
void RenderedSliderStep(benchmark::State& state) { OnRendered(state, kSliderStep); }
void RenderedToggle(benchmark::State& state) { OnRendered(state, kToggle); }

// The hand-written tree of the rendered panel; for an action, the same tree recorded again after
// it, and the widgets it changed: the hand-written change sets each of them, so that it shows
// what the rendered action shows (the rows a check box enables, the value box beside a slider).
struct HandReference {
  HandQtTree tree;
  HandQtTree changed;
  std::vector<int> differences;
};

bool RecordHandReference(benchmark::State& state, HandReference& oReference, const Action* iAction = nullptr) {
  // The tree as the measured action or open shows it.
  const bool shown = iAction ? Prepare(state) && ShowActed(state, *iAction) : Prepare(state, false) && ShowPanel(state);
  if (!shown) return false;
  RenderAndPaint();
  QWidget* acted = iAction ? RenderedWidget(iAction->widget) : nullptr;
  // Once before recording: a first action may also change what later ones leave as it is.
  if (acted) iAction->act(acted), RenderAndPaint();
  oReference.tree = HandQtTree::Record(RenderedPanelWindow());
  if (acted) {
    iAction->act(acted);
    RenderAndPaint();
    oReference.changed = HandQtTree::Record(RenderedPanelWindow());
    oReference.differences = oReference.tree.ChangedIn(oReference.changed);
  }
  const int actedIndex = oReference.tree.IndexOf(acted);
  Session().Close();
  RenderAndPaint();
  const bool complete = !iAction || (oReference.changed.Size() == oReference.tree.Size() &&
                                     std::find(oReference.differences.begin(), oReference.differences.end(),
                                               actedIndex) != oReference.differences.end());
  return Must(state, complete, "the hand-written tree misses what the action changes");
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

// The same change on a shown hand-written tree, each iteration: to the state after the action,
// then back, by the plain setters of what differs.
void OnHandTree(benchmark::State& state, const Action& iAction) {
  HandReference reference;
  if (!RecordHandReference(state, reference, &iAction)) return;
  const HandQtTree::Built built = reference.tree.Build();
  built.window->show();
  RenderAndPaint();
  bool changed = false;
  Repeated(
      state,
      [&] {
        const HandQtTree& to = changed ? reference.tree : reference.changed;
        const HandQtTree& from = changed ? reference.changed : reference.tree;
        for (int index : reference.differences) to.ShowChange(index, from, built.widgets[index]);
        changed = !changed;
        return true;
      },
      RenderAndPaint);
  state.counters["changed_widgets"] = static_cast<double>(reference.differences.size());
  delete built.window;
}

void HandQtPick(benchmark::State& state) { OnHandTree(state, kPick); }
void HandQtSliderStep(benchmark::State& state) { OnHandTree(state, kSliderStep); }
void HandQtToggle(benchmark::State& state) { OnHandTree(state, kToggle); }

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
    if (measure.paced) registered->Iterations(std::max(1, iPacedIterations))->UseManualTime();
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
