/*
 * Shows one group of quality parameters as a stack of parameter widgets, together with the preset
 * the whole group stands on. Values flow in through UpdateParamValues, which refreshes each
 * parameter's state and then its value from a VisQualityData. User edits flow out: a parameter's
 * ValueChanged event drops the group preset to Invalid, and SetGroupPresetID notifies the preset
 * properties and raises the group's own event. UpdateWarningButtons separately decides, from
 * environment, outline and render mode, which parameters carry a warning. Parameter widgets must
 * be created through CreateParamUI to be both stacked and listened to.
 */
#include "VisQualityParamGroupUI.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "VisQualityEventSlot.h"
#include "VisQualityParamUI.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRecord.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidLayStack.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisQualityParamGroupUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
constexpr const char* kParamCatalog = "VisQualityParamUI";

// The parameters that have no effect in each of the viewer's environments.
const std::set<std::string>& WithoutEffectIn(const KORString& iEnvironment) {
  using Names = std::set<std::string>;
  static const Names kNone;
  static const Names kPlainStudio{"AllowInterObjShadow", "AllowBloom", "AllowDoF"};
  static const Names kReview{"AllowInterObjShadow", "GroundReflMode", "AllowBloom", "AllowDoF"};
  static const Names kDarkMirror{"AllowDoF"};
  static const Names kDesign{"AllowGroundShadow", "AllowInterObjShadow", "GroundReflMode", "InterObjReflMode",
                             "AllowSSAO",         "AllowBloom",          "AllowDoF"};
  static const Names kIndoor{"AllowInterObjShadow", "AllowDoF"};
  static const Names kOutdoor{"GroundReflMode", "AllowDoF"};
  // Environments that behave alike share one set through a pointer, so editing a set changes each
  // environment mapped to it: kDesign serves WhiteDesign, BlueDesign, DarkDesign and Basic. The
  // sets are static, which keeps the pointers and the returned reference valid.
  static const std::map<std::string, const Names*> kByEnvironment{{"PureWhite", &kPlainStudio},
                                                                  {"NeoPureWhite", &kPlainStudio},
                                                                  {"WhiteMirror", &kPlainStudio},
                                                                  {"Studio", &kPlainStudio},
                                                                  {"WhiteReview", &kReview},
                                                                  {"DarkReview", &kReview},
                                                                  {"DarkMirror", &kDarkMirror},
                                                                  {"WhiteDesign", &kDesign},
                                                                  {"BlueDesign", &kDesign},
                                                                  {"DarkDesign", &kDesign},
                                                                  {"Basic", &kDesign},
                                                                  {"Indoor", &kIndoor},
                                                                  {"Outdoor", &kOutdoor},
                                                                  {"City", &kOutdoor},
                                                                  {"Road", &kOutdoor}};
  // An environment that is not in the table gets the empty set, so no parameter is reported as
  // without effect there.
  const auto found = kByEnvironment.find(iEnvironment.str());
  return found == kByEnvironment.end() ? kNone : *found->second;
}

// Whether the host records or replays the user's interactions; fixed at first need.
bool IsRecording() {
  // The first call settles the answer: if no main record exists at that moment, it stays false for
  // the rest of the process.
  static const bool recording = [] {
    const KORRecord* record = KORRecord::GetMain();
    return record && (record->IsCapture() || record->IsReplay());
  }();
  return recording;
}

// The tooltip goes first, so that a renderer never shows the button with a stale one.
void ShowWarning(KORVidCtlButton* iButton, const KORUnicodeString& iTooltip) {
  iButton->SetShortHelp(iTooltip);
  iButton->SetVisibleFlag(true);
}

bool IsShadowParameter(const KORUnicodeString& iName) {
  return iName == "AllowGroundShadow" || iName == "AllowInterObjShadow";
}
}  // namespace

// _groupName holds the address of what KeepName returns, not a copy, so that string has to outlive
// the group.
VisQualityParamGroupUI::VisQualityParamGroupUI(const KORUnicodeString& iGroupName)
    : VisQualityItemUI(iGroupName),
      _groupName(&VisQualityBackEnd::KeepName(iGroupName)),
      _warningTexts(ReadWarningTexts()) {
  _pParamStack = new KORVidLayStack(nullptr, "ParameterUIStack");
  _pParamStack->SetLayoutWhenUnvisibleFlag(false);
  _pParamStack->SetOrientation(0);
}

