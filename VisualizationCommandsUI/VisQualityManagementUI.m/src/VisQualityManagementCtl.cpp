/*
 * Keeps a viewer's quality presets and the panel showing them in step. Each render mode has a
 * preset id, telling what the viewer renders, and separate custom values, applied when that id is
 * Custom. A pick in a combo changes the id, then UpdateViewerQuality applies it, spreading the
 * static preset to the dynamic mode when the two are linked. An edition backs up ids and values
 * and follows the editor until OK stores the values or a cancel restores the backup. The template
 * must be in place before a viewer is associated, because association stops without the editor
 * found in it.
 */
#include "VisQualityManagementCtl.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "VisQualityEditorFrame.h"
#include "VisQualityEventSlot.h"
#include "VisQualityManagementUIModule.h"
#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORResourcePath.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisQualityManagementCtl, KORVidCtl, "VisualizationCommandsUI")

std::map<int, VisQuality::PresetID> VisQualityManagementCtl::_GIProfileMap;

namespace {
using VQ = VisQuality;
using VisQualityManagementUIModule::GIBatchActivated;
using VisQualityManagementUIModule::GIDynamicActivated;

constexpr const char* kCatalog = "VisQualityManagementCtl";
// Key of the denoiser parameter in the GI values, also used to ask the settings whether it is
// disabled or overridden. Its value is the text "true" or "false".
constexpr const char* kDenoiser = "Denoiser";
// The use-case combo's "Custom" entry follows the three use cases.
constexpr int kCustomUseCaseIndex = 3;
constexpr int kRayTracingMask = 0x0FFFFFFF;

// Invalid and Modified stand for no preset: neither is ever the user's last choice.
void RecordLastPreset(VQ::PresetID iID, VQ::RenderMode iMode) {
  if (iID != VQ::Invalid && iID != VQ::Modified) VisQualityRepository::SetLastPreset(iID, iMode);
}

KORUnicodeString CustomText() { return KORMsgCatalog::BuildMessage(kCatalog, "Custom", ""); }

// Every controller alive: they share _GIProfileMap, so the layout of their use-case combos
// changes together.
std::vector<VisQualityManagementCtl*>& LiveControllers() {
  // A function-local static is built on first use, so the list exists whichever controller is made
  // first.
  static std::vector<VisQualityManagementCtl*> controllers;
  return controllers;
}

// Puts iText at line iIndex, moving the lines after it down one. Lines are rewritten in place:
// refilling the combo would clear its selection.
void InsertLine(KORVidCtlSimpleCombo* iCombo, int iIndex, KORUnicodeString iText) {
  for (int line = iIndex; line < iCombo->GetLineCount(); ++line) {
    KORUnicodeString here = iCombo->GetLine(line);
    iCombo->SetLine(iText, "", line, false, "", "", "");
    iText = std::move(here);
  }
  // What is still carried becomes a new last line: the former last line, or the inserted text
  // itself when iIndex equals the line count.
  iCombo->SetLine(iText, "", -1, false, "", "", "");
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, template, association

VisQualityManagementCtl::VisQualityManagementCtl() : KORVidCtl(nullptr, "VisQualityMgt") {
  // Registered before any of the early returns below, so a controller whose tools are missing
  // still gets its Custom use case from the others.
  LiveControllers().push_back(this);
  VisQualityTools* pStaticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  if (pStaticTools) _modifiedText = VisQualityTools::GetPresetDisplayName(VQ::Modified, VQ::StaticMode);
  // Each missing tools object ends the construction here. What follows is then skipped, including
  // the preset list, which stays empty, and GetPresetID reports and rejects any index into it.
  if (!KOR_CHECK(pStaticTools)) return;
  _staticToolsCookie = AddCallback(pStaticTools, VisQualityTools::PRESET_MODIFIED,
                                   &VisQualityManagementCtl::StaticQualityParamChangedCB);
  VisQualityTools* pDynamicTools = VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer);
  if (!KOR_CHECK(pDynamicTools)) return;
  _dynamicToolsCookie = AddCallback(pDynamicTools, VisQualityTools::PRESET_MODIFIED,
                                    &VisQualityManagementCtl::DynamicQualityParamChangedCB);
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  if (!KOR_CHECK(pGIStaticTools)) return;
  _giToolsCookie =
      AddCallback(pGIStaticTools, VisQualityTools::RENDERMODE_MODIFIED, &VisQualityManagementCtl::GIModeActivatedCB);

  VisQualityData scratch;
  // A name is kept when its preset's data can be read, which GetPresetData signals with 0. Absent
  // user presets therefore leave no gap, and a position in the list is not a preset id: if one
  // preset is missing, those after it move up one line. GetPresetID and IndexOfPreset translate
  // between the two through the display name.
  for (int id = VQ::Low; id <= VQ::User10; ++id)
    if (0 == pStaticTools->GetPresetData(static_cast<VQ::PresetID>(id), scratch, ""))
      _presetList.Append(VisQualityTools::GetPresetDisplayName(static_cast<VQ::PresetID>(id), VQ::StaticMode));

  // The presence of the variable decides, not its value. SetGIVisibility keeps the GI edit button
  // hidden without it.
  _giCustomButtonEnabled = KORGetEnv("ENABLE_GI_CUST_BTN") != nullptr;
  if (KORSettingRepository* repository = VisQualityRepository::GetRepository())
    _repositoryCookie = AddCallback(repository, KORSettingRepository::Repository_Modified,
                                    &VisQualityManagementCtl::CheckDenoiserOverride);
  // Read once here, so the warning icon keeps this answer for the controller's lifetime.
  _lowVramForDenoiser = !pGIStaticTools->GetIsEnoughVramForDenoiser();
}

// Snapshot of what the denoiser box was last computed from, taken at the end of SetGlobalDenoiser.
// ShowsCurrentDenoiser compares it with the present state, so that a repository notification about
// something else does not recompute the box.
struct VisQualityManagementCtl::DenoiserInputs {
  std::array<std::uint64_t, 3> revisions;
  VisQuality::PresetID preset;
  VisQualityData data;
  bool checked;
};

namespace {
// The override and the saved presets' values the denoiser box follows.
std::array<std::uint64_t, 3> DenoiserRevisions() {
  using Setting = VisQualityRepository::Setting;
  // The order matters only in that both sides of the comparison in ShowsCurrentDenoiser come from
  // this function. A difference in one revision is enough to have the box set again.
  return {VisQualityRepository::GetRevision(Setting::OverrideValues, VisQuality::GIStaticMode),
          VisQualityRepository::GetRevision(Setting::OverrideNames),
          VisQualityRepository::GetRevision(Setting::PresetValues, VisQuality::GIStaticMode)};
}
}  // namespace

VisQualityManagementCtl::~VisQualityManagementCtl() {
  // Subscriptions go first, then the entry in the shared list, so that InsertCustomUseCase on
  // another controller can't reach a destroyed one.
  Clean();
  std::erase(LiveControllers(), this);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface passes it by value
VisQualityManagementCtl* VisQualityManagementCtl::Create(KORVizViewer* iViewer, KORUnicodeString iStyleName) {
  // Without its template file on the resource path a controller has nothing to show and is
  // not made (the panel then stays empty).
  const bool templateFileFound = !KORResourcePath::Find("styles/VisQualityManagementCtl_Def.sypstyle").empty();
  // The template file is looked up before the controller is allocated, so a failure leaves nothing
  // to release. The style is then set before the viewer is associated: TemplateDataUpdated finds
  // the editors, and AssociateViewer stops early without the first of them.
  if (!KOR_CHECK(templateFileFound)) return nullptr;
  auto* ctl = new VisQualityManagementCtl;
  ctl->SetCustomStyle("VisQualityManagementCtl_Def.sypstyle", iStyleName.c_str(), "");
  ctl->AssociateViewer(iViewer);
  return ctl;
}

// Level 0 is this class's own catalog, and higher levels are passed to the base less one. Level 2
// here is thus level 1 of KORVidCtl.
const char* VisQualityManagementCtl::GetResourceFilename(int iLevel) const {
  return iLevel > 0 ? KORVidCtl::GetResourceFilename(iLevel - 1) : kCatalog;
}

// Fills the combos and looks up the widgets the other methods rely on. The two editors are looked
// up last and in turn: if the first is missing, the second stays unset too, and the methods using
// them test for null.
void VisQualityManagementCtl::TemplateDataUpdated() {
  InitComboList("StaticCombo", VQ::StaticMode);
  InitComboList("DynamicCombo", VQ::DynamicMode);
  InitComboList("VRCombo", VQ::VRMode);
  InitUseCaseComboList("UseCaseCombo");
  _denoiserCheckBox = KORBaseUnknown_WR(TryRetrieveSypNamedObject("GlobalDenoiserCheckBox"));
  KORBaseUnknown* pWidget = RetrieveSypNamedObject("PresetEditor");
  if (!KOR_CHECK(pWidget)) return;
  _pCustomEditor = KORCast<VisQualityEditorFrame>(pWidget);
  pWidget = RetrieveSypNamedObject("GIPresetEditor");
  if (!KOR_CHECK(pWidget)) return;
  _pGICustomEditor = KORCast<VisQualityEditorFrame>(pWidget);
}

// The mode makes no difference to the content: the three combos show the same _presetList, whose
// names are built for StaticMode. That is why GetPresetID and IndexOfPreset also use StaticMode
// whichever combo asks.
void VisQualityManagementCtl::InitComboList(const char* iName, VisQuality::RenderMode) {
  if (KORVidCtlSimpleCombo* combo = FindCombo(iName)) combo->AddItems(_presetList);
}

// Reads what the viewer renders now and brings the panel in line with it, without applying
// anything itself. A null viewer is ignored. If the editor is missing, the ids and values are
// loaded but the view mode and background are not followed.
void VisQualityManagementCtl::AssociateViewer(KORVizViewer* iViewer) {
  if (!iViewer) return;
  _pViewer = iViewer;
  // Followed first, so that no later stop leaves the controller holding a destroyed viewer.
  _destroyCookie = AddCallback(_pViewer, KORVizViewer::VIEWER_DESTROYED, &VisQualityManagementCtl::ViewerDestroyCB);
  // GetAppliedPreset returns the id the viewer renders with and fills the second argument with the
  // viewer's custom values, even when that id is not Custom.
  _staticPreset = GetAppliedPreset(VQ::StaticMode, _staticData);
  _dynamicPreset = GetAppliedPreset(VQ::DynamicMode, _dynamicData);
  _vrPreset = GetAppliedPreset(VQ::VRMode, _vrData);
  _giStaticPreset = GetAppliedPreset(VQ::GIStaticMode, _giStaticData);
  _giDynamicPreset = GetAppliedPreset(VQ::GIDynamicMode, _giDynamicData);
  _giBatchPreset = GetAppliedPreset(VQ::GIBatchMode, _giBatchData);
  if (!KOR_CHECK(_pCustomEditor)) return;
  _pCustomEditor->AssociateViewer(_pViewer);
  _pCustomEditor->SetRenderMode(VQ::StaticMode);
  _pCustomEditor->SetPresetData(_staticData);
  _echoes.Announce(this, "IsCustomStatic");
  _echoes.Announce(this, "VRPresetIndex");
  // Modified has no line in the combo, so a different property is announced for it. A real preset
  // is also recorded as the user's last choice for the mode.
  if (_staticPreset != VQ::Modified) {
    RecordLastPreset(_staticPreset, VQ::StaticMode);
    _echoes.Announce(this, "StaticPresetIndex");
  } else {
    _echoes.Announce(this, "StaticPresetModified");
  }
  if (_dynamicPreset != VQ::Modified) {
    RecordLastPreset(_dynamicPreset, VQ::DynamicMode);
    _echoes.Announce(this, "DynamicPresetIndex");
  } else {
    _echoes.Announce(this, "DynamicPresetModified");
  }
  _echoes.Announce(this, _giStaticPreset != VQ::Modified ? "UseCasePresetIndex" : "UseCasePresetModified");
  _echoes.Announce(this, "PresetLinked");
  _echoes.Announce(this, "GIPresetLinked");
  // Must precede ShowSection: SetGIVisibility chooses the denoiser icons from the disabled and
  // override flags computed here.
  SetGlobalDenoiser();
  // Section 2 holds the GI controls and section 1 the rasterizer and virtual reality ones.
  ShowSection(IsRayTracing() ? 2 : 1);
  _viewModeCookie =
      AddCallback(_pViewer, KORVizViewer::VIEWER_VIEWMODE_CHANGED, &VisQualityManagementCtl::ViewerViewModeChangedCB);
  _backgroundCookie = AddCallback(_pViewer, KORVizViewer::VIEWER_BACKGROUND_CHANGED,
                                  &VisQualityManagementCtl::ViewerBackGroundChangedCB);
}

// The two results come from separate queries. The values that go with the current id are
// discarded, and oData receives the custom values, which an edition starts from. Without a viewer
// the result is Invalid and oData is left untouched; ChangePreset later takes a mode at Invalid as
// one not to change.
VisQuality::PresetID VisQualityManagementCtl::GetAppliedPreset(VisQuality::RenderMode iMode, VisQualityData& oData) {
  if (!KOR_CHECK(_pViewer)) return VQ::Invalid;
  VisQualityData scratch;
  const VQ::PresetID id = VisQualityServices::GetCurrentQuality(_pViewer, iMode, scratch);
  oData = VisQualityServices::GetCustomQuality(_pViewer, iMode);
  return id;
}

void VisQualityManagementCtl::Clean() {
  // Reported, but the cleaning goes on: subscriptions are removed by id, without their
  // publishers, and the viewer must be forgotten whatever happens.
  VisQualityTools* pStaticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
  VisQualityTools* pDynamicTools = VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer);
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  KORSettingRepository* pRepo = VisQualityRepository::GetRepository();
  KOR_CHECK(pStaticTools);
  KOR_CHECK(pDynamicTools);
  KOR_CHECK(pGIStaticTools);
  KOR_CHECK(pRepo);
  // The editor is detached from the viewer before both are forgotten, as this also runs while the
  // viewer is being destroyed.
  if (_pCustomEditor) _pCustomEditor->DetachViewer();
  _pCustomEditor = nullptr;
  _pGICustomEditor = nullptr;
  for (int* cookie : {&_staticToolsCookie, &_dynamicToolsCookie, &_viewModeCookie, &_destroyCookie, &_backgroundCookie,
                      &_repositoryCookie, &_giToolsCookie}) {
    // Zero marks a subscription that was never made or is already removed. Resetting each cookie
    // lets Clean run twice, once when the viewer is destroyed and again from the destructor.
    if (*cookie == 0) continue;
    RemoveCallback(*cookie);
    *cookie = 0;
  }
  _pViewer = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Notification callbacks

void VisQualityManagementCtl::StaticQualityParamChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  NoteOutsideChange(VQ::StaticMode, "StaticPresetModified");
}

void VisQualityManagementCtl::DynamicQualityParamChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  NoteOutsideChange(VQ::DynamicMode, "DynamicPresetModified");
}

