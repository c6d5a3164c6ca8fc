#pragma once
// Puts every command group and path root of the host into a session, and tears the session's
// windows and viewers down at the end.
class VqmCommandTable;
class VqmSession;

class VqmSessionCommands {
 public:
  static void Install(VqmSession& ioSession, VqmCommandTable& ioTable);
  static void Shutdown(VqmSession& ioSession);
};
