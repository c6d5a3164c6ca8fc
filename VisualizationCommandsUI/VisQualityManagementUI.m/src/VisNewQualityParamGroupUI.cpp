/*
 * Shows one group of quality parameters with two preset columns, static and dynamic. A combo
 * choice arrives as an index, becomes a preset ID in PresetOfComboIndex and goes through
 * SetColumnPreset, which stores it, refreshes the binding and can raise the column's event; an
 * edit of a parameter takes the same route from OnParamValueChanged, with Invalid as the preset.
 * Values travel the other way in UpdateParamValues, which pushes a preset's data into the child
 * widgets of the grid. The state flags are kept apart and combined by the getters, so changing a
 * flag calls for NotifyProperty on the properties that read it.
 */
#include "VisNewQualityParamGroupUI.h"

#include <string_view>
#include <vector>

#include "VisNewQualityParamUI.h"
#include "VisQualityEditorHelpers.h"
#include "VisQualityEventSlot.h"
#include "VisQualityManagementUIModule.h"
#include "VisVQMResources.h"
#include "kor/KORFailureReport.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidLayGrid.h"
#include "visquality/KORManageLumoraRepository.h"
#include "visquality/KORVisBaseEnv.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisNewQualityParamGroupUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
// Positions of the custom entry in complete lists.
constexpr int kCustomIndex = 5;
constexpr int kGICustomIndex = 3;

using Names = std::vector<std::string_view>;

bool Contains(const Names& iNames, std::string_view iName) {
  for (std::string_view name : iNames)
    if (name == iName) return true;
  return false;
}

// The parameters whose effect an environment cancels.
struct EnvironmentRow {
  Names environments;
  Names parameters;
};

// The first row that lists the environment decides and later rows are not looked at, so an
// environment belongs in one row only. For example, DarkMirror cancels AllowDoF but not
// GroundReflMode, while Road cancels both. An environment in no row, such as the NoViewer name
// used without a viewer, cancels nothing.
bool EnvironmentCancels(std::string_view iEnvironment, std::string_view iParameter) {
  static const std::vector<EnvironmentRow> rows = {
      {{"PureWhite", "NeoPureWhite", "WhiteMirror", "Studio"}, {"AllowDoF"}},
      {{"WhiteReview", "DarkReview"}, {"GroundReflMode", "AllowDoF"}},
      {{"DarkMirror"}, {"AllowDoF"}},
      {{"WhiteDesign", "BlueDesign", "DarkDesign", "Basic", ""},
       {"GroundReflMode", "InterObjReflMode", "AllowSSAO", "AllowDoF"}},
      {{"Indoor"}, {"AllowDoF"}},
      {{"Outdoor", "City", "Road"}, {"GroundReflMode", "AllowDoF"}},
  };
  for (const EnvironmentRow& row : rows)
    if (Contains(row.environments, iEnvironment)) return Contains(row.parameters, iParameter);
  return false;
}

// Parameters the ray tracer in use ignores.
const Names& RayTracerIgnored() {
  static const Names names = {"SamplesPerFrame",
                              "EnableSampleLuminance",
                              "MaxSampleLuminance",
                              "GaussFiltering",
                              "GaussWeight",
                              "StartIteration",
                              "MaxPathDepth",
                              "LightTracing",
                              "WavefrontCausticPhotons",
                              "WavefrontCausticPhotonsRadius",
                              "FastSubsurfaceScattering",
                              "RayOffset"};
  return names;
}

// Modes whose values go to a parameter's static column.
bool IsStaticColumnMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::StaticMode || iMode == VisQuality::VRMode || iMode == VisQuality::GIStaticMode;
}
}  // namespace

VisNewQualityParamGroupUI::VisNewQualityParamGroupUI(const KORUnicodeString& iGroupName)
    : VisQualityItemUI(iGroupName),
      _groupName(&VisQualityBackEnd::KeepName(iGroupName)),
      _pParamGrid(new KORVidLayGrid(nullptr, "ParameterUIGrid")) {
  _pParamGrid->SetLayoutWhenUnvisibleFlag(false);
}

VisNewQualityParamGroupUI::~VisNewQualityParamGroupUI() {
  // Once placed by the template the grid belongs to the widget tree; a grid never placed is
  // still this group's to release.
  KORVidWidget::ReleaseUnplaced(_pParamGrid);
  _pParamGrid = nullptr;
}

