#pragma once
// The queue of widgets whose destruction was requested. Hosts perform it from their loop (the
// Qt loop, the command-line host after each command, a test helper), never inside a dispatch.
// A widget queued twice is destroyed once.
#include <vector>

class KORVidWidget;

class KORDelayedDestruction {
 public:
  static void Request(KORVidWidget* iWidget);
  // Performs every queued destruction, including those requested while performing.
  static void Perform();
  static int GetPendingCount();
};
