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
  KORRecord::SetPathNamer(nullptr);
  KORRecord::StopMain();
}

bool VqmSessionHost::StartCapture(const std::string& iRecord) {
  if (KORRecord::StartCapture(iRecord)) return true;
  _runner.FileFailed("cannot write the record " + iRecord);
  return false;
}

int VqmSessionHost::Replay(const std::string& iRecord) {
  std::string error;
  if (!KORRecord::StartReplay(iRecord, &error)) {
    _runner.FileFailed(error);
    return 1;
  }
  return _runner.RunLines(KORRecord::GetMain()->GetReplayLines());
}