VisNewQualityParamGroupUI* VisNewQualityParamGroupUI::Create(const KORUnicodeString& iGroupName,
                                                             VisQuality::RenderMode iMode,
                                                             const KORUnicodeString& iTemplateName) {
  auto* group = new VisNewQualityParamGroupUI(iGroupName);
  group->SetLayoutWhenUnvisibleFlag(false);
  // The GI flag has to be in place before the style is applied: PresetNames and ComboIndexOf read
  // it, and a template filling its combos without it would get the other preset list.
  if (VisQuality::IsGIMode(iMode)) {
    group->_giMode = true;
    group->NotifyProperty("IsDynamicHidden");
  }
  group->SetCustomStyle("VisNewQualityParamGroupUI.sypstyle", iTemplateName.c_str(), "");
  return group;
}

// Returns null without using up a row when the parameter has no control, since the counter moves
// only after a widget was made. The handlers are bound after Create returns, so the start values
// Create gives a Bool parameter do not turn a column custom.
VisNewQualityParamUI* VisNewQualityParamGroupUI::CreateParamUI(const KORUnicodeString& iName,
                                                               VisQuality::RenderMode iMode) {
  if (!KOR_CHECK(_pParamGrid)) return nullptr;
  VisNewQualityParamUI* paramUI = VisNewQualityParamUI::Create(iName, iMode, GetTemplateName());
  if (!paramUI) return nullptr;
  KORSYPBindHandler(paramUI, VisNewQualityParamUI::ValueChanged(), this,
                    &VisNewQualityParamGroupUI::OnParamValueChanged);
  KORSYPBindHandler(paramUI, VisNewQualityParamUI::DynValueChanged(), this,
                    &VisNewQualityParamGroupUI::OnParamValueChanged);
  ++_rowCount;
  _pParamGrid->Add(paramUI, KORVidLayGridConstraints(0, _rowCount, 1, 1, true, true, true, true));
  return paramUI;
}

// ---------------------------------------------------------------------------------------------
// Column presets

void VisNewQualityParamGroupUI::SetColumnPreset(VisQuality::PresetID& ioField, VisQuality::PresetID iPreset,
                                                bool iNotify, const char* iProperty, KORSYPEvent* iEvent) {
  // An unchanged preset stops here, which keeps a run of edits quiet: the first edit turns a
  // column from its preset to Invalid and raises the event, the second finds Invalid already
  // stored and raises none.
  if (iPreset == ioField) return;
  // Stored before the notification, because the binding reads the value back through
  // GetGroupEnumValue or GetDynGroupEnumValue.
  ioField = iPreset;
  NotifyProperty(iProperty);
  if (iNotify) SendEvent(iEvent);
}

void VisNewQualityParamGroupUI::SetGroupPresetID(VisQuality::PresetID iPreset, bool iNotify) {
  SetColumnPreset(_groupPreset, iPreset, iNotify, "GroupEnumValue", ValueChanged());
}

void VisNewQualityParamGroupUI::SetDynGroupPresetID(VisQuality::PresetID iPreset, bool iNotify) {
  SetColumnPreset(_dynGroupPreset, iPreset, iNotify, "DynGroupEnumValue", DynValueChanged());
}

const KORListValKORUnicodeString& VisNewQualityParamGroupUI::PresetNames() const {
  return _giMode ? VisVQMResources::GIPresetList : VisVQMResources::PresetList;
}

// Invalid shows as the custom entry, index 5 in a normal group and index 3 in a GI group. Other
// presets are looked up with the family's static mode for both columns, so the static and the
// dynamic combo share one index order.
int VisNewQualityParamGroupUI::ComboIndexOf(VisQuality::PresetID iPreset) const {
  if (iPreset == VisQuality::Invalid) return _giMode ? kGICustomIndex : kCustomIndex;
  return VisVQMResources::IndexFromPresetID(iPreset, _giMode ? VisQuality::GIStaticMode : VisQuality::StaticMode);
}

// Custom is turned into Invalid so that picking the custom entry stores the same ID as editing a
// parameter. A negative index leaves oPreset alone, and the callers then change nothing.
bool VisNewQualityParamGroupUI::PresetOfComboIndex(int iIndex, VisQuality::PresetID& oPreset) const {
  if (iIndex < 0) return false;
  oPreset = VisVQMResources::PresetIDFromIndex(iIndex, _giMode ? VisQuality::GIStaticMode : VisQuality::StaticMode);
  if (oPreset == VisQuality::Custom) oPreset = VisQuality::Invalid;
  return true;
}

