/*
 * Entry point that hands a session to its host: it replays the first script or starts a capture,
 * then runs the remaining scripts until one returns a nonzero status. Closing the capture can
 * still turn success into 1.
 */
#include <iostream>

#include "VqmOptions.h"
#include "VqmSessionHost.h"

extern "C" __attribute__((visibility("default"))) int VqmSessionMain(const VqmOptions* iOptions) {
  VqmSessionHost host(std::cout, std::cerr, iOptions->trace, iOptions->traceEvents);
  int status = 0;
  int firstScript = 0;
  if (iOptions->replay) {
    status = host.Replay(iOptions->scripts[0]);
    firstScript = 1;
  } else if (iOptions->capture && !host.StartCapture(iOptions->capture)) {
    return 1;
  }
  for (int i = firstScript; i < iOptions->scriptCount && status == 0; ++i)
    status = host.Runner().RunFile(iOptions->scripts[i]);
  if (!host.FinishCapture()) status = 1;
  return status;
}
