/*
 * Keeps the preset and custom values of five render modes (static, dynamic, VR, ray-traced static
 * and dynamic) and carries them between the panel's combos, two custom editors, the repository and
 * the viewer. A combo pick goes through an index setter to SetModePreset, which records the
 * preset, refreshes the combo, applies it to the viewer and stores it. Editor changes enter
 * through CustomPresetModified and join that path. SetEdit backs up a family on entering its
 * edition, and CustomPresetOK then stores the edited values while CustomPresetCancel puts the
 * backups back. Refreshed controls write their value back, so announcements go through _echoes and
 * the setters drop what returns.
 */
#include "VisNewQualityManagementCtl.h"

#include "VisNewQualityEditorFrame.h"
#include "VisQualityEditorHelpers.h"
#include "VisQualityEventSlot.h"
#include "VisVQMPresetLists.h"
#include "VisVQMResources.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORResourcePath.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidTabHeaderData.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"
#include "visquality/VisRenderingStatUsage.h"

KOR_DEFINE_METACLASS(VisNewQualityManagementCtl, KORVidCtl, "VisualizationCommandsUI")

namespace {
using C = VisNewQualityManagementCtl;
using Q = VisQuality;

// Names both the catalog of the label texts and the resource file returned for level 0.
constexpr const char* kCatalog = "VisNewQualityManagementCtl";
constexpr int kPresetCommand = 1;
constexpr int kAdvancedCommand = 2;
// Is at once the value RayTracingFlag returns and the index of the ray-tracing tab. The code
// copies the flag straight into _activeTabIndex, so the two meanings must keep the same number.
constexpr int kRayTracing = 2;
constexpr KORColor kActiveColor{54, 142, 196};
constexpr KORColor kNonActiveColor{80, 80, 80};

struct LabelTexts {
  KORUnicodeString generalActive;
  KORUnicodeString rayTracingActive;
  KORUnicodeString generalNonActive;
  KORUnicodeString rayTracingNonActive;
  KORUnicodeString virtualText;
};

// The texts are built on the first call and kept for the process, so every controller shares them
// and the catalog is read once.
const LabelTexts& Texts() {
  static const LabelTexts texts{
      KORMsgCatalog::BuildMessage(kCatalog, "GeneralLabel.ActiveText", ""),
      KORMsgCatalog::BuildMessage(kCatalog, "RayTracingLabel.ActiveText", ""),
      KORMsgCatalog::BuildMessage(kCatalog, "GeneralLabel.NonActiveText", ""),
      KORMsgCatalog::BuildMessage(kCatalog, "RayTracingLabel.NonActiveText", ""),
      KORMsgCatalog::BuildMessage(kCatalog, "VirtualLabel.Text", ""),
  };
  return texts;
}

// The combo of each mode that has one, with its index property and its "modified" property.
struct ModeNames {
  const char* combo;
  const char* index;
  const char* modified;
};

// A mode without a case, GIDynamicMode among them, gets three nulls, and VRMode has no "modified"
// property, so callers test each pointer before using it.
ModeNames NamesOf(Q::RenderMode iMode) {
  switch (iMode) {
    case Q::StaticMode: return {"StaticCombo", "StaticPresetIndex", "StaticPresetModified"};
    case Q::DynamicMode: return {"DynamicCombo", "DynamicPresetIndex", "DynamicPresetModified"};
    case Q::VRMode: return {"VRCombo", "VRPresetIndex", nullptr};
    case Q::GIStaticMode: return {"UseCaseCombo", "UseCasePresetIndex", "UseCasePresetModified"};
    default: return {nullptr, nullptr, nullptr};
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, template and viewer

VisNewQualityManagementCtl::VisNewQualityManagementCtl() : KORVidCtl(nullptr, "VisQualityMgt") {
  if (VisQualityTools::GetTools(VisQualityTools::StaticRasterizer))
    _modifiedText = VisQualityTools::GetPresetDisplayName(Q::Modified, Q::StaticMode);
  VisVQMResources::Init();
  // This subscription comes before the tools are looked up, so a missing tools object, which ends
  // the constructor early, does not cost the controller the list updates.
  _presetListsCookie =
      AddCallback(VisVQMPresetLists::Get(), VisVQMPresetLists::LISTS_MODIFIED, &C::PresetListsModifiedCB);

  // Each failed check returns and leaves the later subscriptions unmade. Without the dynamic
  // tools, for example, static changes are still followed but dynamic and ray-tracing ones are
  // not.
  VisQualityTools* pStaticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  if (!KOR_CHECK(pStaticTools)) return;
  _staticToolsCookie = AddCallback(pStaticTools, VisQualityTools::PRESET_MODIFIED, &C::StaticQualityParamChangedCB);
  VisQualityTools* pDynamicTools = VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer);
  if (!KOR_CHECK(pDynamicTools)) return;
  _dynamicToolsCookie = AddCallback(pDynamicTools, VisQualityTools::PRESET_MODIFIED, &C::DynamicQualityParamChangedCB);
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  if (!KOR_CHECK(pGIStaticTools)) return;
  _giToolsCookie = AddCallback(pGIStaticTools, VisQualityTools::RENDERMODE_MODIFIED, &C::GIModeActivatedCB);
}

VisNewQualityManagementCtl::~VisNewQualityManagementCtl() { Clean(); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface passes it by value
VisNewQualityManagementCtl* VisNewQualityManagementCtl::Create(KORVizViewer* iViewer, KORUnicodeString iStyle) {
  // Without its template file on the resource path a controller has nothing to show and is
  // not made (the panel then stays empty).
  const bool templateFileFound = !KORResourcePath::Find("styles/VisNewQualityManagementCtl_Def.sypstyle").empty();
  if (!KOR_CHECK(templateFileFound)) return nullptr;
  auto* ctl = new VisNewQualityManagementCtl();
  // The style comes before the viewer because AssociateViewer works with the editor pointers that
  // TemplateDataUpdated finds in the template.
  ctl->SetCustomStyle("VisNewQualityManagementCtl_Def.sypstyle", iStyle.c_str(), "");
  ctl->AssociateViewer(iViewer);
  return ctl;
}

// Subscriptions end at the request itself, so no notification reaches a controller that is waiting
// for its destruction.
void VisNewQualityManagementCtl::RequestDelayedDestruction() {
  Clean();
  KORVidCtl::RequestDelayedDestruction();
}

// Each level above 0 is passed to the base class one lower: level 2 here is the base's level 1.
const char* VisNewQualityManagementCtl::GetResourceFilename(int iLevel) const {
  return iLevel > 0 ? KORVidCtl::GetResourceFilename(iLevel - 1) : kCatalog;
}

// The combos are filled before the editors are looked up, so they have their entries even when an
// editor is missing and the method returns early.
void VisNewQualityManagementCtl::TemplateDataUpdated() {
  InitComboList("StaticCombo");
  InitComboList("DynamicCombo");
  InitComboList("VRCombo");
  InitUseCaseComboList("UseCaseCombo");

  KORBaseUnknown* pWidget = RetrieveSypNamedObject("PresetEditor");
  if (!KOR_CHECK(pWidget)) return;
  _pCustomEditor = KORCast<VisNewQualityEditorFrame>(pWidget);
  pWidget = RetrieveSypNamedObject("GIPresetEditor");
  if (!KOR_CHECK(pWidget)) return;
  _pGICustomEditor = KORCast<VisNewQualityEditorFrame>(pWidget);
}

void VisNewQualityManagementCtl::InitComboList(const KORUnicodeString& iName) {
  VisQualityEditorHelpers::FillPresetCombo(this, iName.c_str(), VisVQMResources::PresetList);
}

void VisNewQualityManagementCtl::InitUseCaseComboList(const KORUnicodeString& iName) {
  VisQualityEditorHelpers::FillPresetCombo(this, iName.c_str(), VisVQMResources::GIPresetList);
}

void VisNewQualityManagementCtl::AssociateViewer(KORVizViewer* iViewer) {
  if (!iViewer) return;
  _pViewer = iViewer;
  // The preset ids must be read before any announcement below, since the announced properties are
  // computed from these fields. Each call also loads the mode's custom values, whether or not
  // Custom is the preset in force.
  _staticPreset = GetAppliedPreset(Q::StaticMode, _staticData);
  _dynamicPreset = GetAppliedPreset(Q::DynamicMode, _dynamicData);
  _vrPreset = GetAppliedPreset(Q::VRMode, _vrData);
  _giStaticPreset = GetAppliedPreset(Q::GIStaticMode, _giStaticData);
  _giDynamicPreset = GetAppliedPreset(Q::GIDynamicMode, _giDynamicData);

  // Even a controller without editors must learn of the viewer's end.
  if (!KOR_CHECK(_pGICustomEditor)) return SubscribeToViewer();
  _pGICustomEditor->AssociateViewer(_pViewer);
  if (!KOR_CHECK(_pCustomEditor)) return SubscribeToViewer();
  _pCustomEditor->AssociateViewer(_pViewer);
  _pCustomEditor->SetRenderMode(Q::StaticMode);

  NotifyPresetShown(Q::VRMode);
  // Modified names no preset that could be chosen again, so the repository then keeps the last one
  // it had.
  if (_staticPreset != Q::Modified) VisQualityRepository::SetLastPreset(_staticPreset, Q::StaticMode);
  NotifyPresetShown(Q::StaticMode);
  if (_dynamicPreset != Q::Modified) VisQualityRepository::SetLastPreset(_dynamicPreset, Q::DynamicMode);
  NotifyPresetShown(Q::DynamicMode);
  NotifyPresetShown(Q::GIStaticMode);
  _echoes.Announce(this, "PresetLinked");

  // Both label methods read _viewModeFlag, so it is set before they run.
  _viewModeFlag = RayTracingFlag();
  SetActiveLabel();
  SetNonActiveLabel();
  // The virtual tab has a single text that does not depend on the view mode, so it is set here and
  // left alone when the mode changes.
  UpdateTabHeaderData(1, Texts().virtualText);
  SubscribeToViewer();
  // The editors' first full refresh belongs to the open, not to the first write after it.
  _pGICustomEditor->UpdateUI(false);
  _pCustomEditor->UpdateUI(false);
}

// Needs _pViewer to be set. The destroy subscription is what lets the controller drop its pointer
// when the viewer ends.
void VisNewQualityManagementCtl::SubscribeToViewer() {
  _viewModeCookie = AddCallback(_pViewer, KORVizViewer::VIEWER_VIEWMODE_CHANGED, &C::ViewerViewModeChangedCB);
  _backgroundCookie = AddCallback(_pViewer, KORVizViewer::VIEWER_BACKGROUND_CHANGED, &C::ViewerBackGroundChangedCB);
  _destroyCookie = AddCallback(_pViewer, KORVizViewer::VIEWER_DESTROYED, &C::ViewerDestroyCB);
}

// A missing tools object or repository is reported, but the viewer is let go all the same: the
// subscriptions end by id, and a viewer kept past its end would be reached again.
void VisNewQualityManagementCtl::Clean() {
  VisQualityTools* pStaticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  VisQualityTools* pDynamicTools = VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer);
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  KORSettingRepository* pRepo = VisQualityRepository::GetRepository();
  // The checks serve only to report, and the && stops at the first missing object.
  [[maybe_unused]] const bool complete =
      KOR_CHECK(pStaticTools) && KOR_CHECK(pDynamicTools) && KOR_CHECK(pGIStaticTools) && KOR_CHECK(pRepo);

  // The editors hold a viewer pointer of their own, so they are told to forget it before this
  // class forgets them.
  for (VisNewQualityEditorFrame* editor : {_pCustomEditor, _pGICustomEditor})
    if (editor) editor->DissociateViewer();
  _pCustomEditor = nullptr;
  _pGICustomEditor = nullptr;
  // A cookie of 0 means no subscription. Setting it back to 0 lets this method run again
  // harmlessly, as it does when the viewer's end is followed by the destructor.
  for (int* cookie : {&_staticToolsCookie, &_dynamicToolsCookie, &_viewModeCookie, &_destroyCookie, &_backgroundCookie,
                      &_giToolsCookie, &_presetListsCookie}) {
    if (*cookie == 0) continue;
    RemoveCallback(*cookie);
    *cookie = 0;
  }
  _pViewer = nullptr;
}

VisQuality::PresetID VisNewQualityManagementCtl::GetAppliedPreset(VisQuality::RenderMode iMode, VisQualityData& oData) {
  // Without a viewer the result is Invalid and oData is left as it was.
  if (!KOR_CHECK(_pViewer)) return Q::Invalid;
  VisQualityData inForce;
  const Q::PresetID id = VisQualityServices::GetCurrentQuality(_pViewer, iMode, inForce);
  // Modified has no id to apply again, so the values in force are kept here; ApplyToTools and
  // ApplyPresetToViewer need them when a cancelled edition returns to Modified.
  if (id == Q::Modified) _modifiedValues[iMode] = inForce;
  // oData receives the mode's custom values, not those in force: a mode showing a named preset
  // still gets the set that choosing Custom would apply.
  oData = VisQualityServices::GetCustomQuality(_pViewer, iMode);
  return id;
}

// Isolates bit 21 of the view mode. With 0x200000 set, the shift by 20 gives 2 and the mask keeps
// it; with the bit clear the result is 0, whatever the neighbouring bits hold. The result is thus
// 0 or 2, never 1. Needs a viewer.
int VisNewQualityManagementCtl::RayTracingFlag() const { return (_pViewer->ViewMode(0x0FFFFFFF) >> 20) & kRayTracing; }

// ---------------------------------------------------------------------------------------------
// Notifications

void VisNewQualityManagementCtl::MarkIfModified(VisQuality::RenderMode iMode) {
  // The custom values go to a scratch object because the mode's own data may hold edits that are
  // not stored yet.
  VisQualityData scratch;
  // Any other preset is ignored here, since SetModePreset already records the ones chosen through
  // the controller. When the mode is already Modified, the call still matters: it replaces the
  // kept values by the latest ones.
  if (GetAppliedPreset(iMode, scratch) != Q::Modified) return;
  PresetOf(iMode) = Q::Modified;
  NotifyPresetShown(iMode);
}

void VisNewQualityManagementCtl::StaticQualityParamChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*,
                                                             int) {
  MarkIfModified(Q::StaticMode);
}

void VisNewQualityManagementCtl::DynamicQualityParamChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*,
                                                              int) {
  MarkIfModified(Q::DynamicMode);
}

