#pragma once
// The last frames' times: the median CPU time of a frame, to its end, and the median GPU time
// of the view's render pass where the driver can time it.
#include <deque>
#include <optional>

class Viewer3DFrameClock {
 public:
  static constexpr std::size_t kFrames = 30;

  void AddCpu(double iMilliseconds);
  void AddGpu(double iMilliseconds);
  // Nothing before the first frame.
  std::optional<double> MedianCpu() const { return Median(_cpu); }
  std::optional<double> MedianGpu() const { return Median(_gpu); }
  // What the median frame time allows; nothing before the first frame.
  std::optional<double> FramesPerSecond() const;

 private:
  static void Add(std::deque<double>& ioTimes, double iMilliseconds);
  static std::optional<double> Median(const std::deque<double>& iTimes);

  std::deque<double> _cpu;
  std::deque<double> _gpu;
};
