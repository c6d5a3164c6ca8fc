/*
 * Opens, finds and closes the floating quality panel of a viewer, using a static map from viewer
 * to weak panel reference to keep one live panel per key. Start refuses when that map holds a live
 * panel; otherwise the constructor registers the new one and _Build fills it with the controller
 * of the generation chosen for the process. The controller's edition events come back to the panel
 * and switch its sizing. A close, a Stop or the viewer's death all end in
 * RequestDelayedDestruction, which unregisters before the object is destroyed.
 */
#include "VisQualityManagementPanel.h"

#include <mutex>

#include "VisNewQualityManagementCtl.h"
#include "VisQualityManagementCtl.h"
#include "kor/KORCommand.h"
#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRecord.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "visquality/KORVizViewer.h"

KOR_DEFINE_METACLASS(VisQualityManagementPanel, KORVidFraPanel, "VisualizationCommandsUI")

std::map<KORVizViewer*, KORBaseUnknown_WR> VisQualityManagementPanel::s_Panels;

namespace {
// -1 until the first panel of the process is built, then 1 (new generation) or 0 (old).
int s_generation = -1;

bool OldQualityManagerForced() {
  static std::once_flag once;
  static bool forced = false;
  // Only a null result counts as unset, so the variable forces the old generation whatever its
  // value. The answer is kept for the process, and later changes of the environment go unseen.
  std::call_once(once, [] { forced = KORGetEnv("OldQualityManager") != nullptr; });
  return forced;
}

// The live panel of a viewer; erases a dead entry it meets.
bool HasLivePanel(KORVizViewer* iViewer) {
  auto it = VisQualityManagementPanel::s_Panels.find(iViewer);
  if (it == VisQualityManagementPanel::s_Panels.end()) return false;
  if (KORRef<KORBaseUnknown>::Adopt(it->second.Lock())) return true;
  VisQualityManagementPanel::s_Panels.erase(it);
  return false;
}
}  // namespace

KORVidFraPanel* VisQualityManagementPanel::Start(KORCommand* iCommand, KORVizViewer* iViewer, const KORString& iName,
                                                 bool iForceNewGeneration, bool iDestroyOnClose) {
  // Null tells the caller that a live panel exists; that panel is neither raised nor changed. A
  // dead entry was erased by the check, so it does not block a new panel.
  if (HasLivePanel(iViewer)) return nullptr;
  auto* panel = new VisQualityManagementPanel(iCommand, iViewer, iName);
  panel->_Build(iViewer, iForceNewGeneration, iDestroyOnClose);
  return panel;
}

bool VisQualityManagementPanel::IsStarted(KORVizViewer* iViewer) { return HasLivePanel(iViewer); }

void VisQualityManagementPanel::Stop(KORVizViewer* iViewer) {
  auto it = s_Panels.find(iViewer);
  if (it == s_Panels.end()) return;
  // The locked reference keeps the panel alive through the call below, which erases the map entry;
  // the iterator must not be used after it.
  const auto panel = KORRef<KORBaseUnknown>::Adopt(it->second.Lock());
  if (!panel) {
    s_Panels.erase(it);
    return;
  }
  static_cast<VisQualityManagementPanel*>(panel.get())->RequestDelayedDestruction();
}

VisQualityManagementPanel::VisQualityManagementPanel(KORCommand* iCommand, KORVizViewer* iViewer,
                                                     const KORString& iName)
    : KORVidFraPanel(iCommand, iName, 2, 0), _pViewer(iViewer) {
  // Registration comes before _Build, so IsStarted already answers true while the controller is
  // being created. A null viewer is registered too, under the null key, but has no destruction to
  // watch.
  s_Panels[iViewer] = KORBaseUnknown_WR(this);
  if (iViewer)
    _viewerWatch.AddCallbackFunction(iViewer, KORVizViewer::VIEWER_DESTROYED,
                                     [this](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
                                       // The controller drops the viewer itself; the panel must not
                                       // stay registered under an address a new viewer may reuse.
                                       SetVisibleFlag(false);
                                       RequestDelayedDestruction();
                                     });
}

VisQualityManagementPanel::~VisQualityManagementPanel() { _Unregister(); }