// The catalog is read for each new group, but the texts are shared: when they equal the last set
// read, the same object is handed out. When they differ, a new set replaces it for later groups,
// while existing groups keep theirs through their shared pointer.
std::shared_ptr<const VisQualityParamGroupUI::WarningTexts> VisQualityParamGroupUI::ReadWarningTexts() {
  WarningTexts texts{KORMsgCatalog::BuildMessage(kParamCatalog, "WarningBtnNoEffect.Tooltip", ""),
                     KORMsgCatalog::BuildMessage(kParamCatalog, "WarningBtnGPU.Tooltip", ""),
                     KORMsgCatalog::BuildMessage(kParamCatalog, "WarningBtnDynShadow.Tooltip", ""),
                     KORMsgCatalog::BuildMessage(kParamCatalog, "WarningBtnStaticShadow.Tooltip", "")};
  static std::shared_ptr<const WarningTexts> last;
  if (!last || !(*last == texts)) last = std::make_shared<const WarningTexts>(std::move(texts));
  return last;
}

VisQualityParamGroupUI::~VisQualityParamGroupUI() {
  // A stack the template never placed is still held by its creation reference.
  KORVidWidget::ReleaseUnplaced(_pParamStack);
}

VisQualityParamGroupUI* VisQualityParamGroupUI::Create(const KORUnicodeString& iGroupName, int iMode,
                                                       const KORUnicodeString& iTemplateName) {
  auto* group = new VisQualityParamGroupUI(iGroupName);
  group->SetLayoutWhenUnvisibleFlag(false);
  // The GI flag is set before the style, because TemplateDataUpdated chooses its branch by
  // _giMode.
  if (VisQuality::IsGIMode(static_cast<VisQuality::RenderMode>(iMode))) group->SetGIMode(true);
  group->SetCustomStyle("VisQualityParamGroupUI.sypstyle", iTemplateName.c_str(), "");
  return group;
}

// Level 0 or below names this class's own template; higher levels walk up the base classes, so
// level 1 here asks VisQualityItemUI for its level 0.
const char* VisQualityParamGroupUI::GetResourceFilename(int iLevel) const {
  return iLevel <= 0 ? "VisQualityParamGroupUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

// Outside GI, the preset buttons follow the static rasterizer's tools, whatever mode the group was
// created for. In GI mode only the accumulative settings group needs work: its group button starts
// checked.
void VisQualityParamGroupUI::TemplateDataUpdated() {
  if (!_giMode) {
    EnableKnownPresetButtons(this, VisQualityTools::GetTools(VisQualityTools::StaticRasterizer), "");
  } else if (*_groupName == "GIAccumulativeSettingsGr") {
    KORBaseUnknown* pWidget = TryRetrieveSypNamedObject("GroupChkBtn");
    if (!KOR_CHECK(pWidget)) return;
    auto* vidCtlObjHolder = KORCast<KORVidCtlButton>(pWidget);
    if (!KOR_CHECK(vidCtlObjHolder)) return;
    vidCtlObjHolder->SetCheckState(true);
  }
}

// Asks the back-end for each preset's data only to learn whether it exists: a result of 0 enables
// the button, and the data itself is dropped. Buttons the template lacks are skipped, and without
// tools the buttons keep their state.
void VisQualityParamGroupUI::EnableKnownPresetButtons(const KORVidCtl* iOwner, const VisQualityTools* iTools,
                                                      const KORUnicodeString& iModeText) {
  if (!iTools) return;
  const std::pair<const char*, VisQuality::PresetID> buttons[] = {
      {"LowPresetBtn", VisQuality::Low},         {"MediumPresetBtn", VisQuality::Medium},
      {"HighPresetBtn", VisQuality::High},       {"UltraPresetBtn", VisQuality::Ultra},
      {"DefaultPresetBtn", VisQuality::Default}, {"ImmersivePresetBtn", VisQuality::Immersive}};
  for (const auto& [name, id] : buttons) {
    auto* button = KORCast<KORVidWidget>(iOwner->TryRetrieveSypNamedObject(name));
    VisQualityData scratch;
    // A preset the back-end cannot give stays in view, disabled.
    if (button) button->SetEnableFlag(iTools->GetPresetData(id, scratch, iModeText) == 0);
  }
}

VisQualityParamUI* VisQualityParamGroupUI::CreateParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  if (!KOR_CHECK(_pParamStack)) return nullptr;
  VisQualityParamUI* paramUI = VisQualityParamUI::Create(iName, iMode, GetTemplateName());
  if (!paramUI) return nullptr;
  // This binding is what lets an edit of a single parameter reach the group. A widget appended to
  // the stack without it would change while the group still showed its old preset.
  KORSYPBindHandler(paramUI, VisQualityParamUI::ValueChanged(), this, &VisQualityParamGroupUI::ParamValueChanged);
  _pParamStack->Append(paramUI, KORVidLayStackConstraints());
  return paramUI;
}