// Stores the ray-tracing custom values when the tools announce a render-mode change, provided the
// last GetEditorFrame call asked for it with iStore.
void VisNewQualityManagementCtl::GIModeActivatedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  if (!_storeGIOnActivation) return;
  StoreCustomData(Q::GIStaticMode);
  StoreCustomData(Q::GIDynamicMode);
}

void VisNewQualityManagementCtl::ViewerViewModeChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  // The notification also covers view-mode changes that leave the ray-tracing bit alone; for those
  // the tab, the labels and the edition stay as they are.
  if (_pViewer && RayTracingFlag() != _viewModeFlag) {
    _viewModeFlag = RayTracingFlag();
    // The flag doubles as the tab index, so this selects tab 0 or 2. A virtual-reality tab that
    // was open is therefore left when ray tracing is switched.
    _activeTabIndex = _viewModeFlag;
    SetActiveLabel();
    SetNonActiveLabel();
    if (_advancedMode) {
      // The edition moves with the tab to the family the viewer now renders with.
      SetEdit(_viewModeFlag == kRayTracing ? EditGI : EditRaster);
      _echoes.Announce(this, "ActiveRenderModeTabIndex");
    }
  }
  // The dynamic column is refreshed after each view-mode change, even one that did not touch ray
  // tracing.
  if (_pCustomEditor) _pCustomEditor->UpdateUI(true);
}

