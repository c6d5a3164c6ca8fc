// How long a user waits: opening a panel on the default catalogue, and one pick in a combo.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "VisQualityManagementPanel.h"
#include "kor/KORCommand.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "visquality/KORVizViewer.h"

namespace {
struct Session {
  KORRef<KORCommand> command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  KORVidFraPanel* Open() {
    return VisQualityManagementPanel::Start(command.get(), viewer.get(), "VisQualityMgtPanel", true, false);
  }
  void Close() {
    VisQualityManagementPanel::Stop(viewer.get());
    KORDelayedDestruction::Perform();
  }
};

void OpenAndClosePanel(benchmark::State& state) {
  Session session;
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Open());
    session.Close();
  }
}
BENCHMARK(OpenAndClosePanel)->Unit(benchmark::kMicrosecond);

void PickAPreset(benchmark::State& state) {
  Session session;
  KORVidFraPanel* panel = session.Open();
  auto* controller = static_cast<KORVidCtl*>(static_cast<KORVidFraWindow*>(panel)->GetApplicativeWidget());
  auto* combo = KORCast<KORVidCtlSimpleCombo>(controller->TryRetrieveSypNamedObject("StaticCombo"));
  int index = 0;
  for (auto _ : state) {
    combo->UserSelect(index);
    index = (index + 1) % 4;
  }
  session.Close();
}
BENCHMARK(PickAPreset)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  setenv("VQM_REPOSITORY", ":memory:", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