// Called when a rasterizer's parameters change. The viewer is asked again, and only when it
// reports Modified is the stored id replaced, so a change that still matches a preset leaves the
// combo alone. The values go to a scratch object, which keeps the mode's custom values as they
// were.
void VisQualityManagementCtl::NoteOutsideChange(VisQuality::RenderMode iMode, const char* iProperty) {
  VisQualityData scratch;
  if (GetAppliedPreset(iMode, scratch) != VQ::Modified) return;
  PresetOf(iMode) = VQ::Modified;
  _echoes.Announce(this, iProperty);
}

void VisQualityManagementCtl::GIModeActivatedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  // Matters only while GetEditorFrame has opened an edition for an outside caller. The GI values
  // are then stored as the custom ones at once, without waiting for CustomPresetOK.
  if (!_externalEdition) return;
  VisQualityRepository::SetCustomPresetData(VQ::GIStaticMode, _giStaticData, VQ::Custom);
  VisQualityRepository::SetCustomPresetData(VQ::GIDynamicMode, _giDynamicData, VQ::Custom);
}

void VisQualityManagementCtl::ViewerViewModeChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  if (!_pViewer) return;
  const int wanted = IsRayTracing() ? 2 : 1;
  // Nothing happens if the right section is already shown. An outside edition holds its section,
  // so a view mode change neither cancels it nor hides its widgets.
  if (wanted == _shownSection || _externalEdition) return;
  // An edition belongs to the section being left, so it is cancelled first. This also clears
  // _editGICustom, from which SetRasterizerVisibility picks the link to read. With no edition open
  // the call does nothing.
  CustomPresetCancle(nullptr, nullptr);
  ShowSection(wanted);
}

