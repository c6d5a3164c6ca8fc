#pragma once
// The library's entry point: the floating "Visualization quality" panel, at most one per
// viewer. The first panel of the process fixes which generation of the quality manager every
// panel shows.
#include <map>

#include "VisQualityManagementUIExport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORVidFraPanel.h"

class KORCommand;
class KORSYPEventArgs;
class KORVizViewer;

class VQMUI_EXPORT VisQualityManagementPanel : public KORVidFraPanel {
  KOR_DECLARE_METACLASS(VisQualityManagementPanel)
 public:
  // The new panel, or null when a live panel already exists for the viewer.
  static KORVidFraPanel* Start(KORCommand* iCommand, KORVizViewer* iViewer, const KORString& iName,
                               bool iForceNewGeneration, bool iDestroyOnClose);
  static bool IsStarted(KORVizViewer* iViewer);
  static void Stop(KORVizViewer* iViewer);

  void RequestDelayedDestruction() override;

  static std::map<KORVizViewer*, KORBaseUnknown_WR> s_Panels;

 protected:
  ~VisQualityManagementPanel() override;

 private:
  VisQualityManagementPanel(KORCommand* iCommand, KORVizViewer* iViewer, const KORString& iName);

  void _Build(KORVizViewer* iViewer, bool iForceNewGeneration, bool iDestroyOnClose);
  void _Clean();
  void _ClosedCB(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void _OnCustomEditStartCB(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void _OnCustomEditEndCB(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void _Unregister();

  KORVizViewer* _pViewer;
  // Follows the viewer's destruction: a dead viewer's panel unregisters and closes.
  KOREventSubscriber _viewerWatch;
};
