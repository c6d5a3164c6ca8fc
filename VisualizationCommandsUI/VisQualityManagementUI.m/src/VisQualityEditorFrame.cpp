/*
 * Holds one set of quality values and shows it as a stack of group widgets with their parameter
 * widgets. Edits arrive as events of those widgets, go into _currentData and are followed by a
 * refresh without notifications; the outermost modification then dispatches one PresetModified.
 * UpdateUI compares a snapshot of its inputs with that of the last refresh to choose between a
 * full pass and one over the changed items. GetGroupUI must have built the stack before UpdateUI
 * can refresh anything. In the ray-traced modes the profile kept in the repository also decides
 * which use case button is checked and which preset is loaded.
 */
#include "VisQualityEditorFrame.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "VisQualityEditorItems.h"
#include "VisQualityEventSlot.h"
#include "VisQualityItemUI.h"
#include "VisQualityOverrideNames.h"
#include "VisQualityParamGroupUI.h"
#include "VisQualityParamUI.h"
#include "kor/KORFailureReport.h"
#include "kor/KORGetEnv.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidLayStack.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/KORSupport.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualityParamConditionList.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisQualityEditorFrame, KORVidCtl, "VisualizationCommandsUI")

VisQuality::UseCaseGI VisQualityEditorFrame::_useCaseGIID = VisQuality::UseCaseStandard;

namespace {
// Serves both as the message catalogue of the button tooltips and as the resource name at level 0.
constexpr const char* kCatalog = "VisQualityEditorFrame";
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

VisQualityEditorFrame::VisQualityEditorFrame(VisQuality::RenderMode iMode) : _renderMode(iMode) {
  // Any non-null answer counts, whatever its text, so a value of "0" turns batch mode on as well.
  _giBatchActive = KORGetEnv("GIBATCH_ACTIVATE") != nullptr;
  // The settings page keeps the overridden names under StaticMode, whatever the frame's mode.
  _overrideParamList = VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode);
  if (KORSettingRepository* repository = VisQualityRepository::GetRepository())
    _repositoryCookie =
        AddCallback(repository, KORSettingRepository::Repository_Modified, &VisQualityEditorFrame::OnOverrideModified);
  // This text comes from the parameter widget's catalogue, not the frame's own; GetGroupUI puts it
  // on the Denoiser's warning button.
  _gpuWarningTooltip = KORMsgCatalog::BuildMessage("VisQualityParamUI", "WarningBtnGPU.Tooltip", "");
}

// What the last completed refresh depended on. UpdateUI compares it with a fresh snapshot to pick
// the full or the partial pass, and ShowsCurrentInputs uses it to drop a needless refresh. An
// input that the refresh newly reads must be added here and to both comparisons, or a change of it
// would leave the widgets out of date.
struct VisQualityEditorFrame::ShownInputs {
  std::array<std::uint64_t, 2> revisions;
  VisQuality::RenderMode mode;
  VisQualityData data;
  KORString environment;
  bool outline;
  bool enoughVram;
};

namespace {
// The revisions stand in for the overrides themselves: two equal pairs mean that neither the
// values nor the names changed, without reading or keeping them.
std::array<std::uint64_t, 2> OverrideRevisions() {
  return {VisQualityRepository::GetRevision(VisQualityRepository::Setting::OverrideValues),
          VisQualityRepository::GetRevision(VisQualityRepository::Setting::OverrideNames)};
}

// Asks the GIStatic tools whatever the frame's mode is; when there are none, the answer is false.
bool EnoughVramForDenoiser() {
  const VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  return tools && tools->GetIsEnoughVramForDenoiser();
}
}  // namespace

VisQualityEditorFrame::~VisQualityEditorFrame() {
  if (VisQualityRepository::GetRepository()) RemoveCallback(_repositoryCookie);
  // A stack the template never placed is still held by its creation reference.
  KORVidWidget::ReleaseUnplaced(_pGroupStack);
  _pGroupStack = nullptr;
  _pTools = nullptr;
  _pViewer = nullptr;
  _pStdBtn = _pOptIntBtn = _pOptCaustBtn = nullptr;
}

