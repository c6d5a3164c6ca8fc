#pragma once
// One host's session from start to end: the session with every command group and path root, the
// recorder's path namer, the event log, capture or replay of an interaction record, and the
// teardown (event log stopped, windows destroyed, journal listener and recorder stopped). The
// command-line host and the desktop host both run on it.
#include <iosfwd>
#include <string>

#include "VqmCommandTable.h"
#include "VqmScriptRunner.h"
#include "VqmSession.h"

class VqmSessionHost {
 public:
  // With iTraceEvents each event of the session's event log is printed as it is raised.
  VqmSessionHost(std::ostream& iOut, std::ostream& iErrors, bool iTrace, bool iTraceEvents = false);
  ~VqmSessionHost();
  VqmSessionHost(const VqmSessionHost&) = delete;
  VqmSessionHost& operator=(const VqmSessionHost&) = delete;

  VqmSession& Session() { return _session; }
  VqmScriptRunner& Runner() { return _runner; }

  // False, with the reason on the error stream, when the record cannot be written.
  bool StartCapture(const std::string& iRecord);
  // Puts a capture's record in place; false, told on the error stream, when it could not be
  // written whole (a full disk), so the host exits with a failure.
  bool FinishCapture();
  // Plays the record's lines: 0 when all ran, 1 when it cannot be read or a line fails.
  int Replay(const std::string& iRecord);

 private:
  VqmSession _session;
  VqmCommandTable _commands;
  VqmScriptRunner _runner;
};
