// The studio's actions on a real display (under Xvfb: Mesa's software rasterizer), with one and
// with four viewer tabs, the quality panel of the first viewer open:
//   Pick     a preset picked in the still view's combo of the panel,
//   Edit     a check box of the advanced display turned,
//   Advanced the advanced display switched on or off,
// each through its Qt widget, timed from the action's start until control is back in the event
// loop: the action and the calls it queued for the loop's turn have run, the 3D view's frame is
// asked for but not drawn, nothing is painted yet. Between iterations, untimed, the loop draws
// and paints. JournalLines replays a record whose commands journal 10,000 lines spread over four
// viewers, until the loop has delivered everything and the journal dock holds the last line (the
// 3D view's frame again asked for, not waited for). "allocs" counts allocations per iteration,
// "heap_KiB" what an iteration left held, "frames_asked" how often it asked the 3D view to draw,
// "returned_us" the time until the action's own call returned, before the queued calls ran.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "AllocationCounter.h"
#include "DisplayBench.h"
#include "StudioJournalDock.h"
#include "StudioMainWindow.h"
#include "StudioSession.h"
#include "StudioViewerPage.h"
#include "korqt/KORQtRenderer.h"
#include "viewer3d/Viewer3DView.h"

namespace {
constexpr int kJournalLines = 10000;

bool Must(benchmark::State& state, bool iDone, const char* iWhat) {
  if (!iDone) state.SkipWithError(iWhat);
  return iDone;
}

// Lines the session journals, counted.
class JournalCount : public VqmSessionObserver {
 public:
  void JournalLine(const std::string& iLine) override {
    ++count;
    last = iLine;
  }
  int count = 0;
  std::string last;
};

// A studio as the launcher starts it, with its viewer tabs and the first viewer's panel open.
class Studio {
 public:
  explicit Studio(int iTabs) : _window(_session, true, false) {
    _window.resize(1000, 700);
    _window.show();
    for (int tab = 0; tab < iTabs; ++tab) _window.AddViewer();
    _window.SetCurrentViewer("V1");
    _window.SetPanelOpen(true);
    Settle();
    if (Viewer3DView* view = View()) Viewer3DView::WaitUntilIdle({view});
  }

  StudioSession& Session() { return _session; }
  StudioMainWindow& Window() { return _window; }
  Viewer3DView* View() const { return _window.Page("V1") ? _window.Page("V1")->View3D() : nullptr; }

  template <class Qt>
  Qt* Shown(const QString& iPath) {
    KORVidWidget* toolkit = _session.FindWidget(iPath);
    return qobject_cast<Qt*>(toolkit ? _window.Renderer().WidgetFor(toolkit) : nullptr);
  }

  // What the loop runs before it waits: queued calls, layouts, paints, frames; the renderer's
  // settling may take a second turn.
  static void Settle() {
    for (int turn = 0; turn < 2; ++turn) QApplication::processEvents();
  }

  // Until the 3D view has drawn a frame asked for, then the rest of the loop's work.
  void DrawFrame(int iFramesBefore) {
    Viewer3DView* view = View();
    for (int waited = 0; view && view->FrameCount() == iFramesBefore && waited < 2000; ++waited) {
      QEventLoop loop;
      QTimer::singleShot(1, &loop, &QEventLoop::quit);
      loop.exec();
    }
    Settle();
  }

 private:
  StudioSession _session;
  StudioMainWindow _window;
};

// Counts an iteration's allocations, what it left held and whether it asked for a frame.
class Tally {
 public:
  explicit Tally(Viewer3DView* iView) {
    if (iView) QObject::connect(iView, &Viewer3DView::SettingsApplied, [this] { _asked = true; });
  }
  void Begin() {
    _asked = false;
    _count = AllocationCounter::Count();
    _live = AllocationCounter::LiveBytes();
  }
  void End() {
    _allocs += AllocationCounter::Count() - _count;
    _heap += static_cast<double>(AllocationCounter::LiveBytes()) - static_cast<double>(_live);
    _frames += _asked ? 1 : 0;
  }
  bool Asked() const { return _asked; }
  void Report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(_allocs), benchmark::Counter::kAvgIterations);
    state.counters["heap_KiB"] = benchmark::Counter(_heap / 1024.0, benchmark::Counter::kAvgIterations);
    state.counters["frames_asked"] = benchmark::Counter(_frames, benchmark::Counter::kAvgIterations);
  }

 private:
  bool _asked = false;
  std::size_t _count = 0;
  std::size_t _live = 0;
  std::size_t _allocs = 0;
  double _heap = 0;
  double _frames = 0;
};