// The index the getter answers is the combo echoing what the group shows (a refill, a refresh),
// not a choice: with a list shorter than a complete one the fixed custom index names another
// preset, which would otherwise be loaded and turn the column custom.
void VisNewQualityParamGroupUI::SetGroupEnumValue(int iIndex) {
  VisQuality::PresetID preset = VisQuality::Invalid;
  if (iIndex != ComboIndexOf(_groupPreset) && PresetOfComboIndex(iIndex, preset)) SetGroupPresetID(preset, true);
}

void VisNewQualityParamGroupUI::SetDynGroupEnumValue(int iIndex) {
  VisQuality::PresetID preset = VisQuality::Invalid;
  if (iIndex != ComboIndexOf(_dynGroupPreset) && PresetOfComboIndex(iIndex, preset)) SetDynGroupPresetID(preset, true);
}

// One handler serves both columns and tells them apart by the event's name, so the literal must
// match the name given to the slot in VisNewQualityParamUI::DynValueChanged. Any other name is
// taken as the static column.
void VisNewQualityParamGroupUI::OnParamValueChanged(KORBaseUnknown* /*iSource*/, KORSYPEventArgs* i_pArgs) {
  if (!KOR_CHECK(i_pArgs)) return;
  KORSYPEvent* events = i_pArgs->GetEvent();
  if (!KOR_CHECK(events)) return;
  if (std::string_view(events->GetName()) == "DynValueChanged")
    SetDynGroupPresetID(VisQuality::Invalid, true);
  else
    SetGroupPresetID(VisQuality::Invalid, true);
}

// ---------------------------------------------------------------------------------------------
// States

KORVidWidget* VisNewQualityParamGroupUI::GetParamUI() const { return _pParamGrid; }

KORString VisNewQualityParamGroupUI::GetGroupTitle() const { return _groupName->ToKORString() + "Title"; }

// A linked preset hides the column only from manager version 7 on; with version 6 the column stays
// and GetIsDynamicComboEnabled turns its combo off instead. UpdateParamValue applies the same
// tests to a row, with the mode in place of _vrMode, so the two have to be changed together.
bool VisNewQualityParamGroupUI::GetIsDynamicHidden() const {
  return (KORVisBaseEnv::GetVisualQualityManagerVersion() >= 7 && _presetLinked) ||
         (_giMode && !VisQualityManagementUIModule::GIDynamicActivated()) || _vrMode;
}

bool VisNewQualityParamGroupUI::GetGroupEnable() const { return !_conditionDisabled && !_groupDisabled; }

bool VisNewQualityParamGroupUI::GetGroupMerge() const { return _conditionHidden || _groupHidden || _merged; }

// Hiding wins over merging: a hidden group answers 0 even when merged, while a visible merged
// group answers 1 whatever _expanded holds.
int VisNewQualityParamGroupUI::GetGroupExpand() const {
  return !_conditionHidden && !_groupHidden && (_expanded || _merged) ? 1 : 0;
}

// Notifies even when the flag is unchanged, and for one property only: below version 7 the enabled
// state of the combo, from 7 on the visibility of the column, since a hidden combo needs no
// enabled state.
void VisNewQualityParamGroupUI::SetPresetLinked(bool iLinked) {
  _presetLinked = iLinked;
  NotifyProperty(KORVisBaseEnv::GetVisualQualityManagerVersion() < 7 ? "IsDynamicComboEnabled" : "IsDynamicHidden");
}

void VisNewQualityParamGroupUI::SetVRMode(bool iVRMode) {
  if (iVRMode == _vrMode) return;
  _vrMode = iVRMode;
  NotifyProperty("GroupMerge");
  NotifyProperty("IsDynamicHidden");
}

void VisNewQualityParamGroupUI::SetMerged() {
  if (_merged) return;
  _merged = true;
  NotifyProperty("GroupMerge");
  NotifyProperty("GroupExpand");
}

// Compared with the stored flag and not with GetGroupExpand, which also answers 1 for a merged
// group. A group merged while collapsed and then given 1 therefore still records the expansion.
void VisNewQualityParamGroupUI::SetGroupExpand(int iExpand) {
  if (iExpand == (_expanded ? 1 : 0)) return;
  _expanded = iExpand != 0;
  NotifyProperty("GroupExpand");
}

