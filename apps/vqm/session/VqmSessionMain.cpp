/*
 * Runs one session from start to end: it installs the commands, replays or captures a record if
 * asked, runs the scripts and shuts down. A replay takes its lines from the first script, so the
 * script loop then starts at the second. A nonzero status from the replay or a script skips the
 * scripts left.
 */
#include <iostream>

#include "VqmCommandTable.h"
#include "VqmOptions.h"
#include "VqmScriptRunner.h"
#include "VqmSession.h"
#include "VqmSessionCommands.h"
#include "kor/KORRecord.h"

extern "C" __attribute__((visibility("default"))) int VqmSessionMain(const VqmOptions* iOptions) {
  VqmSession session(std::cout, iOptions->trace);
  VqmCommandTable commands;
  VqmSessionCommands::Install(session, commands);
  KORRecord::SetPathNamer([&session](const KORVidWidget* widget) { return session.Paths().PathOf(widget); });

  VqmScriptRunner runner(session, commands);
  int status = 0;
  int firstScript = 0;
  if (iOptions->replay) {
    std::string error;
    if (!KORRecord::StartReplay(iOptions->scripts[0], &error)) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
    status = runner.RunLines(KORRecord::GetMain()->GetReplayLines());
    firstScript = 1;
  } else if (iOptions->capture && !KORRecord::StartCapture(iOptions->capture)) {
    std::cerr << "error: cannot write the record " << iOptions->capture << "\n";
    return 1;
  }
  for (int i = firstScript; i < iOptions->scriptCount && status == 0; ++i)
    status = runner.RunFile(iOptions->scripts[i]);
  VqmSessionCommands::Shutdown(session);
  // The namer holds a reference to the local session, so it is removed before that session goes
  // out of scope.
  KORRecord::SetPathNamer(nullptr);
  KORRecord::StopMain();
  return status;
}
