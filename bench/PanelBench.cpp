// What a user waits for, on the generation and catalogue the environment chooses (as a host
// does: OldQualityManager for the old generation, VQM_CATALOG for another catalogue), each
// action with the measured panel alone and with 99 more panels open. The direct build of the
// same widget tree gives the yardstick; "allocs" counts allocations per iteration, "heap_KiB"
// the heap a panel holds once open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "AllocationCounter.h"
#include "BenchSession.h"
#include "DirectWidgetTree.h"
#include "VisQualityUserSettingCtl.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTweakerint.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidFraPanel.h"

namespace {

const bool kOldGeneration = std::getenv("OldQualityManager") != nullptr;

// Lives across benchmarks (the background panels only grow) and ends before the process does.
std::unique_ptr<BenchSession>& SessionSlot() {
  static std::unique_ptr<BenchSession> session;
  return session;
}

BenchSession& Session() {
  std::unique_ptr<BenchSession>& session = SessionSlot();
  if (!session) session = std::make_unique<BenchSession>();
  return *session;
}

// A failed action ends the benchmark with an error instead of measuring something else.
bool Must(benchmark::State& state, bool iDone, const char* iWhat) {
  if (!iDone) state.SkipWithError(iWhat);
  return iDone;
}

template <class Widget>
Widget* Widget_(benchmark::State& state, const std::string& iPath) {
  auto* widget = Session().Get<Widget>(iPath);
  Must(state, widget != nullptr, ("no widget " + iPath).c_str());
  return widget;
}

bool Click(benchmark::State& state, const std::string& iPath) {
  auto* button = Widget_<KORVidCtlButton>(state, iPath);
  return button && Must(state, button->UserClick(), iPath.c_str());
}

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

// Collapsed groups take no user action.
bool Expand(benchmark::State& state, const char* iGroup) {
  if (kOldGeneration) return true;
  auto* button = Widget_<KORVidCtlButton>(state, std::string("PresetEditor/") + iGroup + "/GroupExpandBtn");
  return button && (button->GetCheckState() || Must(state, button->UserClick(), "GroupExpandBtn"));
}

bool ToggleCheckBox(benchmark::State& state) {
  auto* box = Widget_<KORVidCtlCheckBox>(state, "PresetEditor/AllowSSAO/BoolCheckBox");
  return box && Must(state, box->UserCheck(!box->GetCheckState()), "BoolCheckBox");
}

// Each pick changes the selection, among the first four entries.
int NextOfFour(const KORVidCtlSimpleCombo* iCombo) { return (iCombo->GetSelectedIndex() + 1) % 4; }

void Flush() { BenchSession::Flush(); }

// Counts what the measured part allocates, iteration by iteration.
class AllocationTally {
 public:
  void Begin() { _start = AllocationCounter::Count(); }
  void End() { _total += AllocationCounter::Count() - _start; }
  void Report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(_total), benchmark::Counter::kAvgIterations);
  }

 private:
  std::size_t _start = 0;
  std::size_t _total = 0;
};

// The panel count of the benchmark's argument, then a fresh measured panel.
bool Prepare(benchmark::State& state, bool iOpen = true) {
  Session().Close();
  Session().KeepOpen(static_cast<int>(state.range(0)));
  return !iOpen || Must(state, Session().Open() != nullptr, "the panel did not open");
}

// Each iteration: an untimed set-up, the measured action, an untimed tear-down.
void Between(benchmark::State& state, const std::function<bool()>& iSetUp, const std::function<bool()>& iAction,
             const std::function<void()>& iTearDown) {
  AllocationTally tally;
  // After an error the timer must be left as it is.
  for (auto _ : state) {
    state.PauseTiming();
    if (!iSetUp()) break;
    state.ResumeTiming();
    tally.Begin();
    const bool done = iAction();
    Flush();
    tally.End();
    if (!done) break;
    state.PauseTiming();
    iTearDown();
    state.ResumeTiming();
  }
  tally.Report(state);
}

// Each iteration is the action alone (the set-up ran before the loop).
void Repeated(benchmark::State& state, const std::function<bool()>& iAction) {
  AllocationTally tally;
  tally.Begin();
  for (auto _ : state) {
    if (!iAction()) break;
    Flush();
  }
  tally.End();
  tally.Report(state);
}

void Open(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  std::size_t heap = 0;
  Between(
      state, [] { return true; },
      [&] {
        const std::size_t before = AllocationCounter::LiveBytes();
        const bool opened = Must(state, Session().Open() != nullptr, "the panel did not open");
        heap += AllocationCounter::LiveBytes() - before;
        return opened;
      },
      [] { Session().Close(); });
  state.counters["heap_KiB"] =
      benchmark::Counter(static_cast<double>(heap) / 1024.0, benchmark::Counter::kAvgIterations);
}

