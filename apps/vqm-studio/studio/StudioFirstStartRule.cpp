#include "StudioFirstStartRule.h"

std::vector<VisQuality::RenderMode> StudioFirstStartRule::ModesToRecommend(const Situation& iSituation) {
  const bool drivenByAPerson = !iSituation.replaying && !iSituation.screenshot && !iSituation.touring;
  if (!drivenByAPerson || iSituation.turnedOff || !iSituation.keepsChoices || !iSituation.deviceKnown ||
      iSituation.deviceSeen)
    return {};
  std::vector<VisQuality::RenderMode> modes;
  for (VisQuality::RenderMode mode : Modes())
    if (!iSituation.picked.contains(mode)) modes.push_back(mode);
  return modes;
}

const std::vector<VisQuality::RenderMode>& StudioFirstStartRule::Modes() {
  static const std::vector<VisQuality::RenderMode> modes{VisQuality::StaticMode, VisQuality::DynamicMode,
                                                         VisQuality::VRMode};
  return modes;
}
