/*
 * Fills the command table from the command groups, adds the path roots to the session and starts
 * the journal; Shutdown later destroys the windows and then the back-end. The commands defined
 * here check the reports collected since the last check, open a window around one styled control,
 * and carry out pending destruction on request. Both report checks empty the pending list whatever
 * their verdict, so a report is judged by one check only.
 */
#include "VqmSessionCommands.h"

#include <ostream>

#include "VqmBackEndCommands.h"
#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmCostCommands.h"
#include "VqmEventCommands.h"
#include "VqmExpectationFailure.h"
#include "VqmPanelCommands.h"
#include "VqmPresetCommands.h"
#include "VqmScriptArgs.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "VqmSettingsCommands.h"
#include "VqmWidgetCommands.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidFraWindow.h"

namespace {
using Args = VqmCommandTable::Arguments;

// With a count, exactly that many reports of the condition; without, at least one.
void ExpectReport(VqmSession& session, const Args& args) {
  if (args.empty() || args.size() > 2) throw VqmCommandError("usage: expect-report \"CONDITION\" [N]");
  // -1 stands for no count given, which asks for at least one match.
  const int wanted = args.size() == 2 ? VqmScriptArgs::Int(args[1]) : -1;
  int count = 0;
  std::string seen;
  for (const auto& report : session.Reports().Pending()) {
    count += report.condition == args[0] ? 1 : 0;
    seen += (seen.empty() ? "" : ", ") + VqmScriptLexer::Quote(report.condition);
  }
  // Cleared before the verdict, so a failed check also uses up its reports; the texts for the
  // message are already in seen.
  session.Reports().ClearPending();
  // With two matching reports, no count passes, a count of 2 passes and a count of 1 fails. A
  // count of 0 passes only when nothing matched, though reports of other conditions may be there.
  if (wanted < 0 ? count > 0 : count == wanted) return;
  throw VqmExpectationFailure((wanted < 0 ? "" : std::to_string(count) + " matching; ") +
                              "reports since the last check: " + (seen.empty() ? "none" : seen));
}

void ExpectNoReport(VqmSession& session, const Args& args) {
  VqmScriptArgs::Need(args, 0, "expect-no-report");
  // Held as a value, because the next line clears the session's list and the failure text still
  // needs the first entry.
  const auto pending = session.Reports().Pending();
  session.Reports().ClearPending();
  if (!pending.empty()) throw VqmExpectationFailure("report " + VqmScriptLexer::Quote(pending.front().condition));
}

// A window holding one control built from a style: lets a script look at any template.
void OpenWindow(VqmSession&, const Args& args) {
  if (args.size() < 3 || args.size() > 4) throw VqmCommandError("usage: window NAME FILE STYLE [SUBSTYLE]");
  auto* window = new KORVidFraWindow(nullptr, KORString(args[0]));
  auto* control = new KORVidCtl(nullptr, KORString(args[0]));
  window->SetApplicativeWidget(control);
  window->SetTitle(KORUnicodeString(args[0]));
  control->SetCustomStyle(args[1].c_str(), args[2].c_str(), args.size() == 4 ? args[3].c_str() : "");
  // Shown last, once the control is in place and has its style.
  window->SetVisibleFlag(true);
}
}  // namespace

void VqmSessionCommands::Install(VqmSession& ioSession, VqmCommandTable& ioTable) {
  // The specific roots go first: the recorder names a widget by the first root that claims
  // its window, and "window:" claims them all.
  VqmPanelCommands::Install(ioSession, ioTable);
  VqmSettingsCommands::Install(ioSession, ioTable);
  VqmWidgetCommands::Register(ioTable);
  VqmWidgetCommands::AddRoots(ioSession.Paths());
  VqmBackEndCommands::Register(ioTable);
  VqmPresetCommands::Register(ioTable);
  VqmCostCommands::Register(ioTable);
  VqmBackEndCommands::StartJournal(ioSession);
  VqmEventCommands::Register(ioTable);
  ioTable.Add("expect-report", ExpectReport);
  ioTable.Add("expect-no-report", ExpectNoReport);
  ioTable.Add("window", OpenWindow, true);
  ioTable.Add("flush", [](VqmSession&, const Args& args) {
    VqmScriptArgs::Need(args, 0, "flush");
    KORDelayedDestruction::Perform();
  });
}

void VqmSessionCommands::Shutdown(VqmSession& ioSession) {
  // This only asks for destruction, which leaves the window list alone during the loop; the
  // windows go in the Perform below, while the back-end is still up.
  for (KORVidWidget* window : KORVidWidget::GetWindows()) window->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
  VqmBackEndCommands::Shutdown(ioSession);
}