// Each iteration: the action, the calls it queued, timed; then the frame and the paints, not.
void Acting(benchmark::State& state, Studio& ioStudio, const std::function<void()>& iAction) {
  Viewer3DView* view = ioStudio.View();
  if (!Must(state, view != nullptr, "no 3D view: no OpenGL context on this display")) return;
  Tally tally(view);
  std::chrono::steady_clock::duration returned{};
  for (auto _ : state) {
    const int frames = view->FrameCount();
    tally.Begin();
    const auto start = std::chrono::steady_clock::now();
    iAction();
    returned += std::chrono::steady_clock::now() - start;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    tally.End();
    state.PauseTiming();
    const bool drawnEarly = view->FrameCount() != frames;
    if (tally.Asked()) ioStudio.DrawFrame(frames);
    Studio::Settle();
    state.ResumeTiming();
    if (!Must(state, !drawnEarly, "the 3D view drew within the measured part")) break;
  }
  tally.Report(state);
  state.counters["returned_us"] = benchmark::Counter(std::chrono::duration<double, std::micro>(returned).count(),
                                                     benchmark::Counter::kAvgIterations);
}

void Pick(benchmark::State& state) {
  Studio studio(static_cast<int>(state.range(0)));
  auto* combo = studio.Shown<QComboBox>("panel:V1/StaticCombo");
  if (!Must(state, combo != nullptr, "no still view combo")) return;
  Acting(state, studio, [combo] { emit combo->activated((combo->currentIndex() + 1) % 4); });
}

void Edit(benchmark::State& state) {
  Studio studio(static_cast<int>(state.range(0)));
  auto* advanced = studio.Shown<QAbstractButton>("panel:V1/AdvancedSwitch");
  if (!Must(state, advanced != nullptr, "no advanced switch")) return;
  advanced->click();
  Studio::Settle();
  auto* box = studio.Shown<QAbstractButton>("panel:V1/PresetEditor/AllowSSAO/BoolCheckBox");
  if (!Must(state, box != nullptr, "no check box in the advanced display")) return;
  Studio::Settle();
  Acting(state, studio, [box] { box->click(); });
}

void Advanced(benchmark::State& state) {
  Studio studio(static_cast<int>(state.range(0)));
  auto* advanced = studio.Shown<QAbstractButton>("panel:V1/AdvancedSwitch");
  if (!Must(state, advanced != nullptr, "no advanced switch")) return;
  Acting(state, studio, [advanced] { advanced->click(); });
}

// A record whose commands journal one line each, over the four viewers in turn.
bool WriteJournalRecord(const QString& iPath) {
  static const char* const kCommands[] = {"raytracing %1 on",    "raytracing %1 off", "environment %1 Studio",
                                          "environment %1 City", "vr %1 on",          "vr %1 off"};
  QFile record(iPath);
  if (!record.open(QIODevice::WriteOnly)) return false;
  QByteArray text;
  for (int line = 0; line < kJournalLines; ++line)
    text += QString(kCommands[(line / 4) % std::size(kCommands)]).arg(QString("V%1").arg(line % 4 + 1)).toUtf8() + '\n';
  return record.write(text) == text.size();
}

void JournalLines(benchmark::State& state) {
  Studio studio(4);
  QTemporaryDir folder;
  const QString record = folder.filePath("journal.vqm");
  if (!Must(state, WriteJournalRecord(record), "cannot write the record")) return;
  JournalCount journal;
  studio.Session().AddObserver(&journal);
  Tally tally(studio.View());
  for (auto _ : state) {
    journal.count = 0;
    tally.Begin();
    const bool replayed = studio.Session().Replay(record);
    QCoreApplication::sendPostedEvents();
    tally.End();
    state.PauseTiming();
    const bool shown = studio.Window().Journal()->Text().endsWith(QString::fromStdString(journal.last));
    studio.DrawFrame(studio.View() ? studio.View()->FrameCount() : 0);
    state.ResumeTiming();
    if (!Must(state, replayed && journal.count == kJournalLines, "the record did not journal its lines") ||
        !Must(state, shown, "the journal dock does not show the last line"))
      break;
  }
  studio.Session().RemoveObserver(&journal);
  tally.Report(state);
  state.counters["lines"] = kJournalLines;
}
}  // namespace

int main(int argc, char** argv) {
  return bench::RunOnDisplay(argc, argv, [] {
    using Case = std::pair<const char*, void (*)(benchmark::State&)>;
    for (const auto& [name, run] : {Case{"Pick", Pick}, Case{"Edit", Edit}, Case{"Advanced", Advanced}})
      benchmark::RegisterBenchmark(name, run)->Arg(1)->Arg(4)->ArgName("tabs")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("JournalLines", JournalLines)->Unit(benchmark::kMillisecond);
  });
}