void VisNewQualityManagementCtl::ViewerBackGroundChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  if (_pCustomEditor && _pViewer) _pCustomEditor->UpdateUI(false);
}

void VisNewQualityManagementCtl::ViewerDestroyCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  Clean();
}

void VisNewQualityManagementCtl::PresetListsModifiedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  // The combos are refilled before the presets are shown, because a refilled combo selects nothing
  // until its index is announced. The loop covers the four modes that have a combo.
  UpdateComboListOnSave();
  UpdateGIComboListOnSave();
  for (Q::RenderMode mode : {Q::StaticMode, Q::DynamicMode, Q::VRMode, Q::GIStaticMode}) NotifyPresetShown(mode);
}

// ---------------------------------------------------------------------------------------------
// Preset selection and application

VisQuality::PresetID& VisNewQualityManagementCtl::PresetOf(VisQuality::RenderMode iMode) {
  // The result is a reference because MarkIfModified and SetModePreset assign through it. A mode
  // without a case shares the static field.
  switch (iMode) {
    case Q::DynamicMode: return _dynamicPreset;
    case Q::VRMode: return _vrPreset;
    case Q::GIStaticMode: return _giStaticPreset;
    case Q::GIDynamicMode: return _giDynamicPreset;
    default: return _staticPreset;
  }
}

VisQualityData& VisNewQualityManagementCtl::DataOf(VisQuality::RenderMode iMode) {
  // Returned by reference so that TakeEditorValues can write the edited values into the mode's own
  // data.
  switch (iMode) {
    case Q::DynamicMode: return _dynamicData;
    case Q::VRMode: return _vrData;
    case Q::GIStaticMode: return _giStaticData;
    case Q::GIDynamicMode: return _giDynamicData;
    default: return _staticData;
  }
}

VisQuality::PresetID VisNewQualityManagementCtl::GetPresetID(int iIndex) {
  // The static, dynamic and VR combos are filled from one list, so StaticMode stands for all three
  // when an index is converted.
  return VisVQMResources::PresetIDFromIndex(iIndex, Q::StaticMode);
}

VisQuality::PresetID VisNewQualityManagementCtl::GetGIPresetID(int iIndex) {
  // The use-case combo has a list of its own, so an index from it must not go through GetPresetID.
  return VisVQMResources::PresetIDFromIndex(iIndex, Q::GIStaticMode);
}

