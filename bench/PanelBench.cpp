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
#include "BenchSteps.h"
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
using namespace bench;

void Flush() { BenchSession::Flush(); }

// Only the opening is timed: closing runs in the step after it, so each iteration starts again
// with no measured panel open.
void Open(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  std::size_t heap = 0;
  Between(
      state, [] { return true; },
      [&] {
        // The difference is taken around the open alone, before the closing step gives memory
        // back, and is summed over the iterations.
        const std::size_t before = AllocationCounter::LiveBytes();
        const bool opened = Must(state, Session().Open() != nullptr, "the panel did not open");
        heap += AllocationCounter::LiveBytes() - before;
        return opened;
      },
      [] { Session().Close(); });
  // kAvgIterations divides the sum by the iteration count: 10 iterations holding 2 MiB each sum to
  // 20480 KiB and report 2048.
  state.counters["heap_KiB"] =
      benchmark::Counter(static_cast<double>(heap) / 1024.0, benchmark::Counter::kAvgIterations);
}

// The tree is recorded from the open panel, so Record has to come before Close; the loop then
// builds from the recording alone. One command serves each build.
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
        // Destruction is only requested here, so Flush follows at once to keep a finished tree
        // from lingering into the next iteration's build.
        root->RequestDelayedDestruction();
        Flush();
      });
  state.counters["widgets"] = tree.Size();
}

// A new panel is opened, untimed, for each iteration, so the timed switch is the first one that
// panel sees.
void FirstAdvancedDisplay(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  Between(
      state, [&] { return Must(state, Session().Open() != nullptr, "the panel did not open"); },
      [&] { return AdvancedOn(state); }, [] { Session().Close(); });
}

// The first display is made before the loop and so stays out of the figures. Each iteration then
// cancels, untimed, and times the switch back on the same panel. No closing step is needed, as the
// next iteration's set-up does the cancelling.
void SecondAdvancedDisplay(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  Between(
      state, [&] { return Cancel(state); }, [&] { return AdvancedOn(state); }, [] {});
  Session().Close();
}

void BasicPick(benchmark::State& state) {
  if (!Prepare(state)) return;
  Repeated(state, [&] { return PickBasicPreset(state); });
  Session().Close();
}

// The first action on a panel just opened, against the later ones measured above.
void FirstPickAfterOpen(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  Between(
      state, [&] { return Must(state, Session().Open() != nullptr, "the panel did not open"); },
      [&] { return PickBasicPreset(state); }, [] { Session().Close(); });
}

// Switching to the advanced display belongs to the untimed set-up here, so what is timed is the
// first check box change alone.
void FirstEditAfterOpen(benchmark::State& state) {
  if (!Prepare(state, false)) return;
  Between(
      state, [&] { return Must(state, Session().Open() != nullptr, "the panel did not open") && AdvancedOn(state); },
      [&] { return ToggleCheckBox(state); }, [] { Session().Close(); });
}

// One measure covers both generations: the old one picks a group's preset by four buttons, the new
// one by a combo.
void GroupPresetPick(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  if (kOldGeneration) {
    static const char* const kButtons[] = {"LowPresetBtn", "MediumPresetBtn", "HighPresetBtn", "UltraPresetBtn"};
    // The step counter lives in the closure and carries over between iterations: 0, 1, 2, 3, 4
    // click Low, Medium, High, Ultra, then Low again, so consecutive clicks never name the same
    // button.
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
  // Moving between two values makes each step a real change: 10 goes to 11, 11 back to 10, and any
  // other starting value goes to 10 first. Without the slider the loop is skipped, but the panel
  // is still closed.
  if (auto* slider = Widget_<KORVidCtlSlider>(state, "PresetEditor/LODQuality/FloatSlider"))
    Repeated(state, [&] { return Must(state, slider->UserSlide(slider->GetValue() == 10 ? 11 : 10), "FloatSlider"); });
  Session().Close();
}

void SpinBoxEdit(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state) || !Expand(state, "PerformanceGr")) return;
  // Alternates like the slider: 5 goes to 6, anything else goes to 5, so the box is never given
  // the value it already has.
  if (auto* spin = Widget_<KORVidCtlSpinBox>(state, "PresetEditor/CullMinPixelSize/IntSpinBox"))
    Repeated(state, [&] { return Must(state, spin->UserSpin(spin->GetValue() == 5 ? 6 : 5), "IntSpinBox"); });
  Session().Close();
}

void CheckBoxEdit(benchmark::State& state) {
  if (!Prepare(state) || !AdvancedOn(state)) return;
  Repeated(state, [&] { return ToggleCheckBox(state); });
  Session().Close();
}

// Accepting ends the edition, so the set-up enters the advanced display and changes a check box
// anew each time; Accept then has a change to deal with.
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

