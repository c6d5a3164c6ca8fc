/*
 * Keeps one cost per render mode and preset in nested maps; Set overwrites an earlier cost, and
 * Find answers null where none was set.
 */
#include "visquality/VisQualityCostTable.h"

void VisQualityCostTable::Set(VisQuality::RenderMode iMode, VisQuality::PresetID iID, VisQualityCost iCost) {
  _costs[iMode][iID] = iCost;
}

const VisQualityCost* VisQualityCostTable::Find(VisQuality::RenderMode iMode, VisQuality::PresetID iID) const {
  const Costs& costs = Get(iMode);
  const auto found = costs.find(iID);
  return found == costs.end() ? nullptr : &found->second;
}

const VisQualityCostTable::Costs& VisQualityCostTable::Get(VisQuality::RenderMode iMode) const {
  // A mode without costs gets this shared empty map, so a lookup adds no entry to the table.
  static const Costs kNone;
  const auto found = _costs.find(iMode);
  return found == _costs.end() ? kNone : found->second;
}

std::vector<VisQuality::RenderMode> VisQualityCostTable::GetModes() const {
  std::vector<VisQuality::RenderMode> modes;
  for (const auto& [mode, costs] : _costs) modes.push_back(mode);
  return modes;
}