int VisNewQualityManagementCtl::GetStaticPresetIndex() const {
  return VisVQMResources::IndexFromPresetID(_staticPreset, Q::StaticMode);
}
int VisNewQualityManagementCtl::GetDynamicPresetIndex() const {
  // The lookup mode is StaticMode because it selects the list shared with the static combo, not
  // the mode whose preset is read.
  return VisVQMResources::IndexFromPresetID(_dynamicPreset, Q::StaticMode);
}
int VisNewQualityManagementCtl::GetVRPresetIndex() const {
  return VisVQMResources::IndexFromPresetID(_vrPreset, Q::StaticMode);
}
int VisNewQualityManagementCtl::GetUseCasePresetIndex() const {
  return VisVQMResources::IndexFromPresetID(_giStaticPreset, Q::GIStaticMode);
}

// The index setters are the combos' write-backs: a user's pick, or the echo of the controller's
// own refresh, which is dropped (a re-pick of the entry shown is a pick).
void VisNewQualityManagementCtl::SetStaticPresetIndex(const int& iIndex) {
  // A negative index comes from a combo with nothing selected, the state NotifyPresetShown creates
  // for a Modified preset, and is not a choice.
  if (iIndex >= 0 && !_echoes.IsEcho("StaticPresetIndex")) SetStaticPreset(GetPresetID(iIndex));
}
void VisNewQualityManagementCtl::SetDynamicPresetIndex(const int& iIndex) {
  if (iIndex >= 0 && !_echoes.IsEcho("DynamicPresetIndex")) SetDynamicPreset(GetPresetID(iIndex));
}
void VisNewQualityManagementCtl::SetVRPresetIndex(const int& iIndex) {
  if (iIndex >= 0 && !_echoes.IsEcho("VRPresetIndex")) SetVRPreset(GetPresetID(iIndex));
}
void VisNewQualityManagementCtl::SetUseCasePresetIndex(const int& iIndex) {
  if (iIndex < 0 || _echoes.IsEcho("UseCasePresetIndex")) return;
  // One use case covers both still and moving ray tracing, so a single pick sets the two modes to
  // the same preset.
  const Q::PresetID id = GetGIPresetID(iIndex);
  SetGIStaticData(id);
  SetGIDynamicData(id);
}

KORUnicodeString VisNewQualityManagementCtl::GetStaticPresetModified() const {
  return _staticPreset == Q::Modified ? _modifiedText : KORUnicodeString();
}
KORUnicodeString VisNewQualityManagementCtl::GetDynamicPresetModified() const {
  return _dynamicPreset == Q::Modified ? _modifiedText : KORUnicodeString();
}
KORUnicodeString VisNewQualityManagementCtl::GetUseCasePresetModified() const {
  return _giStaticPreset == Q::Modified ? KORUnicodeString("UseCasePreset") : KORUnicodeString();
}

void VisNewQualityManagementCtl::SetStaticPreset(VisQuality::PresetID iID) { SetModePreset(Q::StaticMode, iID); }
void VisNewQualityManagementCtl::SetDynamicPreset(VisQuality::PresetID iID) { SetModePreset(Q::DynamicMode, iID); }
void VisNewQualityManagementCtl::SetVRPreset(VisQuality::PresetID iID) { SetModePreset(Q::VRMode, iID); }
void VisNewQualityManagementCtl::SetGIStaticData(VisQuality::PresetID iID) { SetModePreset(Q::GIStaticMode, iID); }
void VisNewQualityManagementCtl::SetGIDynamicData(VisQuality::PresetID iID) { SetModePreset(Q::GIDynamicMode, iID); }

// The central path for picks, editor results and cancelled editions. When the id is the one
// already held, nothing is shown or applied again, so a caller that changed only the values behind
// Custom must call UpdateViewerQuality itself.
void VisNewQualityManagementCtl::SetModePreset(VisQuality::RenderMode iMode, VisQuality::PresetID iID) {
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return;
  Q::PresetID& current = PresetOf(iMode);
  // Only a cancelled edition gives Modified back: the mode returns to the values that made it
  // Modified, and the repository keeps what it had.
  const bool modified = iID == Q::Modified;
  // A current preset of Invalid means that none was read from a viewer; the choice is then written
  // to the profile below, but neither shown nor applied.
  if (iID != current && current != Q::Invalid) {
    // The field is updated first because both the combo refresh and the application to the viewer
    // read the preset from it.
    current = iID;
    if (!modified) VisQualityRepository::SetLastPreset(iID, iMode);
    NotifyPresetShown(iMode);
    // VRMode sets the viewer's VR quality here. UpdateViewerQuality would instead touch the
    // rasterizer tools, with the VR preset only while virtual reality is running.
    if (iMode == Q::VRMode)
      ApplyPresetToViewer(Q::VRMode, _vrPreset, _vrData);
    else
      UpdateViewerQuality(iMode);
  }
  // The profile is written even when the preset did not change. _knownProfiles follows the write,
  // so that TakeEditorValues does not take it for a new choice made in an editor.
  if (!modified) {
    VisQualityRepository::SetCustomProfilePresetID(iMode, iID);
    _knownProfiles[iMode] = iID;
  }
  // Ray-tracing choices are left out of this count, while choosing again the preset already in
  // force is included.
  if (iMode == Q::StaticMode || iMode == Q::DynamicMode || iMode == Q::VRMode)
    VisRenderingStatUsage::Use(kPresetCommand);
}

// A Modified preset reads index 0: refreshing the combo then would echo a choice of entry 0.
// Its combo selects nothing instead (the echo of -1 is ignored), under the Modified text, so
// that picking the entry that was in force is a change that applies it again. So does a
// preset whose entry another panel's editor deleted.
void VisNewQualityManagementCtl::NotifyPresetShown(VisQuality::RenderMode iMode) {
  // GIDynamicMode has neither combo nor properties, so for it every branch below does nothing.
  const ModeNames names = NamesOf(iMode);
  const Q::PresetID shown = PresetOf(iMode);
  const Q::RenderMode listMode = iMode == Q::GIStaticMode ? Q::GIStaticMode : Q::StaticMode;
  if (shown != Q::Modified && (shown == Q::Invalid || VisVQMResources::IsListed(shown, listMode))) {
    if (names.index) _echoes.Announce(this, names.index);
  } else if (names.combo) {
    if (auto* pCombo = KORCast<KORVidCtlSimpleCombo>(TryRetrieveSypNamedObject(names.combo)))
      pCombo->SetSelectedIndex(-1);
  }
  // Announced whichever branch ran, so the Modified text appears when the preset becomes Modified
  // and clears when it stops being so.
  if (names.modified) _echoes.Announce(this, names.modified);
}

