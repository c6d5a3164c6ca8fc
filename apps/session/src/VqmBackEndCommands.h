#pragma once
// Commands on the back-end: viewers and their changes, outside changes, applied quality, the
// repository and the journal, with their expectations.
class VqmCommandTable;
class VqmSession;

class VqmBackEndCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
  // Hands each journal line to the session as it is recorded, and prints it when the session
  // traces.
  static void StartJournal(VqmSession& ioSession);
  static void Shutdown(VqmSession& ioSession);
};
