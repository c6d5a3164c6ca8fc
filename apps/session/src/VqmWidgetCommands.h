#pragma once
// Commands on widgets: get, set, the user actions, tree, window, and `expect` on a widget.
class VqmCommandTable;
class VqmWidgetPaths;

class VqmWidgetCommands {
 public:
  static void Register(VqmCommandTable& ioTable);
  // The "dialog:NAME" and "window:NAME" roots.
  static void AddRoots(VqmWidgetPaths& ioPaths);
};
