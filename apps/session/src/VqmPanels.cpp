/*
 * Finds panel windows through VisQualityManagementPanel's own map from viewer to panel, so no
 * second record has to be kept in step with it.
 */
#include "VqmPanels.h"

#include "VisQualityManagementPanel.h"
#include "VqmSession.h"

KORVidFraWindow* VqmPanels::Find(KORVizViewer* iViewer) {
  auto it = VisQualityManagementPanel::s_Panels.find(iViewer);
  if (it == VisQualityManagementPanel::s_Panels.end()) return nullptr;
  // Null once the panel's destruction has started.
  return static_cast<VisQualityManagementPanel*>(it->second.Peek());
}

// Stricter than Find: a hidden panel, or one already asked to be destroyed, does not count as
// open.
KORVidFraWindow* VqmPanels::FindOpen(KORVizViewer* iViewer) {
  KORVidFraWindow* panel = Find(iViewer);
  return panel && panel->GetVisibleFlag() && !panel->IsDestructionRequested() ? panel : nullptr;
}

// The map is keyed by viewer, so going from window to viewer takes a walk over its entries.
std::string VqmPanels::ViewerName(const VqmSession& iSession, const KORVidWidget* iWindow) {
  for (const auto& [viewer, panel] : VisQualityManagementPanel::s_Panels)
    if (panel.Peek() == iWindow) return iSession.NameOf(viewer);
  return "";
}