void DirectBuild(benchmark::State& state) {
  if (!Prepare(state)) return;
  const DirectWidgetTree tree = DirectWidgetTree::Record(Session().Panel());
  Session().Close();
  KORRef<KORCommand> command = KORRef<KORCommand>::Adopt(new KORCommand("DirectBuild"));
  KORVidWidget* root = nullptr;
  Between(
      state, [] { return true; },
      [&] {
        root = tree.Build(command.get());
        return root != nullptr;
      },
      [&] {
        root->RequestDelayedDestruction();
        Flush();
      });
  state.counters["widgets"] = tree.Size();
}

void FirstAdvancedDisplay(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  Between(
      state, [&] { return Must(state, Session().Open() != nullptr, "the panel did not open"); },
      [&] { return AdvancedOn(state); }, [] { Session().Close(); });
}

void SecondAdvancedDisplay(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  Between(
      state, [&] { return Cancel(state); }, [&] { return AdvancedOn(state); }, [] {});
  Session().Close();
}

void BasicPick(benchmark::State& state) {
  if (!Prepare(state)) return;
  auto* combo = Widget_<KORVidCtlSimpleCombo>(state, "StaticCombo");
  if (combo) Repeated(state, [&] { return Must(state, combo->UserSelect(NextOfFour(combo)), "StaticCombo"); });
  Session().Close();
}

void GroupPresetPick(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  if (kOldGeneration) {
    static const char* const kButtons[] = {"LowPresetBtn", "MediumPresetBtn", "HighPresetBtn", "UltraPresetBtn"};
    Repeated(state, [&, step = 0]() mutable {
      return Click(state, std::string("PresetEditor/ShadowsGr/") + kButtons[step++ % 4]);
    });
  } else if (auto* combo = Widget_<KORVidCtlSimpleCombo>(state, "PresetEditor/ShadowsGr/GroupEnumValue")) {
    Repeated(state, [&] { return Must(state, combo->UserSelect(NextOfFour(combo)), "GroupEnumValue"); });
  }
  Session().Close();
}

void SliderStep(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state) || !Expand(state, "PerformanceGr")) return;
  if (auto* slider = Widget_<KORVidCtlSlider>(state, "PresetEditor/LODQuality/FloatSlider"))
    Repeated(state, [&] { return Must(state, slider->UserSlide(slider->GetValue() == 10 ? 11 : 10), "FloatSlider"); });
  Session().Close();
}

void SpinBoxEdit(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state) || !Expand(state, "PerformanceGr")) return;
  if (auto* spin = Widget_<KORVidCtlSpinBox>(state, "PresetEditor/CullMinPixelSize/IntSpinBox"))
    Repeated(state, [&] { return Must(state, spin->UserSpin(spin->GetValue() == 5 ? 6 : 5), "IntSpinBox"); });
  Session().Close();
}

void CheckBoxEdit(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  Repeated(state, [&] { return ToggleCheckBox(state); });
  Session().Close();
}

void AcceptEdition(benchmark::State& state) {
  if (!Prepare(state)) return;
  Between(
      state, [&] { return AdvancedOn(state) && ToggleCheckBox(state); }, [&] { return Accept(state); }, [] {});
  Session().Close();
}

void CancelEdition(benchmark::State& state) {
  if (!Prepare(state)) return;
  Between(
      state, [&] { return AdvancedOn(state) && ToggleCheckBox(state); }, [&] { return Cancel(state); }, [] {});
  Session().Close();
}

bool PressInDialog(benchmark::State& state, const char* iDialog, int iButton) {
  KORVidFraDialog* dialog = BenchSession::Dialog(iDialog);
  return Must(state, dialog && dialog->UserPressButton(iButton), iDialog);
}

// Saves the edited values as a new preset, then deletes it again.
void SaveAndDeletePreset(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  Between(
      state, [&] { return ToggleCheckBox(state); },
      [&] {
        if (!Click(state, "PresetEditor/SavePreset")) return false;
        auto* name =
            KORCast<KORVidCtlLineEditor>(BenchSession::Find(BenchSession::Dialog("SavePresetDialog"), "NameEditor"));
        if (!Must(state, name && name->UserType("Measured"), "NameEditor")) return false;
        return PressInDialog(state, "SavePresetDialog", 2) && Click(state, "PresetEditor/DeletePreset") &&
               PressInDialog(state, "DeletePresetDialog", 2);
      },
      [] {});
  Session().Close();
}