void VisQualityManagementCtl::ViewerBackGroundChangedCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  if (_pCustomEditor && _pViewer) _pCustomEditor->UpdateUI(true, _pViewer->GetInfiniteEnvironmentRootName());
}

void VisQualityManagementCtl::ViewerDestroyCB(const char*, KORBaseUnknown*, KORNotification*, void*, int) { Clean(); }

void VisQualityManagementCtl::CheckDenoiserOverride(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  if (!ShowsCurrentDenoiser()) SetGlobalDenoiser();
}

// A box the user ticked since is set again.
bool VisQualityManagementCtl::ShowsCurrentDenoiser() const {
  const KORVidCtlCheckBox* checkBox = FindDenoiserCheckBox();
  // Answers false before the first SetGlobalDenoiser and when the box can't be found. The caller
  // then goes through SetGlobalDenoiser.
  if (!_shownDenoiser || !checkBox) return false;
  const DenoiserInputs& shown = *_shownDenoiser;
  // The revisions cover the stored settings, while the preset id and the GI values cover this
  // controller's own state. The last comparison catches a box whose state moved after it was set.
  return shown.revisions == DenoiserRevisions() && shown.preset == _giStaticPreset && shown.data == _giStaticData &&
         shown.checked == checkBox->GetCheckState();
}

// ---------------------------------------------------------------------------------------------
// Preset selection and application

VisQuality::PresetID& VisQualityManagementCtl::PresetOf(VisQuality::RenderMode iMode) {
  // Returns a reference so that callers can change the stored id in place. A mode without a case,
  // NoMode included, lands on the static preset, so callers must rule out NoMode first where it
  // can occur.
  switch (iMode) {
    case VQ::DynamicMode: return _dynamicPreset;
    case VQ::VRMode: return _vrPreset;
    case VQ::GIStaticMode: return _giStaticPreset;
    case VQ::GIDynamicMode: return _giDynamicPreset;
    case VQ::GIBatchMode: return _giBatchPreset;
    default: return _staticPreset;
  }
}

// Must name the same modes as PresetOf: UpdateViewerQuality pairs a mode's id with its values, and
// CustomPresetModified writes through this reference.
VisQualityData& VisQualityManagementCtl::DataOf(VisQuality::RenderMode iMode) {
  switch (iMode) {
    case VQ::DynamicMode: return _dynamicData;
    case VQ::VRMode: return _vrData;
    case VQ::GIStaticMode: return _giStaticData;
    case VQ::GIDynamicMode: return _giDynamicData;
    case VQ::GIBatchMode: return _giBatchData;
    default: return _staticData;
  }
}

// Combo lines count from 0 and _presetList from 1, hence the added one: index 2 reads entry 3. An
// index out of range is reported and gives Invalid, which ChangePreset refuses, so the viewer
// keeps its preset.
VisQuality::PresetID VisQualityManagementCtl::GetPresetID(int index) const {
  if (!KOR_CHECK(index >= 0)) return VQ::Invalid;
  if (!KOR_CHECK(index < _presetList.Size())) return VQ::Invalid;
  return VisQualityTools::GetPresetID(_presetList[index + 1], VQ::StaticMode);
}

// The index setters are the combos' write-backs: a user's pick, or the echo of the controller's
// own refresh, which is dropped.
void VisQualityManagementCtl::SetStaticPresetIndex(const int& iIndex) {
  if (!_echoes.IsEcho("StaticPresetIndex")) SetStaticPreset(GetPresetID(iIndex));
}

void VisQualityManagementCtl::SetDynamicPresetIndex(const int& iIndex) {
  if (!_echoes.IsEcho("DynamicPresetIndex")) SetDynamicPreset(GetPresetID(iIndex));
}

void VisQualityManagementCtl::SetVRPresetIndex(const int& iIndex) {
  if (!_echoes.IsEcho("VRPresetIndex")) SetVRPreset(GetPresetID(iIndex));
}

int VisQualityManagementCtl::IndexOfPreset(VisQuality::PresetID iID) const {
  // Locate gives a position from 1 up, or 0 if the name is absent. Position 3 becomes index 2. A
  // preset not in the list, such as Modified, gives index 0, the same as the first line.
  const int position = _presetList.Locate(VisQualityTools::GetPresetDisplayName(iID, VQ::StaticMode));
  return position > 0 ? position - 1 : 0;
}