// Both states are compared with the last ones, so repeated calls with the same outcome stay
// silent. A change of hiding touches two properties, since GetGroupMerge and GetGroupExpand both
// read _groupHidden.
void VisNewQualityParamGroupUI::UpdateGroupState(VisQuality::RenderMode iMode) {
  KORUnicodeString reason;
  const bool disabled = VisQualitySettings::IsParamDisabled(*_groupName, iMode, reason);
  if (disabled != _groupDisabled) {
    _groupDisabled = disabled;
    NotifyProperty("GroupEnable");
  }
  const bool hidden = VisQualitySettings::IsParamHidden(*_groupName, iMode);
  if (hidden != _groupHidden) {
    _groupHidden = hidden;
    NotifyProperty("GroupMerge");
    NotifyProperty("GroupExpand");
  }
}

// The base class goes first because the getters behind these properties read the condition flags
// inherited from it.
void VisNewQualityParamGroupUI::UpdateConditions() {
  VisQualityItemUI::UpdateConditions();
  NotifyProperty("GroupEnable");
  NotifyProperty("GroupMerge");
  NotifyProperty("GroupExpand");
}

// ---------------------------------------------------------------------------------------------
// Parameters

void VisNewQualityParamGroupUI::UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData,
                                                  bool iNotify) {
  UpdateParamValues(iMode, iData, iNotify, VisQualityOverrides(iMode));
}

void VisNewQualityParamGroupUI::UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData,
                                                  bool iNotify, const VisQualityOverrides& iOverrides) {
  if (!KOR_CHECK(_pParamGrid)) return;
  VisQualityEditorHelpers::ForEachChild<VisNewQualityParamUI>(_pParamGrid, [&](VisNewQualityParamUI* paramUI) {
    UpdateParamValue(paramUI, iMode, iData, iNotify, iOverrides);
  });
}

// The order matters: the preset's value is stored first and UpdateState comes last, so that a
// disabled value or an override newly set there replaces it.
void VisNewQualityParamGroupUI::UpdateParamValue(VisNewQualityParamUI* iParamUI, VisQuality::RenderMode iMode,
                                                 const VisQualityData& iData, bool iNotify,
                                                 const VisQualityOverrides& iOverrides) {
  const bool dynamicHidden = iMode == VisQuality::VRMode ||
                             (_giMode && !VisQualityManagementUIModule::GIDynamicActivated()) ||
                             (_presetLinked && KORVisBaseEnv::GetVisualQualityManagerVersion() >= 7);
  iParamUI->SetDynamicHideMode(dynamicHidden);
  KORUnicodeString value;
  if (iData.GetValue(iParamUI->GetParamName(), value) == 0) {
    // For the static column the last argument lets the control's echo of the changed value pass
    // TakeEdit once, which also brings the slider into place.
    if (IsStaticColumnMode(iMode))
      iParamUI->SetValue(value, iNotify, true);
    else
      iParamUI->SetDynValue(value, iNotify, true);
  }
  iParamUI->UpdateState(iMode, _presetLinked, iOverrides);
}

// Disabling is asked about first, and a disabled denoiser does not count as short of memory. When
// there are no GI static tools the last known _lowVramForDenoiser is used, which is false until a
// check has found too little memory.
bool VisNewQualityParamGroupUI::IsDenoiserShortOfMemory() {
  KORUnicodeString reason;
  _denoiserDisabled = VisQualitySettings::IsParamDisabled("Denoiser", VisQuality::GIStaticMode, reason);
  if (!_denoiserDisabled)
    if (const VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GIStatic))
      _lowVramForDenoiser = !tools->GetIsEnoughVramForDenoiser();
  return !_denoiserDisabled && _lowVramForDenoiser;
}

// Collects outside state in one value, so that two readings can be compared with ==.
// UpdateWarningButtons reads its sources itself, so a source added there needs a field here as
// well, or the comparison will miss it. Without a viewer, outline and bloom are false; without
// tools, enoughVram is false.
VisNewQualityParamGroupUI::WarningInputs VisNewQualityParamGroupUI::ReadWarningInputs(KORVizViewer* iViewer) {
  WarningInputs inputs;
  inputs.environment = iViewer ? iViewer->GetInfiniteEnvironmentRootName() : KORString("NoViewer");
  inputs.outline = iViewer && iViewer->GetSupport()->ViewMode(4);
  const KORVisInfiniteEnvironment* infinite = iViewer ? iViewer->GetSupport()->GetLetter()->GetResultInfEnv() : nullptr;
  inputs.bloom = infinite && infinite->GetBloomType();
  inputs.rayTracer = KORManageLumoraRepository::KORGetUseRTLumora();
  const VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  inputs.enoughVram = tools && tools->GetIsEnoughVramForDenoiser();
  inputs.managerVersion = KORVisBaseEnv::GetVisualQualityManagerVersion();
  return inputs;
}

