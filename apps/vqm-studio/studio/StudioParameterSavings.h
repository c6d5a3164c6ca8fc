#pragma once
// What each parameter saves when it alone is lowered: the preset's frame time against the frame
// time with that one parameter at the Low preset's value. Each is measured on its own, so the
// savings need not add up to the difference between the presets.
#include <string>
#include <vector>

class StudioParameterSavings {
 public:
  struct Measured {
    std::string parameter;
    double frameMs = 0;
  };
  struct Saving {
    std::string parameter;
    double ms = 0;
    // Of the preset's frame time; 0 when that time is not positive.
    double percent = 0;
  };

  // Biggest saving first; equal savings by parameter name, so the order does not depend on the
  // order of measuring.
  static std::vector<Saving> From(double iPresetMs, const std::vector<Measured>& iLowered);
};
