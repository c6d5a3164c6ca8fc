/*
 * Queues widgets so that they are given up later, in request order, when Perform runs. A widget
 * already waiting is not queued twice.
 */
#include "kor/KORDelayedDestruction.h"

#include <algorithm>

#include "kor/KORVidWidget.h"

namespace {
std::vector<KORVidWidget*>& Queue() {
  static std::vector<KORVidWidget*> queue;
  return queue;
}
}  // namespace

void KORDelayedDestruction::Request(KORVidWidget* iWidget) {
  if (!iWidget) return;
  auto& queue = Queue();
  if (std::find(queue.begin(), queue.end(), iWidget) != queue.end()) return;
  iWidget->AddRef();  // the queue's own reference keeps it alive until performed
  queue.push_back(iWidget);
}

void KORDelayedDestruction::Perform() {
  auto& queue = Queue();
  while (!queue.empty()) {
    KORVidWidget* widget = queue.front();
    // Taken out before the releases, so a request made by a destructor joins the queue and is
    // handled by this same loop.
    queue.erase(queue.begin());
    widget->ReleaseOwnership();
    widget->Release();
  }
}

int KORDelayedDestruction::GetPendingCount() { return static_cast<int>(Queue().size()); }