void VisNewQualityManagementCtl::ApplyPresetToViewer(VisQuality::RenderMode iMode, VisQuality::PresetID iID,
                                                     const VisQualityData& iData) {
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return;
  if (!KOR_CHECK(_pViewer)) return;
  // VR quality is set on the viewer itself, while the other modes go to the tools object of their
  // type.
  if (iMode != Q::VRMode) return ApplyToTools(VisQualityTools::GetToolType(iMode), iID, iData, iMode);
  // Custom and Modified do not identify their values by id alone, so the values are passed: the
  // caller's for Custom, those kept by GetAppliedPreset for Modified.
  if (iID == Q::Custom)
    VisQualityServices::SetVRQuality(_pViewer, iData);
  else if (iID == Q::Modified)
    VisQualityServices::SetVRQuality(_pViewer, _modifiedValues[Q::VRMode]);
  else
    VisQualityServices::SetVRQuality(_pViewer, iID);
}

void VisNewQualityManagementCtl::ApplyToTools(int iType, VisQuality::PresetID iID, const VisQualityData& iData,
                                              VisQuality::RenderMode iOwner) {
  // iType says which tools receive the preset and iOwner whose preset it is. They differ when
  // modes are linked: a Modified static preset sent to the dynamic tools must use the values kept
  // for StaticMode, not those for DynamicMode.
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return;
  VisQualityTools* tools = VisQualityTools::GetTools(iType);
  if (!tools) return;
  if (iID == Q::Custom)
    tools->ApplyPresetData(_pViewer, iData);
  else if (iID == Q::Modified)
    tools->ApplyPresetData(_pViewer, _modifiedValues[iOwner]);
  else
    tools->ApplyPresetID(_pViewer, iID);
}

// Applies the presets already held in the fields. StaticMode updates the static tools, and the
// dynamic ones only when linked; DynamicMode updates the dynamic tools alone. VRMode gives both
// rasterizer tools the VR preset during virtual reality and otherwise returns each to its own,
// which is how SetEdit restores the views after stopping it.
void VisNewQualityManagementCtl::UpdateViewerQuality(VisQuality::RenderMode iMode) {
  if (!KOR_CHECK(_pViewer)) return;
  switch (iMode) {
    case Q::VRMode:
      if (VisQualityServices::IsInVirtualRealityMode(_pViewer)) {
        ApplyToTools(VisQualityTools::StaticRasterizer, _vrPreset, _vrData, Q::VRMode);
        ApplyToTools(VisQualityTools::DynamicRasterizer, _vrPreset, _vrData, Q::VRMode);
        return;
      }
      // Outside virtual reality the case continues to the common end below, where iMode, not being
      // StaticMode, makes ApplyDynamicStep restore an unlinked dynamic preset too.
      break;
    case Q::DynamicMode: return ApplyDynamicStep(iMode);
    case Q::GIStaticMode:
      // The static tools are updated whatever the link says; the step after it decides whether the
      // dynamic ones follow.
      ApplyToTools(VisQualityTools::GIStatic, _giStaticPreset, _giStaticData, Q::GIStaticMode);
      return ApplyGIDynamicStep(iMode);
    case Q::GIDynamicMode: return ApplyGIDynamicStep(iMode);
    default: break;
  }
  ApplyToTools(VisQualityTools::StaticRasterizer, _staticPreset, _staticData, Q::StaticMode);
  ApplyDynamicStep(iMode);
}

// When linked, the dynamic tools take the static preset even if the dynamic mode holds another.
// When not linked, a change of the static mode leaves them untouched.
void VisNewQualityManagementCtl::ApplyDynamicStep(VisQuality::RenderMode iMode) {
  if (VisQualityServices::IsPresetLinked(_pViewer, Q::StaticMode))
    ApplyToTools(VisQualityTools::DynamicRasterizer, _staticPreset, _staticData, Q::StaticMode);
  else if (iMode != Q::StaticMode)
    ApplyToTools(VisQualityTools::DynamicRasterizer, _dynamicPreset, _dynamicData, Q::DynamicMode);
}

// Differs from the rasterizer step in that, without a link, the dynamic preset is applied only
// when GIDynamicMode itself was asked for.
void VisNewQualityManagementCtl::ApplyGIDynamicStep(VisQuality::RenderMode iMode) {
  if (VisQualityServices::IsPresetLinked(_pViewer, Q::GIStaticMode))
    ApplyToTools(VisQualityTools::GIDynamic, _giStaticPreset, _giStaticData, Q::GIStaticMode);
  else if (iMode == Q::GIDynamicMode)
    ApplyToTools(VisQualityTools::GIDynamic, _giDynamicPreset, _giDynamicData, Q::GIDynamicMode);
}

bool VisNewQualityManagementCtl::GetPresetLinked(VisQuality::RenderMode iMode) const {
  return VisQualityServices::IsPresetLinked(_pViewer, iMode);
}

void VisNewQualityManagementCtl::SetPresetLinked(bool iLinked) {
  if (_echoes.IsEcho("PresetLinked")) return;
  // A value equal to the viewer's current link writes nothing to the repository and applies
  // nothing.
  if (VisQualityServices::IsPresetLinked(_pViewer, Q::StaticMode) == iLinked) return;
  VisQualityServices::SetPresetLinked(_pViewer, iLinked, Q::StaticMode);
  VisQualityRepository::SetPresetLinked(Q::StaticMode, iLinked);
  // The link only decides what the dynamic tools render: the static preset once linked, their own
  // once unlinked. The new state must be on the viewer before this call, which reads it from
  // there.
  UpdateViewerQuality(Q::DynamicMode);
  _echoes.Announce(this, "PresetLinked");
}

