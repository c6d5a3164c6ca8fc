/*
 * Registers the commands a session's scripts can call and takes its windows down at the end.
 * Install lets the panel, settings, widget, back-end and preset-file modules add theirs, then adds
 * the report checks, a bare window and a flush. Both report checks read the session's pending
 * reports and empty them, so the next check sees what came later. Shutdown belongs after the last
 * command, while the session still exists.
 */
#include "VqmSessionCommands.h"

#include <ostream>

#include "VqmBackEndCommands.h"
#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmExpectationFailure.h"
#include "VqmPanelCommands.h"
#include "VqmPresetFileCommands.h"
#include "VqmScriptArgs.h"
#include "VqmSession.h"
#include "VqmSettingsCommands.h"
#include "VqmWidgetCommands.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRecord.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidFraWindow.h"

namespace {
using Args = VqmCommandTable::Arguments;

void ExpectReport(VqmSession& session, const Args& args) {
  VqmScriptArgs::Need(args, 1, "expect-report \"CONDITION\"");
  const auto& pending = session.Reports().Pending();
  bool found = false;
  std::string seen;
  for (const auto& report : pending) {
    // One exact match is enough, and other pending reports do not fail the check; the loop still
    // goes on to the end so that the message can list them.
    found = found || report.condition == args[0];
    seen += (seen.empty() ? "" : ", ") + KORRecord::QuoteWord(report.condition);
  }
  // Cleared after the names are gathered, since pending may refer to the list itself, and before
  // the throw, so a failed check uses the reports up too.
  session.Reports().ClearPending();
  if (!found) throw VqmExpectationFailure("reports since the last check: " + (seen.empty() ? "none" : seen));
}

void ExpectNoReport(VqmSession& session, const Args& args) {
  VqmScriptArgs::Need(args, 0, "expect-no-report");
  // A copy, unlike in ExpectReport, because its first entry is quoted after the list has been
  // cleared.
  const auto pending = session.Reports().Pending();
  session.Reports().ClearPending();
  if (!pending.empty()) throw VqmExpectationFailure("report " + KORRecord::QuoteWord(pending.front().condition));
}

// A window holding one control built from a style: lets a script look at any template.
void OpenWindow(VqmSession&, const Args& args) {
  if (args.size() < 3 || args.size() > 4) throw VqmCommandError("usage: window NAME FILE STYLE [SUBSTYLE]");
  auto* window = new KORVidFraWindow(nullptr, KORString(args[0]));
  auto* control = new KORVidCtl(nullptr, KORString(args[0]));
  window->SetApplicativeWidget(control);
  window->SetTitle(KORUnicodeString(args[0]));
  control->SetCustomStyle(args[1].c_str(), args[2].c_str(), args.size() == 4 ? args[3].c_str() : "");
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
  VqmPresetFileCommands::Register(ioTable);
  VqmBackEndCommands::StartTrace(ioSession);
  ioTable.Add("expect-report", ExpectReport);
  ioTable.Add("expect-no-report", ExpectNoReport);
  ioTable.Add("window", OpenWindow, true);
  ioTable.Add("flush", [](VqmSession&, const Args& args) {
    VqmScriptArgs::Need(args, 0, "flush");
    KORDelayedDestruction::Perform();
  });
}

void VqmSessionCommands::Shutdown(VqmSession& ioSession) {
  // The requests are carried out by Perform, so the windows are gone before the back end is shut
  // down.
  for (KORVidWidget* window : KORVidWidget::GetWindows()) window->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
  VqmBackEndCommands::Shutdown(ioSession);
}
