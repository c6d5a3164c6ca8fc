#pragma once
// What each preset of a render mode costs to render on one device and scene: the median frame
// time and the video memory its settings take.
#include <map>
#include <vector>

#include "visquality/VisQuality.h"

struct VisQualityCost {
  double frameMs = 0;
  double videoMiB = 0;
};

class VisQualityCostTable {
 public:
  using Costs = std::map<VisQuality::PresetID, VisQualityCost>;

  // A second cost of the same mode and preset replaces the first.
  void Set(VisQuality::RenderMode iMode, VisQuality::PresetID iID, VisQualityCost iCost);
  // Null when the preset was not measured in that mode.
  const VisQualityCost* Find(VisQuality::RenderMode iMode, VisQuality::PresetID iID) const;
  // The measured presets of the mode, in id order; empty when none was.
  const Costs& Get(VisQuality::RenderMode iMode) const;
  // The modes measured, in mode order.
  std::vector<VisQuality::RenderMode> GetModes() const;
  bool IsEmpty() const { return _costs.empty(); }

 private:
  std::map<VisQuality::RenderMode, Costs> _costs;
};