// The dialog is looked up at the moment of the press, since the click before it is what brings it
// up. A dialog not found fails the measure under the dialog's name.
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
        // The order matters: the preset must be saved before it can be deleted, and deleting it
        // lets the next iteration save under the same name. The first step that fails stops the
        // rest.
        return PressInDialog(state, "SavePresetDialog", KORVidFraDialog::AcceptButton) &&
               Click(state, "PresetEditor/DeletePreset") &&
               PressInDialog(state, "DeletePresetDialog", KORVidFraDialog::AcceptButton);
      },
      [] {});
  Session().Close();
}

// The host's options window with the settings page, as the host opens and saves it.
class SettingsWindow {
 public:
  // The page is created first, so a failure leaves no window behind. The window gets its page
  // before it is made visible.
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
  // True means that a page was found and Commit was called; it says nothing of how Commit went.
  bool Save() const {
    auto* window = static_cast<KORVidFraWindow*>(_window.Peek());
    auto* page = window ? KORCast<KORVidCtlTweakerint>(window->GetApplicativeWidget()) : nullptr;
    if (page) page->Commit();
    return page != nullptr;
  }
  // Ends what Open started: the window is asked to go, then flushed, so that the next Open does
  // not meet a remainder.
  void Close() {
    if (auto* window = static_cast<KORVidWidget*>(_window.Peek())) window->RequestDelayedDestruction();
    Flush();
  }

 private:
  // Replaced by each Open, so Close has to come between two opens or the earlier window can no
  // longer be reached from here.
  KORBaseUnknown_WR _window;
};

bool StoreTenUserPresets() {
  SettingsWindow settings;
  if (!settings.Open()) return false;
  auto* add = KORCast<KORVidCtlButton>(settings.Find("AddUserPresetBtn"));
  auto* rows = settings.Find("UserPresetStack");
  // Tops the list up instead of adding ten: 3 rows present take 7 clicks, 10 take none. A refused
  // click ends the loop, and the count below then decides.
  while (add && rows && rows->GetChildCount() < 10 && add->UserClick()) {
  }
  const bool stored = rows && rows->GetChildCount() == 10 && settings.Save();
  settings.Close();
  return stored;
}

// The ten presets are stored once, before the loop, so that each iteration opens a page with rows
// to fill. Opening and saving are timed together, closing is not.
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
  // RegisterAll leaves these out when the old generation is running.
  bool newGenerationOnly;
  // Each iteration has an untimed set-up that may cost far more than the action (Between): the
  // iteration count is fixed rather than grown until the timed part fills the minimum time.
  bool paced;
};

// A measure that runs through Between is marked paced, one that runs through Repeated is not; a
// new row has to keep to this, because the flag also selects manual timing.
const Measure kMeasures[] = {
    {"Open", Open, false, true},
    {"FirstAdvancedDisplay", FirstAdvancedDisplay, false, true},
    {"SecondAdvancedDisplay", SecondAdvancedDisplay, false, true},
    {"BasicPick", BasicPick, false, false},
    {"FirstPickAfterOpen", FirstPickAfterOpen, false, true},
    {"FirstEditAfterOpen", FirstEditAfterOpen, false, true},
    {"GroupPresetPick", GroupPresetPick, false, false},
    {"SliderStep", SliderStep, false, false},
    {"SpinBoxEdit", SpinBoxEdit, false, false},
    {"CheckBoxEdit", CheckBoxEdit, false, false},
    {"Accept", AcceptEdition, false, true},
    {"Cancel", CancelEdition, false, true},
    {"SaveAndDeletePreset", SaveAndDeletePreset, true, true},
    {"SettingsPageOpenAndSave", SettingsPageOpenAndSave, true, true},
};

// Every measure with one panel open first, then with a hundred: the background panels only grow.
// Paced measures run iPacedIterations times with one panel, a tenth of that with a hundred.
void RegisterAll(int iPacedIterations) {
  const std::string prefix = NamePrefix();
  // Registered apart from the table, with one panel only and no fixed iteration count.
  benchmark::RegisterBenchmark((prefix + "DirectBuild").c_str(), DirectBuild)
      ->Arg(1)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  for (const int panels : {1, 100}) {
    for (const Measure& measure : kMeasures) {
      if (measure.newGenerationOnly && kOldGeneration) continue;
      benchmark::internal::Benchmark* registered =
          benchmark::RegisterBenchmark((prefix + measure.name).c_str(), measure.run)
              ->Arg(panels)
              ->ArgName("panels")
              ->Unit(benchmark::kMicrosecond);
      // The floor of 1 matters for small counts: 30 gives 30 and 3, but 5 gives 5 and, as 5 / 10
      // is 0, 1.
      if (measure.paced)
        registered->Iterations(std::max(1, panels == 1 ? iPacedIterations : iPacedIterations / 10))->UseManualTime();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps a repository already set in the environment; memory is only the
  // default. It is set before any measure can open a session.
  setenv("VQM_REPOSITORY", ":memory:", 0);
  const int pacedIterations = TakePacedIterations(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegisterAll(pacedIterations);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The measures share one session, so it is ended only after the last of them has run.
  EndSession();
  return 0;
}
