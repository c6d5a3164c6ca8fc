/*
 * Ties one session, its command table and its runner together with the process-wide main record.
 * Construction installs the commands, lets the record name widgets by session path and starts the
 * events; destruction undoes this with the events stopped first. A capture is started and finished
 * around script lines, while Replay takes its lines from a record and runs them through the same
 * runner.
 */
#include "VqmSessionHost.h"

#include <ostream>

#include "VqmSessionCommands.h"
#include "kor/KORRecord.h"

VqmSessionHost::VqmSessionHost(std::ostream& iOut, std::ostream& iErrors, bool iTrace, bool iTraceEvents)
    : _session(iOut, iTrace, iTraceEvents), _runner(_session, _commands, iErrors) {
  VqmSessionCommands::Install(_session, _commands);
  KORRecord::SetPathNamer([this](const KORVidWidget* widget) { return _session.Paths().PathOf(widget); });
  _session.Events().Start();
}

VqmSessionHost::~VqmSessionHost() {
  _session.Events().Stop();
  VqmSessionCommands::Shutdown(_session);
  // The namer holds this host's address, so it must be cleared before the session goes; until
  // here, windows being destroyed can still be named.
  KORRecord::SetPathNamer(nullptr);
  KORRecord::StopMain();
}

bool VqmSessionHost::StartCapture(const std::string& iRecord) {
  std::string error;
  if (KORRecord::StartCapture(iRecord, &error)) return true;
  _runner.FileFailed("cannot write the record: " + error);
  return false;
}

bool VqmSessionHost::FinishCapture() {
  const KORRecord* record = KORRecord::GetMain();
  if (!record || !record->IsCapture()) return true;
  // A write that failed was reported when it happened.
  const bool told = !record->GetFault().empty();
  std::string error;
  if (KORRecord::StopMain(&error)) return true;
  if (!told) _runner.FileFailed(error);
  return false;
}

// Gives 0 when the whole record ran and 1 when it could not be started or a line failed.
int VqmSessionHost::Replay(const std::string& iRecord) {
  std::string error;
  if (!KORRecord::StartReplay(iRecord, &error)) {
    _runner.FileFailed(error);
    return 1;
  }
  KORRecord::Line line;
  while (KORRecord::GetMain()->NextReplayLine(line))
    if (!_runner.RunLine(line.number, line.text)) return 1;
  return 0;
}