VisQualityEditorFrame* VisQualityEditorFrame::Build(VisQuality::RenderMode iMode, const char* iStyle,
                                                    const std::function<VisQualityData()>& iValues) {
  auto* frame = new VisQualityEditorFrame(iMode);
  frame->SetCustomStyle("VisQualityEditorFrame.sypstyle", iStyle, "");
  const VisQualityData values = iValues();
  // The constructor already stored this mode, so the mode branch is skipped. The call is still
  // needed to fetch the tools and, in a ray-traced mode, to set the use case buttons.
  frame->SetRenderMode(iMode);
  // Must follow SetRenderMode, which in a ray-traced mode can load the profile's preset into
  // _currentData by way of SetUseCaseGIID. In the opposite order the caller's values would be
  // lost.
  frame->_currentData = values;
  frame->UpdateUI(true, frame->_environmentName);
  return frame;
}

VisQualityEditorFrame* VisQualityEditorFrame::CreatePresetEditorFrame(const VisQualityData& iData,
                                                                      VisQuality::RenderMode iMode) {
  // Capturing by reference holds here because Build calls the function before it returns.
  return Build(iMode, "Default", [&iData] { return iData; });
}

VisQualityEditorFrame* VisQualityEditorFrame::CreateOverrideEditorFrame(VisQuality::RenderMode iMode) {
  return Build(iMode, "OverrideMode", [iMode] { return VisQualityRepository::GetOverrideData(iMode); });
}

const char* VisQualityEditorFrame::GetResourceFilename(int iLevel) const {
  // Level 0 is this class and higher levels belong to the base, counted from its own zero: level 2
  // here asks KORVidCtl for level 1.
  return iLevel > 0 ? KORVidCtl::GetResourceFilename(iLevel - 1) : kCatalog;
}

void VisQualityEditorFrame::TemplateDataUpdated() {
  UpdateFixedPresetButtons();

  KORBaseUnknown* pObj = TryRetrieveSypNamedObject("StandardPresetBtn");
  // A template without the first button is taken as one without use case buttons and ends quietly.
  // Once the first is there, a missing or wrongly typed one is reported.
  if (!pObj) return;
  // These spellings must match the template and the lookups in SetUseCaseGIID. They also form the
  // message keys, as in "StandardPresetBtn.Tooltip".
  for (const char* name : {"StandardPresetBtn", "OptInteriorPresetBtn", "OptCasuticsPresetBtn"}) {
    pObj = TryRetrieveSypNamedObject(name);
    if (!KOR_CHECK(pObj)) return;
    auto* pButton = KORCast<KORVidCtlButton>(pObj);
    if (!KOR_CHECK(pButton)) return;
    const KORUnicodeString tooltip = KORMsgCatalog::BuildMessage(kCatalog, KORUnicodeString(name) + ".Tooltip", "");
    pButton->SetShortHelp(tooltip);
    pButton->SetLongHelp(tooltip);
  }
}

// Refreshes only the preset buttons, whose availability depends on the viewer's quality mode. The
// new environment name reaches the groups' warnings with the next UpdateUI that is given it.
void VisQualityEditorFrame::AssociateViewer(KORVizViewer* ipViewer) {
  if (!KOR_CHECK(ipViewer)) return;
  _pViewer = ipViewer;
  _environmentName = ipViewer->GetInfiniteEnvironmentRootName();
  UpdateFixedPresetButtons();
}

void VisQualityEditorFrame::UpdateFixedPresetButtons() {
  // Asked as SetFixedPreset asks, so that an enabled button always loads its preset.
  VisQualityParamGroupUI::EnableKnownPresetButtons(this, _pTools, QualityModeText());
}

KORUnicodeString VisQualityEditorFrame::QualityModeText() const {
  // Virtual reality renders a preset's VRMode values (SetVRQuality), which the frame's tools,
  // those of the still or moving view, give only when asked in VRMode.
  if (_renderMode == VisQuality::VRMode) return VisQuality::Convert(VisQuality::VRMode);
  return VisQualityServices::GetQualityMode(_pViewer);
}

