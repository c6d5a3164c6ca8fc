/*
 * Drives one shared panel session through user actions and measures them. The steps look widgets
 * up by path in that session and report a failure through Must, so a caller can chain them with &&
 * and stop at the first false. Between and Repeated run such steps in the benchmark loop and
 * attach the allocation counts. Prepare sets the number of open panels before a measure, and
 * EndSession releases the session.
 */
#include "BenchSteps.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "AllocationCounter.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSimpleCombo.h"

namespace bench {

// The variable's presence decides, so even an empty value selects the old generation.
const bool kOldGeneration = std::getenv("OldQualityManager") != nullptr;

namespace {
// Built on first use, so Session can make a new one after EndSession has emptied the slot.
std::unique_ptr<BenchSession>& SessionSlot() {
  static std::unique_ptr<BenchSession> session;
  return session;
}

void Settle(const std::function<void()>& iSettle) {
  if (iSettle)
    iSettle();
  else
    BenchSession::Flush();
}
}  // namespace

BenchSession& Session() {
  std::unique_ptr<BenchSession>& session = SessionSlot();
  if (!session) session = std::make_unique<BenchSession>();
  return *session;
}

void EndSession() { SessionSlot().reset(); }

bool Must(benchmark::State& state, bool iDone, const char* iWhat) {
  if (!iDone) state.SkipWithError(iWhat);
  return iDone;
}

bool Click(benchmark::State& state, const std::string& iPath) {
  auto* button = Widget_<KORVidCtlButton>(state, iPath);
  return button && Must(state, button->UserClick(), iPath.c_str());
}

// The old button toggles, so it is clicked only when it is off; the new check box is told its
// state directly.
bool AdvancedOn(benchmark::State& state) {
  if (kOldGeneration) {
    auto* button = Widget_<KORVidCtlButton>(state, "EditCustomBtn");
    return button && (button->GetCheckState() || Must(state, button->UserClick(), "EditCustomBtn"));
  }
  auto* box = Widget_<KORVidCtlCheckBox>(state, "AdvancedSwitch");
  return box && Must(state, box->UserCheck(true), "AdvancedSwitch");
}

bool Accept(benchmark::State& state) { return Click(state, kOldGeneration ? "CustomPresetOKBtn" : "OKButton"); }
bool Cancel(benchmark::State& state) { return Click(state, kOldGeneration ? "CustomPresetCancelBtn" : "CancelButton"); }

bool Expand(benchmark::State& state, const char* iGroup) {
  if (kOldGeneration) return true;
  auto* button = Widget_<KORVidCtlButton>(state, std::string("PresetEditor/") + iGroup + "/GroupExpandBtn");
  return button && (button->GetCheckState() || Must(state, button->UserClick(), "GroupExpandBtn"));
}

bool ToggleCheckBox(benchmark::State& state) {
  auto* box = Widget_<KORVidCtlCheckBox>(state, "PresetEditor/AllowSSAO/BoolCheckBox");
  return box && Must(state, box->UserCheck(!box->GetCheckState()), "BoolCheckBox");
}

// From index 3 it wraps to 0, and from 5 it goes to 2, so the result differs from the current
// index.
int NextOfFour(const KORVidCtlSimpleCombo* iCombo) { return (iCombo->GetSelectedIndex() + 1) % 4; }

bool PickBasicPreset(benchmark::State& state) {
  auto* combo = Widget_<KORVidCtlSimpleCombo>(state, "StaticCombo");
  return combo && Must(state, combo->UserSelect(NextOfFour(combo)), "StaticCombo");
}

// Needs a benchmark registered with an argument, read here as the panel count. The measured panel
// is closed first, so none from an earlier benchmark is carried over.
bool Prepare(benchmark::State& state, bool iOpen) {
  Session().Close();
  Session().KeepOpen(static_cast<int>(state.range(0)));
  return !iOpen || Must(state, Session().Open() != nullptr, "the panel did not open");
}

void AllocationTally::Begin() {
  _start = AllocationCounter::Count();
  _pooledStart = AllocationCounter::PooledBlocks();
}
// Adds the difference since Begin, so several Begin and End pairs sum up: 10 to 14, then 20 to 23,
// gives 7.
void AllocationTally::End() {
  _total += AllocationCounter::Count() - _start;
  _pooled += AllocationCounter::PooledBlocks() - _pooledStart;
}
void AllocationTally::Report(benchmark::State& state) const {
  // The library divides by the iteration count: 600 allocations over 300 iterations show as 2.
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(_total), benchmark::Counter::kAvgIterations);
  state.counters["pooled"] = benchmark::Counter(static_cast<double>(_pooled), benchmark::Counter::kAvgIterations);
}

void Between(benchmark::State& state, const std::function<bool()>& iSetUp, const std::function<bool()>& iAction,
             const std::function<void()>& iTearDown, const std::function<void()>& iSettle) {
  AllocationTally tally;
  // After an error the timer must be left as it is.
  for (auto _ : state) {
    state.PauseTiming();
    if (!iSetUp()) break;
    state.ResumeTiming();
    // The counters are read outside the two clock readings, so reading them does not add to the
    // reported time.
    tally.Begin();
    const auto start = std::chrono::steady_clock::now();
    const bool done = iAction();
    Settle(iSettle);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    tally.End();
    if (!done) break;
    state.PauseTiming();
    iTearDown();
    state.ResumeTiming();
  }
  tally.Report(state);
}

void Repeated(benchmark::State& state, const std::function<bool()>& iAction, const std::function<void()>& iSettle) {
  AllocationTally tally;
  // One tally spans the whole loop, unlike in Between, because no set-up or tear-down has to be
  // kept out of it.
  tally.Begin();
  for (auto _ : state) {
    if (!iAction()) break;
    Settle(iSettle);
  }
  tally.End();
  tally.Report(state);
}

std::string NamePrefix() {
  std::string catalogue = "default";
  // "/data/large.json" gives "large", hence "new/large/". Without a slash, npos + 1 is 0 and the
  // whole name stays; without ".json" nothing is cut. An empty value counts as unset.
  if (const char* path = std::getenv("VQM_CATALOG"); path && *path) {
    catalogue = path;
    catalogue = catalogue.substr(catalogue.find_last_of('/') + 1);
    catalogue = catalogue.substr(0, catalogue.rfind(".json"));
  }
  return std::string(kOldGeneration ? "old" : "new") + "/" + catalogue + "/";
}

// Closes the gaps in the argument array in place; kept never passes i, so no unread argument is
// overwritten. From "bench --paced_iterations=50 --x" two arguments remain and 50 is returned. If
// the option is repeated the last one wins, and atoi turns text that is no number into 0.
int TakePacedIterations(int& ioArgc, char** ioArgv) {
  constexpr std::string_view kOption = "--paced_iterations=";
  int iterations = 300;
  int kept = 0;
  for (int i = 0; i < ioArgc; ++i) {
    const std::string_view argument = ioArgv[i];
    if (argument.substr(0, kOption.size()) == kOption)
      iterations = std::atoi(ioArgv[i] + kOption.size());
    else
      ioArgv[kept++] = ioArgv[i];
  }
  ioArgc = kept;
  return iterations;
}

}  // namespace bench