// Picks at most one tooltip for a parameter and shows its warning button just when there is one.
// The name tests form a chain in which the first match decides, so EnvironmentCancels is asked
// only about names no earlier branch has claimed, such as AllowDoF or GroundReflMode.
void VisNewQualityParamGroupUI::UpdateWarningButtons(KORVizViewer* iViewer) {
  if (!KOR_CHECK(_pParamGrid)) return;
  const VisQualityModuleTexts& texts = VisQualityManagementUIModule::Texts();
  const KORString environment = iViewer ? iViewer->GetInfiniteEnvironmentRootName() : KORString("NoViewer");
  const bool rayTracer = KORManageLumoraRepository::KORGetUseRTLumora();
  bool passEnded = false;
  VisQualityEditorHelpers::ForEachChild<VisNewQualityParamUI>(_pParamGrid, [&](VisNewQualityParamUI* paramUI) {
    // The callback cannot end the loop over the children, so this flag skips the rest once a
    // parameter has no warning button. The parameters after it keep the button state they had.
    if (passEnded) return;
    auto* button = KORCast<KORVidCtlButton>(paramUI->TryRetrieveSypNamedObject("WarningBtn"));
    if (!button) {
      passEnded = true;
      return;
    }
    const std::string_view name = paramUI->GetParamName().str();
    const KORUnicodeString* tooltip = nullptr;
    if (name == "AllowOutline") {
      if (!(iViewer && iViewer->GetSupport()->ViewMode(4))) tooltip = &texts.warningBtnNoEffect;
    } else if (name == "LODQuality") {
      tooltip = &texts.warningMsgLODNoEffect;
    } else if (name == "AllowBloom") {
      const KORVisInfiniteEnvironment* infinite =
          iViewer ? iViewer->GetSupport()->GetLetter()->GetResultInfEnv() : nullptr;
      if (!(infinite && infinite->GetBloomType())) tooltip = &texts.warningBtnNoEffect;
    } else if (name == "Denoiser") {
      // The ray tracer is tested first, so the memory check and its cached flags are left alone
      // while it is in use.
      if (rayTracer)
        tooltip = &texts.warningBtnRTLumora;
      else if (IsDenoiserShortOfMemory())
        tooltip = &texts.warningBtnGPU;
    } else if (Contains(RayTracerIgnored(), name)) {
      if (rayTracer) tooltip = &texts.warningBtnRTLumora;
    } else if (name == "AllowAreaLightShadows") {
      const bool unsupported = KORVisBaseEnv::GetVisualQualityManagerVersion() < 5;
      paramUI->SetEnableFlag(!unsupported);
      if (unsupported) tooltip = &texts.warningBtnHQAO;
    } else if (name == "AllowGroundShadow" || name == "AllowInterObjShadow") {
      if (!GetIsDynamicHidden()) tooltip = &texts.warningBtnStaticShadow;
    } else if (EnvironmentCancels(environment.str(), name)) {
      tooltip = &texts.warningBtnNoEffect;
    }
    if (tooltip) button->SetShortHelp(*tooltip);
    button->SetVisibleFlag(tooltip != nullptr);
  });
}

// ---------------------------------------------------------------------------------------------
// Template

void VisNewQualityParamGroupUI::FillCombo(const char* iName) {
  VisQualityEditorHelpers::FillPresetCombo(this, iName, PresetNames());
}

void VisNewQualityParamGroupUI::TemplateDataUpdated() {
  FillCombo("GroupEnumValue");
  FillCombo("DynGroupEnumValue");
}

// The notification after the fill makes the combo select the group's preset again. An index it
// sends back for that preset equals ComboIndexOf, so SetGroupEnumValue drops it and no event is
// raised.
void VisNewQualityParamGroupUI::RefillStaticCombo() {
  FillCombo("GroupEnumValue");
  NotifyProperty("GroupEnumValue");
}

void VisNewQualityParamGroupUI::RefillDynCombo() {
  FillCombo("DynGroupEnumValue");
  NotifyProperty("DynGroupEnumValue");
}

const char* VisNewQualityParamGroupUI::GetResourceFilename(int iLevel) const {
  return iLevel < 1 ? "VisNewQualityParamGroupUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

KORSYPEvent* VisNewQualityParamGroupUI::ValueChanged() {
  static VisQualityEventSlot slot("ValueChanged", ClassMetaObject());
  return slot.Get();
}

KORSYPEvent* VisNewQualityParamGroupUI::DynValueChanged() {
  static VisQualityEventSlot slot("DynValueChanged", ClassMetaObject());
  return slot.Get();
}