// ---------------------------------------------------------------------------------------------
// Render mode, values and the group stack

void VisQualityEditorFrame::SetRenderMode(VisQuality::RenderMode iMode) {
  // The other modes keep the tools they have: one frame serves a whole family of modes.
  if (iMode == VisQuality::GIStaticMode || !_pTools)
    _pTools = VisQualityTools::GetTools(VisQualityTools::GetToolType(iMode));
  UpdateFixedPresetButtons();
  // The mode is stored before the refresh and the notification, because UpdateUI, and whoever
  // reads the property when told, must find the new one.
  if (iMode != _renderMode) {
    _renderMode = iMode;
    UpdateUI(false, _environmentName);
    NotifyProperty(VisQuality::IsGIMode(iMode) ? "GIMode" : "VRMode");
  }
  // Runs even when the mode did not change: setting the same ray-traced mode again reloads the
  // profile's preset over the current values if the profile is one of the three use cases.
  if (VisQuality::IsGIMode(_renderMode)) SetUseCaseGIID();
}

void VisQualityEditorFrame::SetGIMode(bool) { _renderMode = VisQuality::GIStaticMode; }

// Unlike SetFixedPreset this opens no modification, so values handed in by the owner are not
// announced back through PresetModified.
void VisQualityEditorFrame::SetPresetData(const VisQualityData& iData) {
  _currentData = iData;
  UpdateUI(true, _environmentName);
}

// Decides by name which entries of the mode's parameter list get no widget, for groups and
// parameters alike. GetGroupUI asks only while it builds the stack, so a different answer later
// would not change the widgets already made.
bool VisQualityEditorFrame::IsHidden(const KORUnicodeString& iName) const {
  if (iName == "MaxRenderTime") return true;
  if (iName == "GaussFiltering" || iName == "GaussWeight" || iName == "EnableSampleLuminance") return false;
  if (iName == "GaussSize" || iName == "RefractiveShadows") return true;
  // Batch rendering samples and downsamples on its own.
  return _giBatchActive && (iName == "SamplesPerPixel" || iName == "SamplesPerFrame" || iName == "GIDownsamplingGr" ||
                            iName == "GIDownsamplingFactor");
}