void VisQualityManagementPanel::_Build(KORVizViewer* iViewer, bool iForceNewGeneration, bool iDestroyOnClose) {
  SetTitle(KORMsgCatalog::BuildMessage("VisQualityMgtCommand", "VisQualityMgtPanel.Title", "Visualization quality"));

  // Runs for the first panel only; for later ones iForceNewGeneration has no effect. The order
  // sets the priority: the record's level, then the caller's wish, then the environment variable,
  // which wins over both.
  if (s_generation == -1) {
    int generation = 1;
    if (KORRecord* record = KORRecord::GetMain()) {
      if (record->IsCapture()) {
        record->SetSoftwareRecordLevel("NewQualityManager", 2);
      } else if (record->IsReplay()) {
        // A capture stores level 2, which replays as the new generation. A record without that
        // entry leaves level at -1, giving generation 0, the old one.
        int level = -1;
        record->GetSoftwareRecordLevel("NewQualityManager", level);
        generation = level == 2 ? 1 : 0;
      }
    }
    if (iForceNewGeneration) generation = 1;
    if (OldQualityManagerForced()) generation = 0;
    s_generation = generation;
  }

  KORVidCtl* controller = nullptr;
  KORSYPEvent* started = nullptr;
  KORSYPEvent* ended = nullptr;
  // Controller and events must come from the same class, since each generation has its own pair of
  // edition events.
  if (s_generation == 1) {
    controller = VisNewQualityManagementCtl::Create(iViewer, "Default");
    started = VisNewQualityManagementCtl::CustomEditionStarted();
    ended = VisNewQualityManagementCtl::CustomEditionEnded();
  } else {
    controller = VisQualityManagementCtl::Create(iViewer, "Default");
    started = VisQualityManagementCtl::CustomEditionStarted();
    ended = VisQualityManagementCtl::CustomEditionEnded();
  }
  KORSYPBindHandler(controller, started, this, &VisQualityManagementPanel::_OnCustomEditStartCB);
  KORSYPBindHandler(controller, ended, this, &VisQualityManagementPanel::_OnCustomEditEndCB);
  SetApplicativeWidget(controller);
  // Without iDestroyOnClose this class does nothing on close: a panel that stays alive keeps its
  // entry, and Start goes on returning null for that viewer until Stop is called.
  if (iDestroyOnClose) KORSYPBindHandler(this, KORVidFraWindow::Closed(), this, &VisQualityManagementPanel::_ClosedCB);

  SetCloseButtonFlag(true);
  SetMinimiseButtonFlag(true);
  SetIcon("I_VisQualityMgtHdr.png");
  SetIconInTitleBarFlag(true);
  SetVisibleWhenDeactivatedFlag(false);
  SetVisibleFlag(true);
}

void VisQualityManagementPanel::_Clean() { _Unregister(); }

void VisQualityManagementPanel::_Unregister() {
  // May run twice for one panel, from RequestDelayedDestruction and again from the destructor. The
  // second time _pViewer is null, so the lookup uses the null key, and the identity test keeps it
  // from removing another panel's live entry there.
  auto it = s_Panels.find(_pViewer);
  // A newer panel of the same viewer keeps its entry; this one's, live or dying, goes.
  if (it != s_Panels.end() && (it->second.Peek() == this || !it->second.IsAlive())) s_Panels.erase(it);
  _pViewer = nullptr;
}

void VisQualityManagementPanel::RequestDelayedDestruction() {
  // Unregistering first lets Start build a new panel for the same viewer while this one still
  // waits for its destruction.
  _Unregister();
  KORVidFraPanel::RequestDelayedDestruction();
}

void VisQualityManagementPanel::_ClosedCB(KORBaseUnknown*, KORSYPEventArgs*) {
  SetVisibleFlag(false);
  RequestDelayedDestruction();
}

// An edition makes the panel resizable and not compact; _OnCustomEditEndCB sets both flags back
// the other way.
void VisQualityManagementPanel::_OnCustomEditStartCB(KORBaseUnknown*, KORSYPEventArgs*) {
  SetResizableFlag(true);
  SetCompactFlag(false);
}

void VisQualityManagementPanel::_OnCustomEditEndCB(KORBaseUnknown*, KORSYPEventArgs*) {
  SetResizableFlag(false);
  SetCompactFlag(true);
}