// Common part of the preset setters: stores the id, records it and announces the property that
// shows it. True means the id really changed and the caller still has to apply it to the viewer.
// Choosing the current preset again therefore does nothing, which is why a cancel that returns to
// Custom applies the values itself.
bool VisQualityManagementCtl::ChangePreset(VisQuality::RenderMode iMode, VisQuality::PresetID iID,
                                           const char* iIndexProperty, const char* iModifiedProperty) {
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return false;
  VQ::PresetID& current = PresetOf(iMode);
  // A preset still Invalid has no viewer yet.
  if (iID == current || current == VQ::Invalid) return false;
  // current is a reference into this object, so the assignment already changes what
  // UpdateViewerQuality will read after the return.
  current = iID;
  RecordLastPreset(iID, iMode);
  if (iID != VQ::Modified)
    _echoes.Announce(this, iIndexProperty);
  else if (iModifiedProperty)
    _echoes.Announce(this, iModifiedProperty);
  return true;
}

void VisQualityManagementCtl::SetStaticPreset(VisQuality::PresetID iID) {
  if (ChangePreset(VQ::StaticMode, iID, "StaticPresetIndex", "StaticPresetModified"))
    UpdateViewerQuality(VQ::StaticMode);
}

void VisQualityManagementCtl::SetDynamicPreset(VisQuality::PresetID iID) {
  if (ChangePreset(VQ::DynamicMode, iID, "DynamicPresetIndex", "DynamicPresetModified"))
    UpdateViewerQuality(VQ::DynamicMode);
}

void VisQualityManagementCtl::SetVRPreset(VisQuality::PresetID iID) {
  // Applies VRMode directly instead of going through UpdateViewerQuality, so choosing a VR preset
  // outside virtual reality does not touch the static and dynamic modes. No property is announced
  // for Modified, as the null argument says.
  if (ChangePreset(VQ::VRMode, iID, "VRPresetIndex", nullptr)) ApplyPresetToViewer(VQ::VRMode, _vrPreset, _vrData);
}

void VisQualityManagementCtl::ApplyPresetToViewer(VisQuality::RenderMode iMode, VisQuality::PresetID iID,
                                                  // NOLINTNEXTLINE(performance-unnecessary-value-param): as above
                                                  VisQualityData iData) {
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return;
  // Modified stands for values the viewer renders already and no preset holds.
  if (iID == VQ::Modified) return;
  // Custom goes by value and any other preset by id. The VR mode has its own service calls, the
  // other modes use the tools object matching the mode.
  if (iMode == VQ::VRMode) {
    if (iID == VQ::Custom)
      VisQualityServices::SetVRQuality(_pViewer, iData);
    else
      VisQualityServices::SetVRQuality(_pViewer, iID);
    return;
  }
  const int type = iMode == VQ::StaticMode      ? VisQualityTools::StaticRasterizer
                   : iMode == VQ::GIStaticMode  ? VisQualityTools::GIStatic
                   : iMode == VQ::GIDynamicMode ? VisQualityTools::GIDynamic
                   : iMode == VQ::GIBatchMode   ? VisQualityTools::GIBatch
                                                : VisQualityTools::DynamicRasterizer;
  VisQualityTools* tools = VisQualityTools::GetTools(type);
  if (!tools) return;
  if (iID == VQ::Custom)
    tools->ApplyPresetData(_pViewer, iData);
  else
    tools->ApplyPresetID(_pViewer, iID);
}

// Applies the stored preset of the given mode and of those that depend on it. The ids and values
// must be up to date before the call, since nothing is passed in but the mode.
void VisQualityManagementCtl::UpdateViewerQuality(VisQuality::RenderMode iMode) {
  // In virtual reality the static and dynamic modes both render the VR preset. Outside it a VRMode
  // call falls through to the last part, where it applies the static preset and then the linked or
  // own dynamic one.
  if (iMode == VQ::VRMode && VisQualityServices::IsInVirtualRealityMode(_pViewer)) {
    ApplyPresetToViewer(VQ::StaticMode, _vrPreset, _vrData);
    ApplyPresetToViewer(VQ::DynamicMode, _vrPreset, _vrData);
    return;
  }
  if (VQ::IsGIMode(iMode)) {
    if (iMode == VQ::GIStaticMode) ApplyPresetToViewer(VQ::GIStaticMode, _giStaticPreset, _giStaticData);
    if (iMode == VQ::GIBatchMode) ApplyPresetToViewer(VQ::GIBatchMode, _giBatchPreset, _giBatchData);
    // While linked, the dynamic GI mode follows the static GI preset and values, whichever GI mode
    // was asked for. Unlinked, its own are applied only when it is the mode asked for.
    if (VisQualityServices::IsPresetLinked(_pViewer, VQ::GIStaticMode))
      ApplyPresetToViewer(VQ::GIDynamicMode, _giStaticPreset, _giStaticData);
    else if (iMode == VQ::GIDynamicMode)
      ApplyPresetToViewer(VQ::GIDynamicMode, _giDynamicPreset, _giDynamicData);
    return;
  }
  // A DynamicMode call skips the static mode, and a StaticMode call reaches the dynamic one only
  // through the link. With static on High and dynamic on Low, a linked StaticMode call applies
  // High to both, an unlinked one leaves Low in place.
  if (iMode != VQ::DynamicMode) ApplyPresetToViewer(VQ::StaticMode, _staticPreset, _staticData);
  if (VisQualityServices::IsPresetLinked(_pViewer, _editGICustom ? VQ::GIStaticMode : VQ::StaticMode))
    ApplyPresetToViewer(VQ::DynamicMode, _staticPreset, _staticData);
  else if (iMode != VQ::StaticMode)
    ApplyPresetToViewer(VQ::DynamicMode, _dynamicPreset, _dynamicData);
}

int VisQualityManagementCtl::GetPresetLinked() const {
  return VisQualityServices::IsPresetLinked(_pViewer, _editGICustom ? VQ::GIStaticMode : VQ::StaticMode);
}

// During a GI edition this switch stands for the GI link, so the call is passed on. Otherwise an
// unchanged flag returns early and nothing is applied again.
void VisQualityManagementCtl::SetPresetLinked(bool iFlag) {
  if (_echoes.IsEcho("PresetLinked")) return;
  if (_editGICustom) {
    SetGIPresetLinked(iFlag);
    return;
  }
  if (VisQualityServices::IsPresetLinked(_pViewer, VQ::StaticMode) == iFlag) return;
  // The viewer's link must change before UpdateViewerQuality, which reads it back from the viewer.
  // After linking, the dynamic mode takes the static preset; after unlinking, it returns to its
  // own.
  VisQualityServices::SetPresetLinked(_pViewer, iFlag, VQ::StaticMode);
  VisQualityRepository::SetPresetLinked(VQ::StaticMode, iFlag);
  UpdateViewerQuality(VQ::DynamicMode);
  _echoes.Announce(this, "PresetLinked");
}

int VisQualityManagementCtl::GetGIPresetLinked() const {
  return VisQualityServices::IsPresetLinked(_pViewer, VQ::GIStaticMode);
}

void VisQualityManagementCtl::SetGIPresetLinked(bool iFlag) {
  if (_echoes.IsEcho("GIPresetLinked")) return;
  if (VisQualityServices::IsPresetLinked(_pViewer, VQ::GIStaticMode) != iFlag) {
    VisQualityServices::SetPresetLinked(_pViewer, iFlag, VQ::GIStaticMode);
    VisQualityRepository::SetPresetLinked(VQ::GIStaticMode, iFlag);
    UpdateViewerQuality(VQ::GIDynamicMode);
  }
  // Announced even if the flag was already set this way, so the bound button shows the viewer's
  // state again.
  _echoes.Announce(this, "GIPresetLinked");
}