// Builds the stack on the first call and returns the same one afterwards, even if the mode has
// changed since. The parameter list is flat: a group entry opens a group and the parameters after
// it go there. With G1, p1, G2, p2 and G2 hidden, p2 lands in G1. Conditions are wired in a second
// pass, since one may name a parameter that comes later in the list.
KORVidWidget* VisQualityEditorFrame::GetGroupUI() {
  if (_pGroupStack) return _pGroupStack;
  _pGroupStack = new KORVidLayStack(nullptr, "GroupUIStack");
  _pGroupStack->SetOrientation(0);
  _pGroupStack->SetAppendPolicy(1);
  _pGroupStack->SetLayoutWhenUnvisibleFlag(false);
  const KORVidLayStackConstraints constraints(1);

  std::map<KORUnicodeString, VisQualityItemUI*> items;
  VisQualityParamGroupUI* group = nullptr;
  const KORListValKORUnicodeString parameters = VisQualitySettings::GetParamList(_renderMode);
  // The list's size is an upper bound for the items, as an entry gives at most one group or one
  // parameter.
  _items = std::make_unique<VisQualityEditorItems<VisQualityParamGroupUI, VisQualityParamUI>>(
      static_cast<std::size_t>(parameters.Size()));
  for (const KORUnicodeString& name : parameters.Values()) {
    if (VisQualitySettings::GetParamType(name, _renderMode) == VisQuality::Group) {
      // A hidden group sends its parameters into the previous one.
      if (IsHidden(name)) continue;
      group = VisQualityParamGroupUI::Create(name, _renderMode, GetTemplateName());
      _pGroupStack->Append(group, constraints);
      _items->AddGroup(group);
      KORSYPBindHandler(group, VisQualityParamGroupUI::ValueChanged(), this, &VisQualityEditorFrame::GroupValueChanged);
      continue;
    }
    // A parameter that comes before the first visible group has no widget to live in and is left
    // out.
    if (!group || IsHidden(name)) continue;
    VisQualityParamUI* paramUI = group->CreateParamUI(name, _renderMode);
    if (paramUI) {
      _items->AddParam(group, paramUI);
      KORSYPBindHandler(paramUI, VisQualityParamUI::ValueChanged(), this, &VisQualityEditorFrame::ParamValueChanged);
      KORSYPBindHandler(paramUI, VisQualityParamUI::OverrideSet(), this, &VisQualityEditorFrame::ParamOverrideSet);
      KORSYPBindHandler(paramUI, VisQualityParamUI::OverrideRemoved(), this,
                        &VisQualityEditorFrame::ParamOverrideRemoved);
      // Both extras are optional: a widget whose template lacks the named object, or has another
      // type under that name, is kept without them.
      if (name == "MaxSampleLuminance") {
        if (auto* label = KORCast<KORVidGPLabel>(paramUI->TryRetrieveSypNamedObject("UILabel")))
          label->SetText(_luminanceLabelText);
      } else if (name == "Denoiser") {
        if (auto* warning = KORCast<KORVidCtlButton>(paramUI->TryRetrieveSypNamedObject("WarningBtn"))) {
          warning->SetShortHelp(_gpuWarningTooltip);
          warning->SetVisibleFlag(true);
        }
      }
    }
    // A parameter whose widget could not be made is entered as null, and the second pass skips it
    // both as a target and as a source. Groups are not entered, so a condition naming one finds no
    // source.
    items[name] = paramUI;
  }
  _items->Seal();

  // Asked for directly instead of using _pTools, which SetRenderMode sets: Build applies the style
  // before it calls SetRenderMode, so the stack may be wanted earlier.
  const VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GetToolType(_renderMode));
  if (tools) {
    for (const auto& [name, item] : items) {
      const VisQualityParamConditionList* conditions = item ? tools->GetParamConditions(name) : nullptr;
      if (!conditions) continue;
      item->ClearConditions();
      for (const VisQualityParamConditionList::ConditionList& condition : *conditions) {
        // Only sources with a widget become requirements. A condition on A and B where B is hidden
        // is added with A's requirement alone.
        std::vector<VisQualityItemUI::Requirement> requirements;
        for (const auto& [sourceName, value] : condition.pairs) {
          // Inserting keeps the walk valid; a name without an item stays null.
          VisQualityItemUI* source = items[sourceName];
          if (!source) continue;
          // Registered in both directions: the source knows whom to re-evaluate when it changes,
          // and the item knows which values to compare.
          source->AddDependent(item);
          requirements.emplace_back(source, value);
        }
        const uint32_t effect = condition.effect;
        item->AddCondition(requirements, effect);
      }
      item->UpdateConditions();
    }
  }
  return _pGroupStack;
}