void VisNewQualityManagementCtl::StaticPresetModified(bool iModified) {
  TakeEditorValues(_pCustomEditor, "_pCustomEditor", Q::StaticMode, iModified);
}
void VisNewQualityManagementCtl::DynamicPresetModified(bool iModified) {
  TakeEditorValues(_pCustomEditor, "_pCustomEditor", Q::DynamicMode, iModified);
}
void VisNewQualityManagementCtl::VRPresetModified(bool iModified) {
  TakeEditorValues(_pCustomEditor, "_pCustomEditor", Q::VRMode, iModified);
}
void VisNewQualityManagementCtl::GIStaticPresetModified(bool iModified) {
  TakeEditorValues(_pGICustomEditor, "_pGICustomEditor", Q::GIStaticMode, iModified);
}
void VisNewQualityManagementCtl::GIDynamicPresetModified(bool iModified) {
  TakeEditorValues(_pGICustomEditor, "_pGICustomEditor", Q::GIDynamicMode, iModified);
}

// Takes over one column after an editor change. iModified says that the column's values were
// edited, and iMissing is the text reported when the editor is absent.
void VisNewQualityManagementCtl::TakeEditorValues(VisNewQualityEditorFrame* iEditor, const char* iMissing,
                                                  VisQuality::RenderMode iMode, bool iModified) {
  if (!iEditor) return KOR_REPORT(iMissing);
  // Values are copied only for an edited column, so a change in one column does not replace the
  // data held for the other.
  if (iModified) DataOf(iMode) = iEditor->GetPresetData(iMode);
  // The chosen preset is read from the repository's profile. Suppose the mode shows B while both
  // the profile and _knownProfiles name A: an unedited column then returns below and B stays. If
  // the profile has moved on to C, it differs from the known A, and SetModePreset takes C.
  const Q::PresetID id = VisQualityRepository::GetCustomProfilePresetID(iMode);
  // With Custom already in force, SetModePreset would see an unchanged id and apply nothing, so
  // the new values are sent to the viewer directly.
  if (PresetOf(iMode) == Q::Custom && iModified) return UpdateViewerQuality(iMode);
  // A column the editor neither edited nor gave another preset keeps the mode's preset: the
  // profile may still name what an earlier session chose (opening a panel writes none).
  if (!iModified && id == _knownProfiles[iMode] && id != PresetOf(iMode)) return;
  SetModePreset(iMode, id);
}

// ---------------------------------------------------------------------------------------------
// Custom edition, tabs and labels

void VisNewQualityManagementCtl::SetEdit(EEditMode iMode) {
  // Entering the current edition again must not repeat the backups, or they would take in the
  // edits that Cancel has to undo.
  if (iMode == _editMode) return;
  if (!KOR_CHECK(_pViewer)) return;
  // Only a virtual-reality session started by this method is stopped; one that was already running
  // when the edition began goes on.
  if (iMode != EditVR && _vrStartedHere) {
    // The stop comes before the update below, which looks at whether virtual reality is running to
    // choose between the VR preset and the views' own.
    VisQualityServices::StopVirtualRealityMode(_pViewer);
    _vrStartedHere = false;
    // Out of virtual reality the still and moving views render their own presets again.
    UpdateViewerQuality(Q::VRMode);
  }
  switch (iMode) {
    case EditRaster:
      // The flag outlives a move to another tab, so OK and Cancel also handle families edited
      // earlier in the same edition.
      _rasterEdited = true;
      // Preset and values are backed up together, because an edition can change the values while
      // the id stays Custom.
      _staticPresetBackup = _staticPreset;
      _dynamicPresetBackup = _dynamicPreset;
      _staticDataBackup = _staticData;
      _dynamicDataBackup = _dynamicData;
      if (!KOR_CHECK(_pCustomEditor)) return;
      // One editor serves the rasterizer and VR families, so it is switched to the right mode
      // before it loads that family's presets.
      _pCustomEditor->SetRenderMode(Q::StaticMode);
      _pCustomEditor->UpdateAdvancedPresetID();
      // Records the profiles as the edition starts, the baseline against which TakeEditorValues
      // recognizes a preset chosen later.
      ReadProfiles({Q::StaticMode, Q::DynamicMode});
      _activeTabIndex = 0;
      break;
    case EditVR:
      _vrEdited = true;
      _vrPresetBackup = _vrPreset;
      _vrDataBackup = _vrData;
      // Virtual reality is not started while the viewer renders with ray tracing; the VR presets
      // can still be edited then. _vrStartedHere stays false if the session existed before, which
      // keeps it from being stopped on leaving.
      if (!VisQualityServices::IsInVirtualRealityMode(_pViewer) && _viewModeFlag != kRayTracing) {
        VisQualityServices::StartVirtualRealityMode(_pViewer);
        _vrStartedHere = true;
      }
      if (!KOR_CHECK(_pCustomEditor)) return;
      _pCustomEditor->SetRenderMode(Q::VRMode);
      _pCustomEditor->UpdateVRAdvancedPresetID();
      ReadProfiles({Q::VRMode});
      _activeTabIndex = 1;
      break;
    case EditGI:
      _giEdited = true;
      _giStaticPresetBackup = _giStaticPreset;
      _giDynamicPresetBackup = _giDynamicPreset;
      _giStaticDataBackup = _giStaticData;
      _giDynamicDataBackup = _giDynamicData;
      if (!KOR_CHECK(_pGICustomEditor)) return;
      _pGICustomEditor->SetRenderMode(Q::GIStaticMode);
      _pGICustomEditor->UpdateGIAdvancedPresetID();
      ReadProfiles({Q::GIStaticMode, Q::GIDynamicMode});
      _activeTabIndex = 2;
      break;
    case EditNone:
      // The end is announced while _editMode still names the edition that closes, so handlers can
      // call back into it. The return skips the code after the switch, which is for editions that
      // begin.
      DispatchEdition(CustomEditionEnded());
      _editMode = EditNone;
      return;
  }
  // Moving from one family to another stays within one edition, so the start is announced only
  // when there was none.
  if (_editMode == EditNone) DispatchEdition(CustomEditionStarted());
  _editMode = iMode;
}