// One edited parameter is enough for the group to match no preset. From High, the first edit moves
// the group to Invalid and raises its event; a second edit finds it already Invalid and returns
// early in SetGroupPresetID.
void VisQualityParamGroupUI::ParamValueChanged(KORBaseUnknown*, KORSYPEventArgs*) {
  SetGroupPresetID(VisQuality::Invalid, true);
}

void VisQualityParamGroupUI::SetGroupPresetID(VisQuality::PresetID iID, bool iRaise) {
  if (iID == _groupPreset) return;
  _groupPreset = iID;
  // Each preset flag is notified, because a change alters two of them: going from Low to High must
  // clear the one button as well as set the other. The new id is stored first, so bindings that
  // read back during the notification see it.
  for (const char* property : {"IsLowPreset", "IsFastPreset", "IsMediumPreset", "IsHighPreset", "IsUltraPreset",
                               "IsDefaultPreset", "IsImmersivePreset"})
    NotifyProperty(property);
  if (iRaise) SendEvent(ValueChanged());
}

void VisQualityParamGroupUI::UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData,
                                               bool iNotify) {
  // The overrides are built once here and serve the whole stack. A caller that updates several
  // groups of one mode can build them itself and use the other overload.
  UpdateParamValues(iMode, iData, iNotify, VisQualityOverrides(iMode));
}

void VisQualityParamGroupUI::UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData, bool iNotify,
                                               const VisQualityOverrides& iOverrides) {
  if (!KOR_CHECK(_pParamStack)) return;
  auto itr = KORRef<KORVidLayIterator>::Adopt(new KORVidLayIterator(_pParamStack));
  while (KORVidWidget* child = itr->Next())
    if (auto* paramUI = KORCast<VisQualityParamUI>(child)) UpdateParamValue(paramUI, iMode, iData, iNotify, iOverrides);
}