// Brings the widgets in line with _currentData. If only B differs from the last refresh and the
// context is the same, just B, the items whose conditions read it and the groups concerned are
// touched; otherwise the whole stack is walked. Without a stack only the environment name is
// stored.
void VisQualityEditorFrame::UpdateUI(bool iOutlineCheck, KORString iEnvironment) {
  // The owner passes the viewer's new environment when the background changes; the frame's own
  // refreshes pass the one stored, so the warnings keep following it.
  _environmentName = std::move(iEnvironment);
  if (!KOR_CHECK(_pGroupStack)) return;
  const bool outline =
      iOutlineCheck && _pViewer && (_pViewer->GetSupport()->GetViewMode() & KORSupport::OutlineViewMode) != 0;
  // Taken before any widget is touched, so that an input changing during the refresh shows up as a
  // difference next time.
  auto shown = std::make_unique<ShownInputs>(
      ShownInputs{OverrideRevisions(), _renderMode, _currentData, _environmentName, outline, EnoughVramForDenoiser()});
  // Only what the values changed needs a refresh when nothing else the refresh reads changed.
  const ShownInputs* previous = _shownInputs.get();
  // An empty value set on either side forces the full pass, since there is nothing to compare
  // entry by entry and the parameters' states still need refreshing.
  const bool sameContext = previous && previous->revisions == shown->revisions && previous->mode == shown->mode &&
                           previous->environment == shown->environment && previous->outline == shown->outline &&
                           previous->enoughVram == shown->enoughVram && !previous->data.IsEmpty() &&
                           !_currentData.IsEmpty();
  if (sameContext) {
    UpdateChangedItems(previous->data);
  } else {
    auto itr = KORRef<KORVidLayIterator>::Adopt(new KORVidLayIterator(_pGroupStack));
    if (!KOR_CHECK(itr)) return;
    // Read once for all the groups: a refresh without notifications writes no override.
    const VisQualityOverrides overrides(_renderMode);
    while (KORVidWidget* child = itr->Next()) {
      auto* pGroupUI = KORCast<VisQualityParamGroupUI>(child);
      if (!pGroupUI) continue;
      pGroupUI->UpdateWarningButtons(_environmentName, outline, _renderMode);
      pGroupUI->SetVRMode(_renderMode == VisQuality::VRMode);
      // Refreshes the parameters' states even before the owner gave the frame any values.
      pGroupUI->UpdateParamValues(_renderMode, _currentData, false, overrides);
      ShowGroupPreset(pGroupUI);
    }
  }
  // Stored last: the early return above leaves the previous snapshot, and UpdateChangedItems still
  // reads the old values through a reference into it.
  _shownInputs = std::move(shown);
}

// The warnings and the group states follow the context alone, and a parameter whose value and
// sources kept theirs shows what it showed.
void VisQualityEditorFrame::UpdateChangedItems(const VisQualityData& iShown) {
  const auto concerned = _items->ConcernedBy(iShown, _currentData);
  const VisQualityOverrides overrides(_renderMode);
  // Values go in before the conditions are evaluated. The other way round, dependents would be
  // judged by what their sources held before.
  for (const auto& [group, paramUI] : concerned.params)
    VisQualityParamGroupUI::UpdateParamValue(paramUI, _renderMode, _currentData, false, overrides);
  // Only their conditions read the changed values, as when a source's own edit tells them.
  for (VisQualityItemUI* dependent : concerned.dependents) dependent->UpdateConditions();
  for (VisQualityParamGroupUI* group : concerned.groups) ShowGroupPreset(group);
}

void VisQualityEditorFrame::ShowGroupPreset(VisQualityParamGroupUI* pGroupUI) {
  // An empty value set has no group entry to show, which is not a set that lacks one.
  if (_currentData.IsEmpty()) return;
  KORUnicodeString val;
  KOR_CHECK(0 == _currentData.GetValue(pGroupUI->GetGroupName(), val));
  // No notification here: with one, GroupValueChanged would take the refresh for a user's choice
  // and load the group's preset.
  pGroupUI->SetGroupPresetID(VisQuality::Convert(val), false);
}

void VisQualityEditorFrame::OnOverrideModified(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  // The repository reports modifications that may not concern this frame, so the inputs are
  // compared first and a refresh that would show the same is skipped.
  if (!ShowsCurrentInputs()) UpdateUI(false, _environmentName);
}

// This refresh checks no outline: after one that did, it changes the outline warning.
bool VisQualityEditorFrame::ShowsCurrentInputs() const {
  if (!_shownInputs) return false;
  const ShownInputs& shown = *_shownInputs;
  return !shown.outline && shown.revisions == OverrideRevisions() && shown.mode == _renderMode &&
         shown.data == _currentData && shown.environment == _environmentName &&
         shown.enoughVram == EnoughVramForDenoiser();
}

// ---------------------------------------------------------------------------------------------
// Modifications

void VisQualityEditorFrame::StartPresetModification() { ++_modificationDepth; }

