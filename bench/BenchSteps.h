#pragma once
// The steps every panel benchmark is made of: the process's one session, the actions a person
// takes on the measured panel (each a failure of the benchmark when it does not go through), and
// the loops that time them with their allocations counted.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>

#include "BenchSession.h"

class KORVidCtlSimpleCombo;

namespace bench {

extern const bool kOldGeneration;

// Lives across benchmarks (the background panels only grow) until EndSession.
BenchSession& Session();
void EndSession();

// A failed action ends the benchmark with an error instead of measuring something else.
bool Must(benchmark::State& state, bool iDone, const char* iWhat);

template <class Widget>
Widget* Widget_(benchmark::State& state, const std::string& iPath) {
  auto* widget = Session().Get<Widget>(iPath);
  Must(state, widget != nullptr, ("no widget " + iPath).c_str());
  return widget;
}

bool Click(benchmark::State& state, const std::string& iPath);
// The new generation's advanced switch, the old one's custom edition.
bool AdvancedOn(benchmark::State& state);
bool Accept(benchmark::State& state);
bool Cancel(benchmark::State& state);
// Collapsed groups take no user action.
bool Expand(benchmark::State& state, const char* iGroup);
bool ToggleCheckBox(benchmark::State& state);
// Each pick changes the selection, among the first four entries.
int NextOfFour(const KORVidCtlSimpleCombo* iCombo);
bool PickBasicPreset(benchmark::State& state);

// The panel count of the benchmark's argument, then a fresh measured panel.
bool Prepare(benchmark::State& state, bool iOpen = true);

// Counts what the measured part allocates, iteration by iteration, and the blocks it takes from
// the toolkit's pools ("pooled": objects made without an allocation of their own).
class AllocationTally {
 public:
  void Begin();
  void End();
  void Report(benchmark::State& state) const;

 private:
  std::size_t _start = 0;
  std::size_t _total = 0;
  std::size_t _pooledStart = 0;
  std::size_t _pooled = 0;
};

// Each iteration: an untimed set-up, the measured action, an untimed tear-down. iSettle runs
// inside the measured part, after the action (by default the toolkit's delayed destructions).
// The action is timed alone, with the steady clock, as the real time of a benchmark registered
// with UseManualTime: pausing and resuming the timers around it costs more than a pick does.
void Between(benchmark::State& state, const std::function<bool()>& iSetUp, const std::function<bool()>& iAction,
             const std::function<void()>& iTearDown, const std::function<void()>& iSettle = {});
// Each iteration is the action alone (the set-up ran before the loop), then iSettle.
void Repeated(benchmark::State& state, const std::function<bool()>& iAction, const std::function<void()>& iSettle = {});

// "new/default/": the generation, then the catalogue's file name, as the benchmarks' names begin.
std::string NamePrefix();
// --paced_iterations=N (default 300): how often a measure with a costly set-up runs, taken out
// of the arguments before the library reads them.
int TakePacedIterations(int& ioArgc, char** ioArgv);

}  // namespace bench