// ---------------------------------------------------------------------------------------------
// Use cases and GI profiles

void VisQualityManagementCtl::InitUseCaseComboList(const char* iName) {
  // Whether custom values were stored before decides if the list gets a Custom entry now or only
  // when SetGICustomProfile adds it later.
  const bool customSet =
      VisQualityRepository::IsCustomPresetSet(GIBatchActivated() ? VQ::GIBatchMode : VQ::GIStaticMode);
  KORVidCtlSimpleCombo* combo = FindCombo(iName);
  if (!combo) return;
  // The names are built once; a later call only fills the combo from them.
  if (_useCaseList.Size() != 0) {
    combo->AddItems(_useCaseList);
    return;
  }
  _useCaseList.Resize(customSet ? 4 : 3);
  for (int useCase = VQ::UseCaseStandard; useCase <= VQ::UseCaseOptCaustics; ++useCase) {
    const KORUnicodeString key = VQ::Convert(static_cast<VQ::UseCaseGI>(useCase));
    _useCaseList.Set(useCase + 1, KORMsgCatalog::BuildMessage(kCatalog, key, key));
  }
  // The map gives the preset behind each combo line and counts from 0, while _useCaseList counts
  // from 1, so Custom is list entry 4 but key 3.
  _GIProfileMap[0] = VQ::Standard;
  _GIProfileMap[1] = VQ::OptInterior;
  _GIProfileMap[2] = VQ::OptCaustics;
  int next = 3;
  if (customSet) {
    _useCaseList.Set(4, CustomText());
    _GIProfileMap[next++] = VQ::Custom;
  }
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  if (!KOR_CHECK(pGIStaticTools)) return;
  VisQualityData scratch;
  // User presets follow without gaps. If User1 and User3 alone exist, they get keys 4 and 5 after
  // a Custom entry, or 3 and 4 without one.
  for (int id = VQ::User1; id <= VQ::User10; ++id) {
    const auto preset = static_cast<VQ::PresetID>(id);
    if (0 != pGIStaticTools->GetPresetData(preset, scratch, "")) continue;
    _useCaseList.Append(VisQualityTools::GetPresetDisplayName(preset, VQ::GIStaticMode));
    _GIProfileMap[next++] = preset;
  }
  combo->AddItems(_useCaseList);
}

// Searches the map by preset rather than by key. A preset with no line in the combo, such as
// Modified, gives 0, the index of the first use case.
int VisQualityManagementCtl::GetUseCasePresetIndex() const {
  const auto found = std::find_if(_GIProfileMap.begin(), _GIProfileMap.end(),
                                  [this](const auto& entry) { return entry.second == _giStaticPreset; });
  return found != _GIProfileMap.end() ? found->first : 0;
}

void VisQualityManagementCtl::SetUseCasePresetIndex(const int& iIndex) {
  // A GI edition holds the three GI presets at Custom until it ends.
  if (_editGICustom || _echoes.IsEcho("UseCasePresetIndex")) return;
  ChooseUseCase(_GIProfileMap[iIndex]);
}

// Gives the three GI modes the same preset, records it for each and applies it. The denoiser box
// is set last because its value can depend on the preset just chosen.
void VisQualityManagementCtl::ChooseUseCase(VisQuality::PresetID iID) {
  _giBatchPreset = _giDynamicPreset = _giStaticPreset = iID;
  RecordLastPreset(_giStaticPreset, VQ::GIStaticMode);
  UpdateViewerQuality(VQ::GIStaticMode);
  RecordLastPreset(_giDynamicPreset, VQ::GIDynamicMode);
  UpdateViewerQuality(VQ::GIDynamicMode);
  RecordLastPreset(_giBatchPreset, VQ::GIBatchMode);
  UpdateViewerQuality(VQ::GIBatchMode);
  SetGlobalDenoiser();
}

void VisQualityManagementCtl::SetGICustomProfile() {
  int customIndex = kCustomUseCaseIndex;
  // The map, not the repository, tells whether the entry is there: an outside edition stores
  // the GI custom values before the combo has its entry.
  const auto placed = _GIProfileMap.find(kCustomUseCaseIndex);
  // Key 3 may be absent or may belong to a user preset. In both cases the Custom entry is still to
  // be inserted; if it is already there, its index is used as it stands.
  if (placed == _GIProfileMap.end() || placed->second != VQ::Custom) {
    KORVidCtlSimpleCombo* combo = FindCombo("UseCaseCombo");
    if (!combo) return;
    customIndex = InsertCustomUseCase(combo);
  }
  // Only the static id changes, and nothing is sent to the viewer. UseGICustomProfile adds that
  // through ChooseUseCase, while CustomPresetOK needs no more, the edition having applied the
  // values already.
  _giStaticPreset = _GIProfileMap[customIndex];
  _echoes.Announce(this, "UseCasePresetIndex");
}

void VisQualityManagementCtl::UseGICustomProfile() {
  SetGICustomProfile();
  ChooseUseCase(VQ::Custom);
}

int VisQualityManagementCtl::InsertCustomUseCase(KORVidCtlSimpleCombo* iCombo) {
  const int count = iCombo->GetLineCount();
  // Limits the index to the end of a combo with fewer than three lines, so the new entry leaves no
  // empty lines before it.
  const int index = std::min(kCustomUseCaseIndex, count);
  // Keys move up from the highest down, so that no entry is overwritten before it is copied. With
  // five lines, key 4 goes to 5 and key 3 to 4, then key 3 becomes Custom.
  for (int key = count - 1; key >= index; --key) {
    const auto entry = _GIProfileMap.find(key);
    if (entry != _GIProfileMap.end()) _GIProfileMap[key + 1] = entry->second;
  }
  _GIProfileMap[index] = VQ::Custom;
  InsertLine(iCombo, index, CustomText());
  // The map has moved for the other controllers too, so their combos must get the same line or
  // their indexes would name the wrong preset. A combo that isn't there or is too short for the
  // index is passed over. Each one updated then has its selection announced again, as its preset
  // may have moved down a line.
  for (VisQualityManagementCtl* other : LiveControllers()) {
    if (other == this) continue;
    auto* combo = KORCast<KORVidCtlSimpleCombo>(other->TryRetrieveSypNamedObject("UseCaseCombo"));
    if (!combo || combo->GetLineCount() < index) continue;
    InsertLine(combo, index, CustomText());
    other->_echoes.Announce(other, "UseCasePresetIndex");
  }
  return index;
}

// Swaps the static and dynamic choice in the GI editor for a batch label. A missing child stops
// the rest.
void VisQualityManagementCtl::SetGIBatchMode(bool iFlag) {
  if (iFlag == _giBatchMode) return;
  _giBatchMode = iFlag;
  if (!SetChildVisible("GIBatchModeLbl", iFlag) || !SetChildVisible("StaticRBtn", !iFlag)) return;
  // Leaving batch mode shows the link button and the dynamic choice again only if dynamic GI is
  // active; otherwise they keep their present visibility.
  if (!iFlag && !GIDynamicActivated()) return;
  if (SetChildVisible("GICostomPresetLinkBtn", !iFlag)) SetChildVisible("GIDynamicRBtn", !iFlag);
}

