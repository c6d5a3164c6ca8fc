#pragma once
// The quality panel from the host's side: start, stop, close, started, and the "panel:V" root.
class VqmCommandTable;
class VqmSession;

class VqmPanelCommands {
 public:
  static void Install(VqmSession& ioSession, VqmCommandTable& ioTable);
};