void VisQualityParamGroupUI::UpdateParamValue(VisQualityParamUI* iParamUI, VisQuality::RenderMode iMode,
                                              const VisQualityData& iData, bool iNotify,
                                              const VisQualityOverrides& iOverrides) {
  // The state is brought up to date before the value is set. A parameter absent from iData
  // (non-zero result) still gets its state refreshed but keeps the value it shows.
  iParamUI->UpdateState(iMode, iOverrides);
  KORUnicodeString value;
  if (iData.GetValue(iParamUI->GetParamName(), value) == 0) iParamUI->SetValue(value, iNotify, true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface passes it by value
void VisQualityParamGroupUI::UpdateWarningButtons(KORString iEnvironment, bool iOutline, int iMode) {
  if (!KOR_CHECK(_pParamStack)) return;
  auto itr = KORRef<KORVidLayIterator>::Adopt(new KORVidLayIterator(_pParamStack));
  while (KORVidWidget* child = itr->Next()) {
    auto* paramUI = KORCast<VisQualityParamUI>(child);
    if (!paramUI) continue;
    const KORUnicodeString name = paramUI->GetParamName();
    auto* warning = KORCast<KORVidCtlButton>(paramUI->TryRetrieveSypNamedObject("WarningBtn"));
    if (!warning) return;

    bool decided = false;
    if (name == "AllowOutline") {
      if (iOutline)
        ShowWarning(warning, _warningTexts->noEffect);
      else
        warning->SetVisibleFlag(false);
      // Outline is settled by iOutline alone, so the environment table cannot bring back a warning
      // hidden here.
      decided = true;
    } else if (name == "Denoiser") {
      KORUnicodeString disabledValue;
      // The setting is asked for GI static mode whatever iMode is. A denoiser disabled there gets
      // no memory warning; it falls through to the environment table, where no set names it, and
      // its button is hidden.
      _denoiserDisabled = VisQualitySettings::IsParamDisabled(name, VisQuality::GIStaticMode, disabledValue);
      const VisQualityTools* giStaticTools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
      // Memory is queried only when the denoiser is allowed and the GI static tools exist;
      // otherwise the previous answer stays in _lowVramForDenoiser.
      if (!_denoiserDisabled && giStaticTools) _lowVramForDenoiser = !giStaticTools->GetIsEnoughVramForDenoiser();
      if (!_denoiserDisabled && _lowVramForDenoiser) {
        ShowWarning(warning, _warningTexts->gpu);
        decided = true;
      }
    }
    if (!decided && iMode == VisQuality::DynamicMode && IsShadowParameter(name)) {
      ShowWarning(warning, _warningTexts->dynShadow);
      decided = true;
    }
    if (!decided) {
      if (WithoutEffectIn(iEnvironment).count(name.str()) != 0)
        ShowWarning(warning, _warningTexts->noEffect);
      else
        warning->SetVisibleFlag(false);
    }

    // Comes after the rules above so that it overrides them: during capture or replay this
    // parameter is locked and its warning has an empty tooltip.
    if (name == "AllowAreaLightShadows" && IsRecording()) {
      paramUI->SetEnableFlag(false);
      ShowWarning(warning, KORUnicodeString());
    }
    // The shadow parameters always end with a visible warning.
    if (IsShadowParameter(name) && !warning->GetVisibleFlag()) {
      if (iMode == VisQuality::StaticMode)
        ShowWarning(warning, _warningTexts->staticShadow);
      else if (iMode == VisQuality::DynamicMode)
        ShowWarning(warning, _warningTexts->dynShadow);
      else
        warning->SetVisibleFlag(true);
    }
  }
}

void VisQualityParamGroupUI::SetVRMode(bool iOn) {
  if (iOn == _vrMode) return;
  _vrMode = iOn;
  NotifyProperty("VRMode");
  // The immersive flag is announced along with the mode, so that bindings to it are read again
  // when VR is switched, even though the group preset has not changed.
  NotifyProperty("IsImmersivePreset");
}

void VisQualityParamGroupUI::SetGIMode(bool iOn) {
  if (iOn == _giMode) return;
  _giMode = iOn;
  NotifyProperty("GIMode");
}

KORString VisQualityParamGroupUI::GetGroupTitle() const { return (*_groupName + "Title").ToKORString(); }

KORVidWidget* VisQualityParamGroupUI::GetParamUI() const { return _pParamStack; }

// The preset setters act only on a non-zero value. Switching a button off is ignored, because the
// flag is cleared when another preset is chosen or a parameter is edited.
void VisQualityParamGroupUI::SetIsLowPreset(int iOn) {
  if (iOn) SetGroupPresetID(VisQuality::Low, true);
}
// Medium, High and Ultra are refused in GI mode, where the setters for Low, Default and Immersive
// still work.
void VisQualityParamGroupUI::SetIsMediumPreset(int iOn) {
  if (iOn && !_giMode) SetGroupPresetID(VisQuality::Medium, true);
}
void VisQualityParamGroupUI::SetIsHighPreset(int iOn) {
  if (iOn && !_giMode) SetGroupPresetID(VisQuality::High, true);
}
void VisQualityParamGroupUI::SetIsUltraPreset(int iOn) {
  if (iOn && !_giMode) SetGroupPresetID(VisQuality::Ultra, true);
}
void VisQualityParamGroupUI::SetIsDefaultPreset(int iOn) {
  if (iOn) SetGroupPresetID(VisQuality::Default, true);
}
void VisQualityParamGroupUI::SetIsImmersivePreset(int iOn) {
  if (iOn) SetGroupPresetID(VisQuality::Immersive, true);
}

// One event serves the groups of the process, created at the first call. It is distinct from
// VisQualityParamUI::ValueChanged, which the group listens to: that one reports a parameter, this
// one a change of the group's preset.
KORSYPEvent* VisQualityParamGroupUI::ValueChanged() {
  static VisQualityEventSlot slot("ValueChanged", ClassMetaObject());
  return slot.Get();
}