// The host's options window with the settings page, as the host opens and saves it.
class SettingsWindow {
 public:
  bool Open() {
    KORVidCtl* page = VisQualityUserSettingCtl::Create();
    if (!page) return false;
    auto* window = new KORVidFraWindow(nullptr, "Options");
    window->SetApplicativeWidget(page);
    window->SetVisibleFlag(true);
    _window = KORBaseUnknown_WR(window);
    return true;
  }
  KORVidWidget* Find(const std::string& iPath) const {
    return BenchSession::Find(static_cast<KORVidWidget*>(_window.Peek()), iPath);
  }
  bool Save() const {
    auto* window = static_cast<KORVidFraWindow*>(_window.Peek());
    auto* page = window ? KORCast<KORVidCtlTweakerint>(window->GetApplicativeWidget()) : nullptr;
    if (page) page->Commit();
    return page != nullptr;
  }
  void Close() {
    if (auto* window = static_cast<KORVidWidget*>(_window.Peek())) window->RequestDelayedDestruction();
    Flush();
  }

 private:
  KORBaseUnknown_WR _window;
};

bool StoreTenUserPresets() {
  SettingsWindow settings;
  if (!settings.Open()) return false;
  auto* add = KORCast<KORVidCtlButton>(settings.Find("AddUserPresetBtn"));
  auto* rows = settings.Find("UserPresetStack");
  while (add && rows && rows->GetChildCount() < 10 && add->UserClick()) {
  }
  const bool stored = rows && rows->GetChildCount() == 10 && settings.Save();
  settings.Close();
  return stored;
}

void SettingsPageOpenAndSave(benchmark::State& state) {
  if (!Prepare(state) || !Must(state, StoreTenUserPresets(), "ten user presets")) return;
  SettingsWindow settings;
  Between(
      state, [] { return true; }, [&] { return Must(state, settings.Open() && settings.Save(), "settings page"); },
      [&] { settings.Close(); });
  Session().Close();
}

struct Measure {
  const char* name;
  void (*run)(benchmark::State&);
  bool newGenerationOnly;
  // Each iteration has an untimed set-up that may cost far more than the action: the iteration
  // count is fixed rather than grown until the timed part fills the minimum time.
  bool paced;
};

const Measure kMeasures[] = {
    {"Open", Open, false, true},
    {"FirstAdvancedDisplay", FirstAdvancedDisplay, false, true},
    {"SecondAdvancedDisplay", SecondAdvancedDisplay, false, true},
    {"BasicPick", BasicPick, false, false},
    {"GroupPresetPick", GroupPresetPick, false, false},
    {"SliderStep", SliderStep, false, false},
    {"SpinBoxEdit", SpinBoxEdit, false, false},
    {"CheckBoxEdit", CheckBoxEdit, false, false},
    {"Accept", AcceptEdition, false, true},
    {"Cancel", CancelEdition, false, true},
    {"SaveAndDeletePreset", SaveAndDeletePreset, true, true},
    {"SettingsPageOpenAndSave", SettingsPageOpenAndSave, true, true},
};

std::string CatalogueLabel() {
  const char* path = std::getenv("VQM_CATALOG");
  if (!path || !*path) return "default";
  std::string name = path;
  name = name.substr(name.find_last_of('/') + 1);
  return name.substr(0, name.rfind(".json"));
}

// Every measure with one panel open first, then with a hundred: the background panels only grow.
// Paced measures run iPacedIterations times with one panel, a tenth of that with a hundred.
void RegisterAll(int iPacedIterations) {
  const std::string prefix = std::string(kOldGeneration ? "old" : "new") + "/" + CatalogueLabel() + "/";
  benchmark::RegisterBenchmark((prefix + "DirectBuild").c_str(), DirectBuild)->Arg(1)->Unit(benchmark::kMicrosecond);
  for (const int panels : {1, 100}) {
    for (const Measure& measure : kMeasures) {
      if (measure.newGenerationOnly && kOldGeneration) continue;
      benchmark::internal::Benchmark* registered =
          benchmark::RegisterBenchmark((prefix + measure.name).c_str(), measure.run)
              ->Arg(panels)
              ->ArgName("panels")
              ->Unit(benchmark::kMicrosecond);
      if (measure.paced) registered->Iterations(std::max(1, panels == 1 ? iPacedIterations : iPacedIterations / 10));
    }
  }
}

// --paced_iterations=N (default 300) is this binary's own option, taken out before the library's.
int PacedIterations(int& ioArgc, char** ioArgv) {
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
}  // namespace

int main(int argc, char** argv) {
  setenv("VQM_REPOSITORY", ":memory:", 0);
  const int pacedIterations = PacedIterations(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegisterAll(pacedIterations);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SessionSlot().reset();
  return 0;
}
