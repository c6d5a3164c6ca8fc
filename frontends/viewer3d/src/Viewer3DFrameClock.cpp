/*
 * Keeps the latest CPU and GPU frame times in two separate queues and works out the median and the
 * frame rate on request, from a copy, so the queues stay in order of arrival and the oldest time
 * is the one dropped.
 */
#include "viewer3d/Viewer3DFrameClock.h"

#include <algorithm>
#include <vector>

void Viewer3DFrameClock::Add(std::deque<double>& ioTimes, double iMilliseconds) {
  ioTimes.push_back(iMilliseconds);
  if (ioTimes.size() > kFrames) ioTimes.pop_front();
}

void Viewer3DFrameClock::AddCpu(double iMilliseconds) { Add(_cpu, iMilliseconds); }

void Viewer3DFrameClock::AddGpu(double iMilliseconds) { Add(_gpu, iMilliseconds); }

std::optional<double> Viewer3DFrameClock::Median(const std::deque<double>& iTimes) {
  if (iTimes.empty()) return std::nullopt;
  std::vector<double> sorted(iTimes.begin(), iTimes.end());
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  if (sorted.size() % 2 != 0) return *middle;
  const double upper = *middle;
  // With an even count, nth_element has put the smaller half before middle, so its largest is the
  // other middle value: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
  const double lower = *std::max_element(sorted.begin(), middle);
  return (lower + upper) / 2;
}

std::optional<double> Viewer3DFrameClock::FramesPerSecond() const {
  const std::optional<double> frame = MedianCpu();
  if (!frame) return std::nullopt;
  // The floor avoids dividing by zero.
  return 1000.0 / std::max(*frame, 0.001);
}
