#pragma once
// The user-preset settings page in a host options window: `settings open|save|close` and the
// "settings" path root.
class VqmCommandTable;
class VqmSession;

class VqmSettingsCommands {
 public:
  static void Install(VqmSession& ioSession, VqmCommandTable& ioTable);
};
