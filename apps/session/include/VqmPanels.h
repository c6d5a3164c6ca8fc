#pragma once
// The quality panel of a viewer, as both hosts look it up: the library keeps at most one live
// panel per viewer. Only reads: looking never ends a registration.
#include <string>

class KORVidFraWindow;
class KORVidWidget;
class KORVizViewer;
class VqmSession;

class VqmPanels {
 public:
  // The viewer's live panel, shown or hidden; null for a null viewer, or one without a panel.
  static KORVidFraWindow* Find(KORVizViewer* iViewer);
  // The viewer's live panel while it is shown and not on its way to destruction, else null.
  static KORVidFraWindow* FindOpen(KORVizViewer* iViewer);
  // The session's name of the viewer whose live panel this window is, or empty.
  static std::string ViewerName(const VqmSession& iSession, const KORVidWidget* iWindow);
};