// ---------------------------------------------------------------------------------------------
// Custom editions

void VisQualityManagementCtl::RaiseEditionEvent(bool iStarted) {
  // Adopt takes over the reference that new created, so the arguments are released when this
  // function ends. A failed dispatch is reported and the edition goes on.
  const auto pArgs =
      KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(iStarted ? CustomEditionStarted() : CustomEditionEnded()));
  KOR_CHECK(Dispatch(pArgs));
}

void VisQualityManagementCtl::ShowEditors() {
  // One frame serves both the rasterizer and the VR edition, so either flag keeps it visible. The
  // GI edition has its own.
  if (_pCustomEditor) _pCustomEditor->SetVisibleFlag(_editCustom || _editVRCustom);
  if (_pGICustomEditor) _pGICustomEditor->SetVisibleFlag(_editGICustom);
}

// Starts or ends the rasterizer edition. Ending restores nothing by itself: CustomPresetOK stores
// the values and CustomPresetCancle puts the backup back around this call.
void VisQualityManagementCtl::SetEditCustom(bool iFlag) {
  if (iFlag == _editCustom) return;
  _editCustom = iFlag;
  if (iFlag) {
    // The backup must come before the switch to Custom below, which overwrites both ids.
    _staticPresetBackup = _staticPreset;
    _dynamicPresetBackup = _dynamicPreset;
    _staticDataBackup = _staticData;
    _dynamicDataBackup = _dynamicData;
    SetStaticPreset(VQ::Custom);
    SetDynamicPreset(VQ::Custom);
    if (!KOR_CHECK(_pCustomEditor)) return;
    // The editor opens on the static values; SetIsCustomStatic moves it to the dynamic ones.
    _pCustomEditor->SetRenderMode(VQ::StaticMode);
    _pCustomEditor->SetPresetData(_staticData);
    _echoes.Announce(this, "IsCustomStatic");
  }
  ShowEditors();
  RaiseEditionEvent(iFlag);
  _echoes.Announce(this, "EditCustom");
}

void VisQualityManagementCtl::SetEditVRCustom(bool iFlag) {
  if (!KOR_CHECK(_pViewer)) return;
  if (iFlag == _editVRCustom) return;
  _editVRCustom = iFlag;
  if (iFlag) {
    _vrPresetBackup = _vrPreset;
    _vrDataBackup = _vrData;
    SetVRPreset(VQ::Custom);
    // Virtual reality is started only if it isn't running, and _vrStartedHere remembers that.
    // Ending the edition then stops only what it started and leaves a session the user had open.
    if (!VisQualityServices::IsInVirtualRealityMode(_pViewer)) {
      VisQualityServices::StartVirtualRealityMode(_pViewer);
      _vrStartedHere = true;
    }
    if (!KOR_CHECK(_pCustomEditor)) return;
    _pCustomEditor->SetRenderMode(VQ::VRMode);
    _pCustomEditor->SetPresetData(_vrData);
  } else {
    if (_vrStartedHere) {
      VisQualityServices::StopVirtualRealityMode(_pViewer);
      _vrStartedHere = false;
      // Out of virtual reality the still and moving views render their own presets again.
      UpdateViewerQuality(VQ::VRMode);
    }
    _echoes.Announce(this, "VRPresetIndex");
  }
  ShowEditors();
  RaiseEditionEvent(iFlag);
  _echoes.Announce(this, "EditVRCustom");
}

void VisQualityManagementCtl::SetEditGICustom(bool iFlag) {
  if (iFlag == _editGICustom) return;
  _editGICustom = iFlag;
  if (iFlag) {
    _giStaticPresetBackup = _giStaticPreset;
    _giDynamicPresetBackup = _giDynamicPreset;
    _giBatchPresetBackup = _giBatchPreset;
    _giStaticDataBackup = _giStaticData;
    _giDynamicDataBackup = _giDynamicData;
    _giBatchDataBackup = _giBatchData;
    // The chosen custom profile of each GI mode lives in the repository, not in this object, so it
    // needs its own backup for CustomPresetCancle.
    _giProfileBackup[0] = VisQualityRepository::GetCustomProfilePresetID(VQ::GIStaticMode);
    _giProfileBackup[1] = VisQualityRepository::GetCustomProfilePresetID(VQ::GIDynamicMode);
    _giProfileBackup[2] = VisQualityRepository::GetCustomProfilePresetID(VQ::GIBatchMode);
    // Assigned directly and not through ChooseUseCase, so opening the editor neither records
    // Custom as the last choice nor applies anything at this point.
    _giBatchPreset = _giDynamicPreset = _giStaticPreset = VQ::Custom;
    _echoes.Announce(this, "UseCasePresetIndex");
    if (!KOR_CHECK(_pGICustomEditor)) return;
    if (GIBatchActivated()) {
      _pGICustomEditor->SetRenderMode(VQ::GIBatchMode);
      _pGICustomEditor->SetPresetData(_giBatchData);
      SetGIBatchMode(true);
    } else {
      // The editor loads the mode's custom profile into the values; the user's denoiser stays.
      KORUnicodeString denoiser;
      // Read before SetRenderMode and written back after it. GetValue returns 0 when the value was
      // found; without one, nothing is written and the profile's own value stands.
      const bool hasDenoiser = 0 == _giStaticData.GetValue(kDenoiser, denoiser);
      _pGICustomEditor->SetRenderMode(VQ::GIStaticMode);
      if (hasDenoiser) _giStaticData.SetValue(kDenoiser, denoiser);
      _pGICustomEditor->SetPresetData(_giStaticData);
      _echoes.Announce(this, "IsCustomStatic");
      if (GIDynamicActivated() &&
          (!SetChildVisible("GICostomPresetLinkBtn", true) || !SetChildVisible("GIDynamicRBtn", true)))
        return;
      SetGIBatchMode(false);
    }
  }
  ShowEditors();
  RaiseEditionEvent(iFlag);
  _echoes.Announce(this, "EditGICustom");
}

// The answer is taken from the mode the active editor works on, so there is no second flag to keep
// in step. In a VR edition it is false, as the frame is then in VRMode.
int VisQualityManagementCtl::GetIsCustomStatic() const {
  const VisQualityEditorFrame* editor = _editGICustom ? _pGICustomEditor : _pCustomEditor;
  if (!editor) {
    // The template's bindings read the property while it is built, before the editors exist.
    if (GetTemplateInstance()) KOR_REPORT(_editGICustom ? "_pGICustomEditor" : "_pCustomEditor");
    return false;
  }
  return editor->GetRenderMode() == (_editGICustom ? VQ::GIStaticMode : VQ::StaticMode);
}

void VisQualityManagementCtl::SetIsCustomStatic(bool iFlag) {
  VisQualityEditorFrame* editor = _editGICustom ? _pGICustomEditor : _pCustomEditor;
  if (!editor) {
    KOR_REPORT(_editGICustom ? "_pGICustomEditor" : "_pCustomEditor");
    return;
  }
  // In a GI edition true means GIStaticMode and false GIDynamicMode; otherwise the choice is
  // between StaticMode and DynamicMode.
  const VQ::RenderMode target =
      _editGICustom ? (iFlag ? VQ::GIStaticMode : VQ::GIDynamicMode) : (iFlag ? VQ::StaticMode : VQ::DynamicMode);
  if (editor->GetRenderMode() != target) {
    VisQualityData current;
    // The values come from what the viewer renders for the target mode. They are given to the
    // editor after SetRenderMode, as changing the mode can load values of its own.
    VisQualityServices::GetCurrentQuality(_pViewer, target, current);
    editor->SetRenderMode(target);
    editor->SetPresetData(current);
  }
  _echoes.Announce(this, "IsCustomStatic");
}