// Pairs with StartPresetModification, and pairs may nest. With two open, the inner call only takes
// the depth from 2 to 1; the outer one finds 1, dispatches the event and ends at 0.
void VisQualityEditorFrame::EndPresetModification() {
  if (_modificationDepth == 1) {
    const auto pPresetChanges = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(PresetModified()));
    KOR_CHECK(Dispatch(pPresetChanges));
  }
  // Lowered after the dispatch, so a modification that a listener starts from within the event
  // runs at depth 2 and raises no second event.
  --_modificationDepth;
}

// Replaces the whole value set, not one group, and announces it as a single modification. The
// widgets are refreshed without notifications, so ParamValueChanged does not run and turn the
// profile into Custom.
void VisQualityEditorFrame::SetFixedPreset(VisQuality::PresetID iPresetID) {
  if (!KOR_CHECK(_pTools)) return;
  VisQualityData oData;
  // As for a group's preset, one the tools cannot give leaves the values as they are.
  if (_pTools->GetPresetData(iPresetID, oData, QualityModeText()) != 0)
    return KOR_REPORT("0 == _pTools->GetPresetData(iPresetID, oData, VisQualityServices::GetQualityMode(_pViewer))");
  StartPresetModification();
  _currentData = oData;
  UpdateUI(true, _environmentName);
  EndPresetModification();
}

void VisQualityEditorFrame::FixedPresetClicked(VisQuality::PresetID iPresetID) {
  // The rasterizer presets mean nothing to the ray-traced modes.
  if (VisQuality::IsGIMode(_renderMode)) return;
  SetFixedPreset(iPresetID);
}

void VisQualityEditorFrame::LowBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) { FixedPresetClicked(VisQuality::Low); }
void VisQualityEditorFrame::MediumBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  FixedPresetClicked(VisQuality::Medium);
}
void VisQualityEditorFrame::HighBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) { FixedPresetClicked(VisQuality::High); }
void VisQualityEditorFrame::UltraBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  FixedPresetClicked(VisQuality::Ultra);
}
// Goes straight to SetFixedPreset, so unlike Low, Medium, High and Ultra this button also acts in
// the ray-traced modes. The same holds for Immersive.
void VisQualityEditorFrame::DefaultBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  SetFixedPreset(VisQuality::Default);
}
void VisQualityEditorFrame::ImmersiveBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  SetFixedPreset(VisQuality::Immersive);
}
void VisQualityEditorFrame::ResetBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {}

void VisQualityEditorFrame::UseCaseClicked(VisQuality::PresetID iPresetID) {
  // The profile must be written first, because SetUseCaseGIID takes no argument and reads the
  // choice back from the repository.
  VisQualityRepository::SetCustomProfilePresetID(_renderMode, iPresetID);
  SetUseCaseGIID();
}

void VisQualityEditorFrame::StdBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) { UseCaseClicked(VisQuality::Standard); }
void VisQualityEditorFrame::OptIntBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  UseCaseClicked(VisQuality::OptInterior);
}
void VisQualityEditorFrame::OptCaustBtnClicked(KORBaseUnknown*, KORSYPEventArgs*) {
  UseCaseClicked(VisQuality::OptCaustics);
}

// Shows the mode's stored profile on the three buttons and loads its preset. For OptInterior the
// states become off, on, off, and that preset replaces the current values. If a button cannot be
// found the method returns early, before the preset is loaded.
void VisQualityEditorFrame::SetUseCaseGIID() {
  const VisQuality::PresetID profile = VisQualityRepository::GetCustomProfilePresetID(_renderMode);
  // Tested together because an earlier lookup may have stopped part way; the next call then starts
  // again from the first button.
  if (!_pStdBtn || !_pOptIntBtn || !_pOptCaustBtn) {
    const auto find = [this](const char* iName) {
      auto* button = KORCast<KORVidCtlButton>(TryRetrieveSypNamedObject(iName));
      if (button) {
        button->SetCheckMode(KORVidCtlButton::ToggleMode);
        button->SetCheckState(false);
      }
      return button;
    };
    _pStdBtn = find("StandardPresetBtn");
    if (!KOR_CHECK(_pStdBtn)) return;
    _pOptIntBtn = find("OptInteriorPresetBtn");
    if (!KOR_CHECK(_pOptIntBtn)) return;
    _pOptCaustBtn = find("OptCasuticsPresetBtn");
    if (!KOR_CHECK(_pOptCaustBtn)) return;
  }
  const bool known =
      profile == VisQuality::Standard || profile == VisQuality::OptInterior || profile == VisQuality::OptCaustics;
  _pStdBtn->SetCheckState(profile == VisQuality::Standard);
  _pOptIntBtn->SetCheckState(profile == VisQuality::OptInterior);
  _pOptCaustBtn->SetCheckState(profile == VisQuality::OptCaustics);
  // Custom, like any profile outside the three, leaves the buttons unchecked and the values alone.
  // ParamValueChanged depends on this to keep a hand edit.
  if (known) SetFixedPreset(profile);
}