void VisNewQualityManagementCtl::ReadProfiles(std::initializer_list<VisQuality::RenderMode> iModes) {
  for (Q::RenderMode mode : iModes) _knownProfiles[mode] = VisQualityRepository::GetCustomProfilePresetID(mode);
}

void VisNewQualityManagementCtl::DispatchEdition(KORSYPEvent* iEvent) {
  if (!DispatchEvent(iEvent)) KOR_REPORT("Dispatch(event)");
}

void VisNewQualityManagementCtl::SetActiveRenderModeTabIndex(const int& iIndex) {
  if (_echoes.IsEcho("ActiveRenderModeTabIndex")) return;
  // Without a viewer the new index is not taken, yet the announcement at the end still runs and
  // makes the tab control read the index actually held.
  if (_pViewer) {
    _activeTabIndex = iIndex;
    if (iIndex == 0)
      SetEdit(EditRaster);
    else if (iIndex == 1)
      SetEdit(EditVR);
    else if (iIndex == 2)
      SetEdit(EditGI);
  }
  _echoes.Announce(this, "ActiveRenderModeTabIndex");
}

void VisNewQualityManagementCtl::SetAdvancedMode(bool iOn) {
  if (iOn == _advancedMode || _echoes.IsEcho("AdvancedMode")) return;
  _advancedMode = iOn;
  if (iOn && _pViewer) {
    // The advanced view opens on the family the viewer renders with, tab 0 or 2; the virtual tab
    // is never the first one shown.
    _activeTabIndex = RayTracingFlag();
    SetEdit(_activeTabIndex == kRayTracing ? EditGI : EditRaster);
  } else if (!iOn) {
    SetEdit(EditNone);
  }
  // Announced after SetEdit, which settles the active tab that the last of these properties
  // reports.
  _echoes.Announce(this, "AdvancedMode");
  _echoes.Announce(this, "BasicMode");
  _echoes.Announce(this, "ActiveRenderModeTabIndex");
  if (iOn) VisRenderingStatUsage::Use(kAdvancedCommand);
}

// Asking for an editor also selects its tab and so starts an edition. iStore stays in effect for
// GIModeActivatedCB until the next call. Any mode other than the two ray-tracing ones, VRMode
// included, leads to tab 0.
VisNewQualityEditorFrame* VisNewQualityManagementCtl::GetEditorFrame(VisQuality::RenderMode iMode, bool iStore) {
  _storeGIOnActivation = iStore;
  if (iMode == Q::GIStaticMode || iMode == Q::GIDynamicMode) {
    SetActiveRenderModeTabIndex(2);
    return _pGICustomEditor;
  }
  SetActiveRenderModeTabIndex(0);
  return _pCustomEditor;
}

// The running edition, not the sender, decides which editor is read. Its flags hold only while the
// change is being dispatched, so everything needed from them is taken here.
void VisNewQualityManagementCtl::CustomPresetModified(KORBaseUnknown*, KORSYPEventArgs*) {
  switch (_editMode) {
    case EditRaster: {
      if (!KOR_CHECK(_pCustomEditor)) return;
      const Q::RenderMode mode = _pCustomEditor->GetRenderMode();
      if (!KOR_CHECK(mode != VisQuality::NoMode)) return;
      // A link change alters only what the dynamic tools receive and no column's values, so the
      // columns are not taken over.
      if (_pCustomEditor->isPresetLinkModified()) return UpdateViewerQuality(Q::DynamicMode);
      const bool savedOrDeleted = _pCustomEditor->GetSavePreset() || _pCustomEditor->GetDeletePreset();
      // The lists are refilled before the presets are taken, so that a preset just saved has its
      // entry when SetModePreset announces its index.
      if (savedOrDeleted) UpdateComboListOnSave();
      StaticPresetModified(_pCustomEditor->isStaticValueModified());
      DynamicPresetModified(_pCustomEditor->isDynamicValueModified());
      // SetModePreset refreshes a combo only when its preset changes, whereas the refill cleared
      // the selection of all three. The VR combo is included because it shows the same list.
      if (savedOrDeleted) {
        NotifyPresetShown(Q::StaticMode);
        NotifyPresetShown(Q::DynamicMode);
        NotifyPresetShown(Q::VRMode);
      }
      return;
    }
    case EditVR: {
      if (!KOR_CHECK(_pCustomEditor)) return;
      const Q::RenderMode mode = _pCustomEditor->GetRenderMode();
      if (!KOR_CHECK(mode != VisQuality::NoMode)) return;
      // The VR edition works on a single set of values, which the editor keeps in its static
      // column.
      return VRPresetModified(_pCustomEditor->isStaticValueModified());
    }
    case EditGI: {
      if (!KOR_CHECK(_pGICustomEditor)) return;
      const Q::RenderMode mode = _pGICustomEditor->GetRenderMode();
      if (!KOR_CHECK(mode != VisQuality::NoMode)) return;
      if (_pGICustomEditor->isPresetLinkModified()) return UpdateViewerQuality(Q::GIDynamicMode);
      const bool savedOrDeleted = _pGICustomEditor->GetSavePreset() || _pGICustomEditor->GetDeletePreset();
      if (savedOrDeleted) UpdateGIComboListOnSave();
      GIStaticPresetModified(_pGICustomEditor->isStaticValueModified());
      GIDynamicPresetModified(_pGICustomEditor->isDynamicValueModified());
      // The refilled combo selects nothing until its index is read again.
      if (savedOrDeleted) NotifyPresetShown(Q::GIStaticMode);
      return;
    }
    case EditNone: return;
  }
}

// The values are stored under Custom whatever preset the mode shows, so they are found again when
// Custom is chosen later.
void VisNewQualityManagementCtl::StoreCustomData(VisQuality::RenderMode iMode) {
  VisQualityRepository::SetCustomPresetData(iMode, DataOf(iMode), Q::Custom);
}