// Runs when the editor's values change. They are copied into the mode's custom values and applied,
// and because an edition holds the preset at Custom, the viewer follows the edit. A linked static
// edit reaches the dynamic mode as well.
void VisQualityManagementCtl::CustomPresetModified(KORBaseUnknown*, KORSYPEventArgs*) {
  VisQualityEditorFrame* editor = _editGICustom ? _pGICustomEditor : _pCustomEditor;
  if (!editor) {
    KOR_REPORT(_editGICustom ? "_pGICustomEditor" : "_pCustomEditor");
    return;
  }
  const VQ::RenderMode mode = editor->GetRenderMode();
  // DataOf would take NoMode for the static mode and overwrite its values.
  if (!KOR_CHECK(mode != VisQuality::NoMode)) return;
  DataOf(mode) = editor->GetPresetData();
  UpdateViewerQuality(mode);
}

// Stores the edited values as the custom ones of their modes, then ends the edition. The viewer
// needs no update, having followed each edit through CustomPresetModified.
void VisQualityManagementCtl::CustomPresetOK(KORBaseUnknown*, KORSYPEventArgs*) {
  if (_editVRCustom) {
    VisQualityRepository::SetCustomPresetData(VQ::VRMode, _vrData, VQ::Custom);
    SetEditVRCustom(false);
    return;
  }
  if (!_editGICustom) {
    VisQualityRepository::SetCustomPresetData(VQ::StaticMode, _staticData, VQ::Custom);
    VisQualityRepository::SetCustomPresetData(VQ::DynamicMode, _dynamicData, VQ::Custom);
    SetEditCustom(false);
    return;
  }
  if (GIBatchActivated()) {
    VisQualityRepository::SetCustomPresetData(VQ::GIBatchMode, _giBatchData, VQ::Custom);
  } else {
    // The Custom entry is placed and selected before the denoiser box is set, because
    // SetGlobalDenoiser reads the custom values only when the static GI preset is Custom.
    SetGICustomProfile();
    SetGlobalDenoiser();
    VisQualityRepository::SetCustomPresetData(VQ::GIStaticMode, _giStaticData, VQ::Custom);
    VisQualityRepository::SetCustomPresetData(VQ::GIDynamicMode, _giDynamicData, VQ::Custom);
  }
  // From here a view mode change may switch sections again.
  _externalEdition = false;
  SetEditGICustom(false);
}

// Restores the values before the ids, since restoring an id can apply it to the viewer at once,
// and with Custom the values are what is applied.
void VisQualityManagementCtl::CustomPresetCancle(KORBaseUnknown*, KORSYPEventArgs*) {
  if (_editVRCustom) {
    _vrData = _vrDataBackup;
    // The id is already Custom during the edition, so SetVRPreset would see no change and apply
    // nothing. The restored values are therefore sent directly.
    if (_vrPresetBackup == VQ::Custom)
      ApplyPresetToViewer(VQ::VRMode, _vrPreset, _vrData);
    else
      SetVRPreset(_vrPresetBackup);
    SetEditVRCustom(false);
    // Still in virtual reality, the still and moving views rendered the cancelled edits.
    if (VisQualityServices::IsInVirtualRealityMode(_pViewer)) UpdateViewerQuality(VQ::VRMode);
    return;
  }
  if (_editGICustom) {
    _giStaticData = _giStaticDataBackup;
    _giDynamicData = _giDynamicDataBackup;
    _giBatchData = _giBatchDataBackup;
    _giStaticPreset = _giStaticPresetBackup;
    _giDynamicPreset = _giDynamicPresetBackup;
    _giBatchPreset = _giBatchPresetBackup;
    // Puts back the profile choices saved when the edition began, so the repository does not keep
    // one made during it.
    VisQualityRepository::SetCustomProfilePresetID(VQ::GIStaticMode, _giProfileBackup[0]);
    VisQualityRepository::SetCustomProfilePresetID(VQ::GIDynamicMode, _giProfileBackup[1]);
    VisQualityRepository::SetCustomProfilePresetID(VQ::GIBatchMode, _giProfileBackup[2]);
    // Every restored preset is applied again, Custom by its values and any other by id, so
    // that the viewer renders what it rendered before the edition.
    UpdateViewerQuality(VQ::GIStaticMode);
    UpdateViewerQuality(VQ::GIDynamicMode);
    UpdateViewerQuality(VQ::GIBatchMode);
    _echoes.Announce(this, "UseCasePresetIndex");
    SetEditGICustom(false);
    return;
  }
  // Reached with no edition open, for example from a view mode change; there is then no valid
  // backup to restore.
  if (!_editCustom) return;
  _staticData = _staticDataBackup;
  _dynamicData = _dynamicDataBackup;
  SetStaticPreset(_staticPresetBackup);
  SetDynamicPreset(_dynamicPresetBackup);
  SetEditCustom(false);
  // A preset that was Custom before the edition is still Custom, so SetStaticPreset and
  // SetDynamicPreset returned without applying. The restored values are applied here instead.
  if (_staticPresetBackup == VQ::Custom) UpdateViewerQuality(VQ::StaticMode);
  if (_dynamicPresetBackup == VQ::Custom) UpdateViewerQuality(VQ::DynamicMode);
}

// Opens the edition for the mode and hands out its editor, which can be null if the template has
// none. Asking again while the edition is open keeps the first backup, as the setters ignore an
// unchanged flag.
VisQualityEditorFrame* VisQualityManagementCtl::GetEditorFrame(VisQuality::RenderMode iMode, bool iExternal) {
  // Set before the edition starts, so callbacks arriving during the start already see who owns it.
  _externalEdition = iExternal;
  if (VQ::IsGIMode(iMode)) {
    SetEditGICustom(true);
    // Recorded without changing the panel, so that ViewerViewModeChangedCB takes the GI section as
    // the one shown.
    _shownSection = 2;
    return _pGICustomEditor;
  }
  SetEditCustom(true);
  return _pCustomEditor;
}

// ---------------------------------------------------------------------------------------------
// Global denoiser

