/*
 * Turns the frame times measured with one parameter lowered into a sorted list of savings.
 */
#include "StudioParameterSavings.h"

#include <algorithm>

std::vector<StudioParameterSavings::Saving> StudioParameterSavings::From(double iPresetMs,
                                                                         const std::vector<Measured>& iLowered) {
  std::vector<Saving> savings;
  savings.reserve(iLowered.size());
  for (const Measured& lowered : iLowered) {
    // From 20 ms down to 15 saves 5 ms, or 25 %; a slower time gives a negative saving, sorted
    // last.
    const double ms = iPresetMs - lowered.frameMs;
    savings.push_back({lowered.parameter, ms, iPresetMs > 0 ? 100.0 * ms / iPresetMs : 0.0});
  }
  std::ranges::sort(
      savings, [](const Saving& a, const Saving& b) { return a.ms != b.ms ? a.ms > b.ms : a.parameter < b.parameter; });
  return savings;
}