void VisNewQualityManagementCtl::CustomPresetOK(KORBaseUnknown*, KORSYPEventArgs*) {
  // The edited flag covers families visited earlier in the edition, and the test of _editMode the
  // one open now.
  if (_vrEdited || _editMode == EditVR) StoreCustomData(Q::VRMode);
  if (_giEdited || _editMode == EditGI) {
    StoreCustomData(Q::GIStaticMode);
    StoreCustomData(Q::GIDynamicMode);
  }
  if (_rasterEdited || _editMode == EditRaster) {
    StoreCustomData(Q::StaticMode);
    StoreCustomData(Q::DynamicMode);
    _echoes.Announce(this, "PresetLinked");
  }
  // The flags are cleared so that the next edition does not store or restore families that were
  // only visited in this one.
  _vrEdited = _rasterEdited = _giEdited = false;
  // Leaving the advanced mode also ends the edition through SetEdit, which stops a virtual-reality
  // session started for it.
  SetAdvancedMode(false);
}

void VisNewQualityManagementCtl::CustomPresetCancel(KORBaseUnknown*, KORSYPEventArgs*) {
  if (_vrEdited || _editMode == EditVR) {
    // The values are put back before anything is applied, because the calls below read them from
    // _vrData.
    _vrData = _vrDataBackup;
    if (_vrPresetBackup == Q::Custom)
      ApplyPresetToViewer(Q::VRMode, _vrPreset, _vrData);
    else
      SetVRPreset(_vrPresetBackup);
    // In virtual reality the still and moving views rendered the cancelled edits.
    UpdateViewerQuality(Q::VRMode);
  }
  if (_giEdited || _editMode == EditGI) {
    // Both sets of values return before either preset is set, so that whatever SetModePreset
    // applies already uses the restored ones.
    _giStaticData = _giStaticDataBackup;
    _giDynamicData = _giDynamicDataBackup;
    SetGIStaticData(_giStaticPresetBackup);
    SetGIDynamicData(_giDynamicPresetBackup);
    // If the mode was Custom before and still is, SetModePreset finds the same id and applies
    // nothing, and the viewer would keep rendering the cancelled values. This call sends the
    // restored ones.
    if (_giStaticPresetBackup == Q::Custom) UpdateViewerQuality(Q::GIStaticMode);
    if (_giDynamicPresetBackup == Q::Custom) UpdateViewerQuality(Q::GIDynamicMode);
    NotifyPresetShown(Q::GIStaticMode);
  }
  if (_rasterEdited || _editMode == EditRaster) {
    _staticData = _staticDataBackup;
    _dynamicData = _dynamicDataBackup;
    // A backup of Modified is accepted here: the values kept when the mode became Modified are
    // applied again, and nothing is written to the repository.
    SetStaticPreset(_staticPresetBackup);
    SetDynamicPreset(_dynamicPresetBackup);
    // As with ray tracing, an unchanged Custom id hides the change of values from SetModePreset,
    // so these are applied explicitly.
    if (_staticPresetBackup == Q::Custom) UpdateViewerQuality(Q::StaticMode);
    if (_dynamicPresetBackup == Q::Custom) UpdateViewerQuality(Q::DynamicMode);
    _echoes.Announce(this, "PresetLinked");
  }
  _vrEdited = _rasterEdited = _giEdited = false;
  SetAdvancedMode(false);
}

// A refill leaves the combos without a selection, so callers follow it with NotifyPresetShown.
void VisNewQualityManagementCtl::UpdateComboListOnSave() {
  InitComboList("StaticCombo");
  InitComboList("DynamicCombo");
  InitComboList("VRCombo");
}

void VisNewQualityManagementCtl::UpdateGIComboListOnSave() { InitUseCaseComboList("UseCaseCombo"); }

// Works as a pair with SetNonActiveLabel, which handles the other family. With _viewModeFlag at 2,
// this one marks tab 2 as active and the other marks tab 0 as inactive; calling only one would
// leave two tabs looking alike.
void VisNewQualityManagementCtl::SetActiveLabel() {
  const bool rayTracing = _viewModeFlag == kRayTracing;
  if (rayTracing)
    SetLabel("RayTracingLabel", Texts().rayTracingActive, kRayTracing, true);
  else
    SetLabel("GeneralLabel", Texts().generalActive, 0, true);
}

void VisNewQualityManagementCtl::SetNonActiveLabel() {
  const bool rayTracing = _viewModeFlag == kRayTracing;
  if (rayTracing)
    SetLabel("GeneralLabel", Texts().generalNonActive, 0, false);
  else
    SetLabel("RayTracingLabel", Texts().rayTracingNonActive, kRayTracing, false);
}

// The label and the tab header are separate widgets showing the same text, so the header is
// updated even when the template has no such label.
void VisNewQualityManagementCtl::SetLabel(const char* iLabel, const KORUnicodeString& iText, int iTab, bool iActive) {
  if (auto* label = KORCast<KORVidGPLabel>(TryRetrieveSypNamedObject(iLabel))) {
    label->SetText(iText);
    label->SetTextColor(iActive ? kActiveColor : kNonActiveColor);
  }
  UpdateTabHeaderData(iTab, iText);
}

void VisNewQualityManagementCtl::UpdateTabHeaderData(int iTab, const KORUnicodeString& iLabel) {
  auto* tab = KORCast<KORVidCtlTab>(TryRetrieveSypNamedObject("RenderMode"));
  if (!tab) return;
  auto header = KORRef<KORVidTabHeaderData>::Adopt(new KORVidTabHeaderData());
  header->SetLabel(iLabel);
  tab->SetHeaderData(iTab, header.get());
}

// ---------------------------------------------------------------------------------------------
// Events

KORSYPEvent* VisNewQualityManagementCtl::CustomEditionStarted() {
  // The slot is a function-local static, made on the first call and shared by all controllers, so
  // subscribers and DispatchEdition get the event from the same slot.
  static VisQualityEventSlot slot("CustomEditionStarted", ClassMetaObject());
  return slot.Get();
}

KORSYPEvent* VisNewQualityManagementCtl::CustomEditionEnded() {
  static VisQualityEventSlot slot("CustomEditionEnded", ClassMetaObject());
  return slot.Get();
}
