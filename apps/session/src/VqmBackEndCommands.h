#pragma once
// Commands on the back-end: viewers and their changes, outside changes, applied quality, the
// preset names, the repository and the journal, with their expectations.
class VqmCommandTable;
class VqmSession;

class VqmBackEndCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
  // Prints journal lines as they happen when the session traces.
  static void StartTrace(VqmSession& ioSession);
  static void Shutdown(VqmSession& ioSession);
};
