#pragma once
// Commands on the session's event log: `events`, `expect-event`, `expect-event-order`.
class VqmCommandTable;

class VqmEventCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
};