void VisQualityManagementCtl::SetGlobalDenoiser() {
  KORUnicodeString value;
  _isDenoiserOverride = false;
  if (VisQualitySettings::IsParamDisabled(kDenoiser, VQ::GIStaticMode, value)) {
    _isDenoiserDisabled = true;
    value = "true";
  }
  if (!_isDenoiserDisabled) {
    // The first source that applies wins: an override from the settings, then the custom values if
    // the static GI preset is Custom, then the values of the chosen preset.
    if (VisQualitySettings::IsParamOverrideSet(kDenoiser, VQ::GIStaticMode, value)) {
      _isDenoiserOverride = true;
    } else if (_giStaticPreset == VQ::Custom) {
      _giStaticData.GetValue(kDenoiser, value);
    } else {
      VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
      if (!KOR_CHECK(pGIStaticTools)) return;
      VisQualityData preset;
      if (0 == pGIStaticTools->GetPresetData(_giStaticPreset, preset, "")) preset.GetValue(kDenoiser, value);
    }
  }
  KORVidCtlCheckBox* checkBox = FindDenoiserCheckBox();
  if (!checkBox) return;
  // The box is ticked for exactly "true". Any other text leaves it clear.
  checkBox->SetCheckState(value == "true");
  _echoes.Announce(this, "IsDenoiserOverride");
  _echoes.Announce(this, "IsDenoiserEnabled");
  // Taken after SetCheckState, so the snapshot holds the state the box really shows. An early
  // return above leaves the former snapshot in place.
  _shownDenoiser = std::make_unique<DenoiserInputs>(
      DenoiserInputs{DenoiserRevisions(), _giStaticPreset, _giStaticData, checkBox->GetCheckState()});
}

// Answers a change of the box. The choice is written into the custom values, so a preset other
// than Custom is first left for Custom, then the values are stored in the repository.
void VisQualityManagementCtl::GlobalDenoiserModified(KORBaseUnknown*, KORSYPEventArgs*) {
  KORVidCtlCheckBox* checkBox = FindDenoiserCheckBox();
  if (!checkBox) return;
  const KORUnicodeString value = checkBox->GetCheckState() ? "true" : "false";
  if (GIBatchActivated()) {
    _giBatchData.SetValue(kDenoiser, value);
    if (_giBatchPreset == VQ::Custom)
      UpdateViewerQuality(VQ::GIBatchMode);
    else
      UseGICustomProfile();
    VisQualityRepository::SetCustomPresetData(VQ::GIBatchMode, _giBatchData, VQ::Custom);
    return;
  }
  // Written before UseGICustomProfile, which ends in SetGlobalDenoiser: with Custom chosen, that
  // reads the box's value back from these static GI values.
  _giStaticData.SetValue(kDenoiser, value);
  _giDynamicData.SetValue(kDenoiser, value);
  // Custom alone is not enough: if the repository holds no custom values yet, the longer path
  // makes sure the combo has its Custom entry.
  if (_giStaticPreset == VQ::Custom && VisQualityRepository::IsCustomPresetSet(VQ::GIStaticMode)) {
    UpdateViewerQuality(VQ::GIStaticMode);
    UpdateViewerQuality(VQ::GIDynamicMode);
  } else {
    UseGICustomProfile();
  }
  VisQualityRepository::SetCustomPresetData(VQ::GIStaticMode, _giStaticData, VQ::Custom);
  VisQualityRepository::SetCustomPresetData(VQ::GIDynamicMode, _giDynamicData, VQ::Custom);
}

KORVidCtlCheckBox* VisQualityManagementCtl::FindDenoiserCheckBox() const {
  auto* checkBox = KORCast<KORVidCtlCheckBox>(_denoiserCheckBox.Peek());
  if (!checkBox) KOR_REPORT("_NewDenoiser");
  return checkBox;
}

// ---------------------------------------------------------------------------------------------
// Section visibility

bool VisQualityManagementCtl::IsRayTracing() const {
  // Uses _pViewer without a test, so callers must have one. AssociateViewer sets it first and
  // ViewerViewModeChangedCB checks it.
  return (_pViewer->ViewMode(kRayTracingMask) & KORVizViewer::RayTracingViewMode) != 0;
}

// Hides one section before showing the other. Any number but 2 shows the rasterizer section.
void VisQualityManagementCtl::ShowSection(int iSection) {
  if (iSection == 2) {
    SetRasterizerVisibility(false);
    SetGIVisibility(true);
  } else {
    SetGIVisibility(false);
    SetRasterizerVisibility(true);
  }
  _shownSection = iSection;
}

void VisQualityManagementCtl::SetRasterizerVisibility(bool iShow) {
  // Two combos share the dynamic row, and the link decides which is switched: LinkedDynamicCombo
  // when linked, DynamicCombo otherwise. The other one is not touched here.
  const bool linked = VisQualityServices::IsPresetLinked(_pViewer, _editGICustom ? VQ::GIStaticMode : VQ::StaticMode);
  for (const char* name :
       {"RasterizerLabel", "StaticLabel", "StaticCombo", "DynamicLabel", linked ? "LinkedDynamicCombo" : "DynamicCombo",
        "PresetLinkBtnImage", "PresetLinkBtn", "EditCustomBtn", "SeparatorRasterizer", "VRLabel", "VRCombo",
        "EditVRCustomBtn", "VRSeparator"})
    if (!SetChildVisible(name, iShow)) return;
}

void VisQualityManagementCtl::SetGIVisibility(bool iShow) {
  // Hiding clears every entry, while showing also depends on the state of some. With the denoiser
  // disabled its disable icon shows and the memory warning stays hidden, even if memory is low.
  const std::pair<const char*, bool> children[] = {
      {"PreciseLabel", iShow},
      {"UseCaseLabel", iShow},
      {"UseCaseCombo", iShow},
      {"EditGICustomBtn", iShow && _giCustomButtonEnabled},
      {"GISeparator", iShow},
      {"GlobalDenoiserLabel", iShow},
      {"GlobalDenoiserCheckBox", iShow},
      {"DenoiserDisableIcon", iShow && _isDenoiserDisabled},
      {"DenoiserOverrideIcon", iShow && _isDenoiserOverride},
      {"DenoiserWarningIcon", iShow && !_isDenoiserDisabled && _lowVramForDenoiser},
  };
  for (const auto& [name, visible] : children)
    if (!SetChildVisible(name, visible)) return;
}

// False means that no child has this name or that it is not a widget; both are reported. Callers
// use the result to stop at the first missing child.
bool VisQualityManagementCtl::SetChildVisible(const char* iName, bool iShow) {
  KORBaseUnknown* pWidget = RetrieveSypNamedObject(iName);
  if (!KOR_CHECK(pWidget)) return false;
  auto* vidCtlObjHolder = KORCast<KORVidWidget>(pWidget);
  if (!KOR_CHECK(vidCtlObjHolder)) return false;
  vidCtlObjHolder->SetVisibleFlag(iShow);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Helpers and events

KORVidCtlSimpleCombo* VisQualityManagementCtl::FindCombo(const char* iName) const {
  // Null covers both a missing child and one that is not a combo. Each is reported here, so
  // callers only have to return.
  KORBaseUnknown* pWidget = RetrieveSypNamedObject(iName);
  if (!KOR_CHECK(pWidget)) return nullptr;
  auto* pCombo = KORCast<KORVidCtlSimpleCombo>(pWidget);
  KOR_CHECK(pCombo);
  return pCombo;
}

KORSYPEvent* VisQualityManagementCtl::CustomEditionStarted() {
  // The slot is built on the first call and then shared by the controllers, so the event belongs
  // to the class and not to one instance.
  static VisQualityEventSlot slot("CustomEditionStarted", ClassMetaObject());
  return slot.Get();
}

KORSYPEvent* VisQualityManagementCtl::CustomEditionEnded() {
  static VisQualityEventSlot slot("CustomEditionEnded", ClassMetaObject());
  return slot.Get();
}