// ---------------------------------------------------------------------------------------------
// Changes from the groups and parameters

void VisQualityEditorFrame::GroupValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  auto* pCtl = KORCast<VisQualityParamGroupUI>(iSender);
  if (!KOR_CHECK(pCtl)) return;
  // The event carries no data, so the preset and the group's name are read from the sender.
  const VisQuality::PresetID groupID = pCtl->GetGroupPresetID();
  const KORUnicodeString grName = pCtl->GetGroupName();
  // A value of the group was edited by hand; the parameter's own change raises the event.
  if (groupID == VisQuality::Invalid) {
    KOR_CHECK(0 == _currentData.SetValue(grName, VisQuality::Convert(groupID)));
    return;
  }
  if (!KOR_CHECK(_pTools)) return;
  VisQualityData oData;
  if (_pTools->GetPresetData(groupID, oData, QualityModeText()) != 0)
    return KOR_REPORT("0 == _pTools->GetPresetData(groupID, oData, VisQualityServices::GetQualityMode(_pViewer))");
  StartPresetModification();
  // The preset covers the whole value set, but only this group's widgets take their values from
  // it. With notifications on, changed parameters report themselves and ParamValueChanged writes
  // them into _currentData; the modification opened above folds their announcements into one.
  pCtl->UpdateParamValues(_renderMode, oData, true);
  // Set again because those nested changes refresh the frame while _currentData still has the
  // group's old entry, which can put the old preset back on the widget.
  pCtl->SetGroupPresetID(groupID, false);
  KOR_CHECK(0 == _currentData.SetValue(grName, VisQuality::Convert(groupID)));
  EndPresetModification();
}

void VisQualityEditorFrame::ParamValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  auto* pCtl = KORCast<VisQualityParamUI>(iSender);
  if (!KOR_CHECK(pCtl)) return;
  StartPresetModification();
  _currentData.SetValue(pCtl->GetParamName(), pCtl->GetValue());
  if (VisQuality::IsGIMode(_renderMode)) {
    // A hand edit leaves the use case: the mode's custom profile becomes the custom values.
    VisQualityRepository::SetCustomProfilePresetID(_renderMode, VisQuality::Custom);
    // The profile is Custom by now, so this call only unchecks the use case buttons and loads
    // nothing over the edit.
    SetUseCaseGIID();
  }
  // The last snapshot still holds the value from before the edit, so the comparison finds this
  // parameter and the refresh reaches the items that depend on it.
  UpdateUI(false, _environmentName);
  EndPresetModification();
}

// The name joins _overrideParamList, which the constructor filled from the StaticMode list, even
// when the frame edits another mode.
void VisQualityEditorFrame::ParamOverrideSet(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  VisQualityOverrideNames::Add<VisQualityParamUI>(_overrideParamList, iSender);
}

void VisQualityEditorFrame::ParamOverrideRemoved(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  VisQualityOverrideNames::Remove<VisQualityParamUI>(_overrideParamList, iSender);
}

// The slot is static, so frames share one event object: the one listeners bind to is the one
// EndPresetModification dispatches.
KORSYPEvent* VisQualityEditorFrame::PresetModified() {
  static VisQualityEventSlot slot("PresetModified", ClassMetaObject());
  return slot.Get();
}
