// Loaded by panel_first_open as a host loads a plug-in: loading it loads the library. The entry
// point times, in this fresh process, the first catalogue use, the first panel opening and a
// second one.
#include <chrono>

#include "VisQualityManagementPanel.h"
#include "kor/KORCommand.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"

namespace {
using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point iStart) {
  return std::chrono::duration<double, std::micro>(Clock::now() - iStart).count();
}
}  // namespace

extern "C" __attribute__((visibility("default"))) void PanelFirstOpen(double* oCatalog, double* oFirstOpen,
                                                                      double* oSecondOpen) {
  KORRef<KORCommand> command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
  KORRef<KORVizViewer> first = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  KORRef<KORVizViewer> second = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V2"));

  Clock::time_point start = Clock::now();
  VisQualityBackEnd::GetCatalog();
  *oCatalog = MicrosecondsSince(start);

  start = Clock::now();
  VisQualityManagementPanel::Start(command.get(), first.get(), "VisQualityMgtPanel", false, false);
  *oFirstOpen = MicrosecondsSince(start);

  start = Clock::now();
  VisQualityManagementPanel::Start(command.get(), second.get(), "VisQualityMgtPanel", false, false);
  *oSecondOpen = MicrosecondsSince(start);

  VisQualityManagementPanel::Stop(first.get());
  VisQualityManagementPanel::Stop(second.get());
  KORDelayedDestruction::Perform();
}
