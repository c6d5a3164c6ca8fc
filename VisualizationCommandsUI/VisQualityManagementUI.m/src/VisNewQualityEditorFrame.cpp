/*
 * Edits rendering quality presets in two sets of values, a static column and a dynamic one, shown
 * by a stack of group and parameter items that is built on first request. An edit in an item marks
 * its column's preset as Custom and writes the value into the column; a choice in a preset combo
 * loads a whole column instead. Both run inside a modification, which may nest: refreshes asked
 * for meanwhile are only noted, and the outermost end carries them out and sends PresetModified
 * once. Saving and deleting go through a dialog, then the repository, the tools and the preset
 * lists, in that order. Announcements from the repository and the lists bring in changes made
 * elsewhere.
 */
#include "VisNewQualityEditorFrame.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "VisNewQualityParamGroupUI.h"
#include "VisNewQualityParamUI.h"
#include "VisQualityEditorHelpers.h"
#include "VisQualityEditorItems.h"
#include "VisQualityEventSlot.h"
#include "VisQualityManagementUIModule.h"
#include "VisQualityOverrideNames.h"
#include "VisVQMPresetLists.h"
#include "VisVQMResources.h"
#include "kor/KORColor.h"
#include "kor/KORDepthGuard.h"
#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRef.h"
#include "kor/KORSYPBindHandler.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidGPLabel.h"
#include "kor/KORVidLayGrid.h"
#include "kor/KORVidLayStack.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualityParamConditionList.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityRepositoryTransaction.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisNewQualityEditorFrame, KORVidCtl, "VisualizationCommandsUI")

namespace {
using VisQualityEditorHelpers::ForEachChild;

// The save and delete dialogs' words, in the locale's language; the English ones by default.
std::string DialogText(const char* iKey, const char* iEnglish) {
  return KORMsgCatalog::BuildMessage("VisNewQualityEditorFrame", iKey, iEnglish).str();
}
KORUnicodeString StaticLine() { return DialogText("PresetToSave.Static", "Static"); }
KORUnicodeString DynamicLine() { return DialogText("PresetToSave.Dynamic", "Dynamic"); }

// Decides which column a mode belongs to. VRMode is not dynamic, so its values live in
// _currentData like the static ones.
bool IsDynamicMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::DynamicMode || iMode == VisQuality::GIDynamicMode;
}

// Can give null for a mode without tools, which is why the callers test the result.
VisQualityTools* ToolsOf(VisQuality::RenderMode iMode) {
  return VisQualityTools::GetTools(VisQualityTools::GetToolType(iMode));
}

// Searches upwards and returns the lowest inactive slot: with slots 1, 2 and 4 active it gives
// VQMPreset3. Invalid means that all the slots from VQMPreset1 to VQMPreset10 are active.
VisQuality::PresetID FirstFreeSlot(VisQuality::RenderMode iMode) {
  for (int id = VisQuality::VQMPreset1; id <= VisQuality::VQMPreset10; ++id)
    if (!VisQualityRepository::GetIsVQMPresetActive(static_cast<VisQuality::PresetID>(id), iMode))
      return static_cast<VisQuality::PresetID>(id);
  return VisQuality::Invalid;
}

// One transaction, the choice of the slot included: the slot is free in the file once this
// process holds its write lock, so no other process takes it too, and a kill leaves either the
// whole preset or nothing. Invalid, after one report, when nothing was stored.
VisQuality::PresetID StoreSavedPreset(VisQuality::RenderMode iMode, const KORUnicodeString& iName,
                                      const VisQualityData& iValues) {
  VisQualityRepositoryTransaction transaction(VisQualityRepositoryTransaction::KeptPreset);
  // Every slot taken: nothing stored is replaced.
  const VisQuality::PresetID freeSlot = FirstFreeSlot(iMode);
  if (!KOR_CHECK(freeSlot != VisQuality::Invalid)) return VisQuality::Invalid;
  // The chain stops at the first write that fails, and Commit is then not reached, so a slot
  // marked active without its name or values is not kept.
  const bool stored = VisQualityRepository::SetIsVQMPresetActive(freeSlot, true, iMode) &&
                      VisQualityRepository::SetVQMPresetName(freeSlot, iName, iMode) &&
                      VisQualityRepository::SetCustomPresetData(iMode, iValues, freeSlot);
  if (stored && transaction.Commit()) return freeSlot;
  KOR_REPORT(("nothing was saved: preset \"" + iName.str() + "\" did not reach the quality repository (" +
              transaction.GetProblem() + ")")
                 .c_str());
  return VisQuality::Invalid;
}

void AddLine(KORVidCtlSimpleCombo* iCombo, const KORUnicodeString& iText) {
  iCombo->SetLine(iText, KORString(), -1, false, "", "", "");
}

// The content grid of a dialog.
KORVidLayGrid* CreateDialogGrid(KORVidFraDialog* iDialog) {
  auto* grid = new KORVidLayGrid(nullptr, "WidgetLaygrid");
  grid->SetVisibleFlag(true);
  grid->SetCellSpacing(5);
  iDialog->SetApplicativeWidget(grid);
  return grid;
}

KORVidCtlSimpleCombo* CreateDialogCombo(KORVidLayGrid* iGrid, const char* iName, int iColumn, int iWidth) {
  auto* combo = new KORVidCtlSimpleCombo(nullptr, iName, false);
  iGrid->Add(combo, KORVidLayGridConstraints(iColumn, 0, 1, 1, false, true, false, false));
  combo->SetMinimumSize(iWidth, 20);
  return combo;
}
}  // namespace

// What the last static refresh was based on. ShowsCurrentInputs compares it with the present state
// to tell whether a repository announcement changes anything this frame shows. A new input of the
// display has to be added here, in ReadRefreshInputs and in that comparison.
struct VisNewQualityEditorFrame::RefreshInputs {
  std::array<std::uint64_t, 4> revisions{};
  VisQuality::RenderMode mode = VisQuality::NoMode;
  VisQualityData data;
  // In the order static, dynamic, VR, GI; ReadRefreshInputs and ShowsCurrentInputs must keep the
  // same order, because the arrays are compared position by position.
  std::array<VisQuality::PresetID, 4> presets{};
  VisNewQualityParamGroupUI::WarningInputs warnings;
};

namespace {
// The revision numbers stand in for the settings themselves: a difference in one of the four tells
// that the setting was written since. Two results are compared element by element, so the order
// matters.
std::array<std::uint64_t, 4> ShownRevisions() {
  using Setting = VisQualityRepository::Setting;
  return {VisQualityRepository::GetRevision(Setting::Linked), VisQualityRepository::GetRevision(Setting::VQMActive),
          VisQualityRepository::GetRevision(Setting::OverrideValues),
          VisQualityRepository::GetRevision(Setting::OverrideNames)};
}
}  // namespace

// What one column showed after its last completed refresh. The next refresh of that column uses it
// to choose between updating all the groups and updating just the items whose values differ.
struct VisNewQualityEditorFrame::ShownColumn {
  std::array<std::uint64_t, 4> revisions{};
  VisQuality::RenderMode mode = VisQuality::NoMode;
  bool linked = false;
  VisNewQualityParamGroupUI::WarningInputs warnings;
  VisQualityData data;
  // Leaves the values themselves out of the comparison, since their differences are what the
  // partial refresh handles. An empty set on either side gives false and so forces a full refresh,
  // as there is nothing to compare item by item.
  bool SameContext(const ShownColumn& iOther) const {
    return revisions == iOther.revisions && mode == iOther.mode && linked == iOther.linked &&
           warnings == iOther.warnings && !data.IsEmpty() && !iOther.data.IsEmpty();
  }
};

// ---------------------------------------------------------------------------------------------
// Construction

VisNewQualityEditorFrame::VisNewQualityEditorFrame(VisQuality::RenderMode iMode) : _renderMode(iMode) {
  _overrideParamList = VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode);
  // Without a repository no callback is set, and the frame then learns of no change made to the
  // settings elsewhere.
  if (KORSettingRepository* repository = VisQualityRepository::GetRepository())
    _repositoryCookie = AddCallback(repository, KORSettingRepository::Repository_Modified,
                                    &VisNewQualityEditorFrame::OnOverrideModified);
  _presetListsCookie = AddCallback(VisVQMPresetLists::Get(), VisVQMPresetLists::LISTS_MODIFIED,
                                   &VisNewQualityEditorFrame::OnPresetListsModified);
}

// The callbacks are removed first, so that no announcement reaches a frame whose members are
// already being cleared.
VisNewQualityEditorFrame::~VisNewQualityEditorFrame() {
  if (VisQualityRepository::GetRepository()) RemoveCallback(_repositoryCookie);
  RemoveCallback(_presetListsCookie);
  _pTools = nullptr;
  // Once placed by the template the stack belongs to the widget tree; one never placed is
  // still the frame's to release.
  KORVidWidget::ReleaseUnplaced(_pGroupStack);
  _pGroupStack = nullptr;
  _pViewer = nullptr;
  Clean();
}

// The dialogs are detached and queued before the frame itself is, since they were created as its
// children.
void VisNewQualityEditorFrame::RequestDelayedDestruction() {
  Clean();
  KORVidCtl::RequestDelayedDestruction();
}

// Level 0 or below names this class, and a higher level is handed to the base class one lower:
// level 1 here is level 0 there.
const char* VisNewQualityEditorFrame::GetResourceFilename(int iLevel) const {
  return iLevel <= 0 ? "VisNewQualityEditorFrame" : KORVidCtl::GetResourceFilename(iLevel - 1);
}

// A null viewer is refused and the one set before stays in use.
void VisNewQualityEditorFrame::AssociateViewer(KORVizViewer* ipViewer) {
  if (!KOR_CHECK(ipViewer)) return;
  _pViewer = ipViewer;
}

VisQualityData VisNewQualityEditorFrame::GetPresetData(VisQuality::RenderMode iMode) const {
  return IsDynamicMode(iMode) ? _currentDynData : _currentData;
}

// Replaces one whole column and refreshes it at once, or at the end of the modification if one is
// open. It opens none itself, so on its own it sends no PresetModified.
void VisNewQualityEditorFrame::SetPresetData(const VisQualityData& iData, VisQuality::RenderMode iMode) {
  const bool dynamic = IsDynamicMode(iMode);
  (dynamic ? _currentDynData : _currentData) = iData;
  UpdateUI(dynamic);
}

bool VisNewQualityEditorFrame::GetGIMode() const {
  return _renderMode == VisQuality::GIStaticMode || _renderMode == VisQuality::GIDynamicMode;
}

bool VisNewQualityEditorFrame::GetGeneralMode() const {
  return _renderMode == VisQuality::StaticMode || _renderMode == VisQuality::DynamicMode;
}

// Gives 1 for virtual reality, 2 for either GI mode and 0 for the remaining modes.
int VisNewQualityEditorFrame::GetCustomMode() const { return GetVRMode() ? 1 : GetGIMode() ? 2 : 0; }

// The argument has no effect: either value puts the frame in GIStaticMode.
void VisNewQualityEditorFrame::SetGIMode(bool /*iIgnored*/) { _renderMode = VisQuality::GIStaticMode; }

// These parameters get no item, so a display condition that names one of them as its source loses
// that requirement when the stack is built.
bool VisNewQualityEditorFrame::IsHidden(const KORUnicodeString& iName) {
  return iName == "MaxRenderTime" || iName == "GaussSize" || iName == "RefractiveShadows";
}

void VisNewQualityEditorFrame::TemplateDataUpdated() {
  InitComboList("GroupEnumValue");
  InitComboList("DynGroupEnumValue");
  InitComboList("VRGroupEnumValue");
  InitComboList("GIGroupEnumValue");
}

// ---------------------------------------------------------------------------------------------
// The stack of groups

KORVidWidget* VisNewQualityEditorFrame::GetGroupUI() {
  // Built once, from the render mode held at the first call. A later SetRenderMode does not
  // rebuild it, so the mode has to be right before the stack is first asked for.
  if (!_pGroupStack) BuildGroupStack();
  return _pGroupStack;
}

// Works in three passes: it creates the items in list order, then merges and expands groups, then
// links the display conditions. The conditions come last because an item may depend on one that
// stands further down the list.
void VisNewQualityEditorFrame::BuildGroupStack() {
  using Self = VisNewQualityEditorFrame;
  _pGroupStack = new KORVidLayStack(nullptr, "GroupUIStack");
  _pGroupStack->SetOrientation(0);
  _pGroupStack->SetAppendPolicy(1);
  _pGroupStack->SetLayoutWhenUnvisibleFlag(false);
  const KORVidLayStackConstraints constraints(1);

  // Finds the source items of the conditions by name. An entry is null when CreateParamUI made
  // nothing for the name, and the passes below skip such entries.
  std::map<KORUnicodeString, VisQualityItemUI*> items;
  std::vector<VisNewQualityParamGroupUI*> toExpand;
  // Each group with its parameters in list order, kept to find the groups that hold a single one.
  std::vector<std::pair<VisNewQualityParamGroupUI*, std::vector<VisNewQualityParamUI*>>> groups;
  const KORUnicodeString templateName = GetTemplateName();
  const KORListValKORUnicodeString names = VisQualitySettings::GetParamList(_renderMode);
  _items = std::make_unique<VisQualityEditorItems<VisNewQualityParamGroupUI, VisNewQualityParamUI>>(
      static_cast<std::size_t>(names.Size()));
  for (const KORUnicodeString& name : names.Values()) {
    if (IsHidden(name)) continue;
    // The list is flat: a Group entry opens a group, and the names after it belong to that group
    // until the next Group entry. For the list G1, a, b, G2, c, the group G1 receives a and b, and
    // G2 receives c.
    if (VisQualitySettings::GetParamType(name, _renderMode) == VisQuality::Group) {
      auto* group = VisNewQualityParamGroupUI::Create(name, _renderMode, templateName);
      _pGroupStack->Append(group, constraints);
      KORSYPBindHandler(group, VisNewQualityParamGroupUI::ValueChanged(), this, &Self::GroupValueChanged);
      KORSYPBindHandler(group, VisNewQualityParamGroupUI::DynValueChanged(), this, &Self::GroupValueChanged);
      items[name] = group;
      _items->AddGroup(group);
      // Only noted here; the expansion waits until the group has its parameters and the merging is
      // done.
      if (VisQualitySettings::IsGroupExpanded(name, _renderMode)) toExpand.push_back(group);
      groups.emplace_back(group, std::vector<VisNewQualityParamUI*>());
      continue;
    }
    // Parameters before the first group are not shown.
    if (groups.empty()) continue;
    VisNewQualityParamUI* paramUI = groups.back().first->CreateParamUI(name, _renderMode);
    if (paramUI) {
      _items->AddParam(groups.back().first, paramUI);
      KORSYPBindHandler(paramUI, VisNewQualityParamUI::ValueChanged(), this, &Self::ParamValueChanged);
      KORSYPBindHandler(paramUI, VisNewQualityParamUI::DynValueChanged(), this, &Self::ParamValueChanged);
      KORSYPBindHandler(paramUI, VisNewQualityParamUI::OverrideSet(), this, &Self::ParamOverrideSet);
      KORSYPBindHandler(paramUI, VisNewQualityParamUI::OverrideRemoved(), this, &Self::ParamOverrideRemoved);
      if (name == "Denoiser")
        if (auto* button = KORCast<KORVidCtlButton>(paramUI->TryRetrieveSypNamedObject("WarningBtn"))) {
          button->SetShortHelp(VisQualityManagementUIModule::Texts().warningBtnGPU);
          button->SetVisibleFlag(true);
        }
    }
    items[name] = paramUI;
    // A null item is added too, so it counts in the size that decides on merging: a group with one
    // real and one null parameter has size 2 and is not merged.
    groups.back().second.push_back(paramUI);
  }

  for (auto& [group, params] : groups) {
    // A group with exactly one parameter is shown merged with it; groups with none or with several
    // stay as they are.
    if (params.size() != 1) continue;
    group->SetMerged();
    if (params.front()) params.front()->SetGoupMerge();
  }
  for (VisNewQualityParamGroupUI* group : toExpand) group->SetGroupExpand(1);
  // Comes after the last AddGroup and AddParam, once the set of items is complete.
  _items->Seal();

  const VisQualityTools* tools = ToolsOf(_renderMode);
  if (!tools) return;
  for (const auto& [name, item] : items) {
    if (!item) continue;
    const VisQualityParamConditionList* conditions = tools->GetParamConditions(name);
    if (!conditions) continue;
    // The item's conditions are rebuilt from the tools' list, so whatever it held before is
    // dropped first.
    item->ClearConditions();
    for (const VisQualityParamConditionList::ConditionList& condition : *conditions) {
      std::vector<VisQualityItemUI::Requirement> requirements;
      for (const auto& [sourceName, expected] : condition.pairs) {
        const auto found = items.find(sourceName);
        // A source that has no item, because it is hidden, was listed before the first group or
        // could not be created, cannot be watched. Its pair is left out and the condition keeps
        // the others.
        if (found == items.end() || !found->second) continue;
        VisQualityItemUI* source = found->second;
        // The link runs from source to dependent, so that a change of the source can make the
        // dependent check its conditions again.
        source->AddDependent(item);
        requirements.emplace_back(source, expected);
      }
      item->AddCondition(requirements, condition.effect);
    }
    // First evaluation, needed because no source has been edited yet that would trigger it.
    item->UpdateConditions();
  }
}

// ---------------------------------------------------------------------------------------------
// Modifications and refreshes

void VisNewQualityEditorFrame::EndPresetModification() {
  // Only the outermost end goes on. When a group loads a preset, GroupValueChanged brings the
  // depth to 1 and each parameter that changes takes it to 2 and back to 1, so a load of many
  // values still ends in one refresh per column and one event. Every start therefore needs its end
  // on every path.
  if (--_modificationDepth != 0) return;
  // The depth is 0 by now, so UpdateUI really refreshes instead of noting the request again. The
  // flag is cleared before the call, which lets a request made during the refresh count as a new
  // one.
  if (std::exchange(_pendingStaticUpdate, false)) UpdateUI(false);
  if (std::exchange(_pendingDynUpdate, false)) UpdateUI(true);
  // Adopt takes over the reference that new created, so the arguments are released with this
  // variable.
  const auto pPresetChanges = KORRef<KORSYPEventArgs>::Adopt(new KORSYPEventArgs(PresetModified()));
  KOR_CHECK(Dispatch(pPresetChanges));
  // Reset after the dispatch, so that receivers of PresetModified can still ask which column or
  // link was modified.
  _staticValueModified = _dynamicValueModified = _presetLinkModified = false;
  // Also reset this late because the refreshes above read both flags to decide whether the group
  // combos must be refilled.
  _savePreset = _deletePreset = false;
}

// Refreshes one column, or notes the request while a modification is open. The mode to read with
// is worked out first: a GIStaticMode frame refreshes its dynamic column as GIDynamicMode, while a
// VRMode frame has no dynamic column to refresh and returns.
void VisNewQualityEditorFrame::UpdateUI(bool iDynamic) {
  VisQuality::RenderMode refreshMode = _renderMode;
  if (iDynamic) {
    if (GetGeneralMode())
      refreshMode = VisQuality::DynamicMode;
    else if (GetGIMode())
      refreshMode = VisQuality::GIDynamicMode;
    else
      return;
  }
  // Several requests for a column leave one flag set, so however many edits a modification makes,
  // its outermost end refreshes that column once.
  if (_modificationDepth > 0) {
    (iDynamic ? _pendingDynUpdate : _pendingStaticUpdate) = true;
    return;
  }
  // A refresh needs the stack, so GetGroupUI has to have been called before the first one that is
  // not merely noted.
  if (!KOR_CHECK(_pGroupStack)) return;
  // Recorded for the static column only, since that is the one OnOverrideModified asks to refresh.
  if (!iDynamic) _shownInputs = std::make_unique<RefreshInputs>(ReadRefreshInputs());

  const bool linked = VisQualityServices::IsPresetLinked(_pViewer, _renderMode);
  const VisQualityData& data = iDynamic ? _currentDynData : _currentData;
  auto shown = std::make_unique<ShownColumn>(
      ShownColumn{ShownRevisions(), refreshMode, linked, VisNewQualityParamGroupUI::ReadWarningInputs(_pViewer), data});
  // The bool serves as index: 0 holds the static column's record and 1 the dynamic one's.
  const ShownColumn* previous = _shownColumns[iDynamic].get();
  // The partial refresh is right only if nothing but values changed since the last one. While a
  // preset is being saved or deleted the group combos have to be refilled as well, which only the
  // full refresh does.
  if (previous && !_savePreset && !_deletePreset && previous->SameContext(*shown)) {
    UpdateChangedItems(refreshMode, iDynamic, previous->data);
  } else if (!UpdateAllGroups(refreshMode, iDynamic, linked)) {
    KOR_REPORT("itr");
    // The earlier record stays in place when the full refresh reports failure, so a column that
    // was not completely updated is not taken as shown.
    return;
  }
  _shownColumns[iDynamic] = std::move(shown);
  // Whether either icon shows depends on the chosen presets, which may have changed along with the
  // values.
  NotifyProperty("IsSaveIconVisible");
  NotifyProperty("IsDeleteIconVisible");
}

// Brings every group up to date for one column, including the warnings, the link and the group
// state that the partial refresh leaves alone.
bool VisNewQualityEditorFrame::UpdateAllGroups(VisQuality::RenderMode iMode, bool iDynamic, bool iLinked) {
  const VisQualityData& data = iDynamic ? _currentDynData : _currentData;
  // Read once for all the groups: a refresh without notifications writes no override.
  const VisQualityOverrides overrides(iMode);
  return ForEachChild<VisNewQualityParamGroupUI>(_pGroupStack, [&](VisNewQualityParamGroupUI* pGroupUI) {
    pGroupUI->SetPresetLinked(iLinked);
    pGroupUI->SetVRMode(_renderMode == VisQuality::VRMode);
    pGroupUI->UpdateWarningButtons(_pViewer);
    // The group state follows the frame's own mode, whereas the values below use the column's:
    // refreshing the dynamic column of a StaticMode frame passes StaticMode here and DynamicMode
    // there.
    pGroupUI->UpdateGroupState(_renderMode);
    // After a save the group combos offer the new name; the values stay as they are.
    if (_savePreset) {
      pGroupUI->RefillDynCombo();
      pGroupUI->RefillStaticCombo();
    }
    if (!_savePreset) pGroupUI->UpdateParamValues(iMode, data, false, overrides);
    ShowGroupPreset(pGroupUI, iDynamic);
    if (_deletePreset && !data.IsEmpty()) iDynamic ? pGroupUI->RefillDynCombo() : pGroupUI->RefillStaticCombo();
  });
}

// The warnings, the group states and the link follow the context alone, and a parameter whose
// value and sources kept theirs shows what it showed.
void VisNewQualityEditorFrame::UpdateChangedItems(VisQuality::RenderMode iMode, bool iDynamic,
                                                  const VisQualityData& iShown) {
  // The partial refresh. It compares the values shown last with the present ones and touches only
  // the parameters, dependents and groups concerned.
  const VisQualityData& data = iDynamic ? _currentDynData : _currentData;
  const auto concerned = _items->ConcernedBy(iShown, data);
  const VisQualityOverrides overrides(iMode);
  // The values go in before the conditions below are evaluated, because the conditions read them
  // from the source items.
  for (const auto& [group, paramUI] : concerned.params) group->UpdateParamValue(paramUI, iMode, data, false, overrides);
  // Only their conditions read the changed values, as when a source's own edit tells them.
  for (VisQualityItemUI* dependent : concerned.dependents) dependent->UpdateConditions();
  for (VisNewQualityParamGroupUI* group : concerned.groups) ShowGroupPreset(group, iDynamic);
}

// Shows in a group's combo the preset that the column records under the group's name.
void VisNewQualityEditorFrame::ShowGroupPreset(VisNewQualityParamGroupUI* pGroupUI, bool iDynamic) {
  // Before its owner gave it any values the frame has none to show: an empty value set is not
  // a set that lacks the group's entry. The parameters still follow the settings.
  if ((iDynamic ? _currentDynData : _currentData).IsEmpty()) return;
  KORUnicodeString val;
  // GetValue returns 0 when the entry exists.
  if (iDynamic)
    KOR_CHECK(0 == _currentDynData.GetValue(pGroupUI->GetGroupName(), val));
  else
    KOR_CHECK(0 == _currentData.GetValue(pGroupUI->GetGroupName(), val));
  VisQuality::PresetID preset = VisQuality::Convert(val);
  // A group can still name a custom slot that has since been deleted. If it names VQMPreset3 and
  // that slot is inactive, the combo shows Default; the entry in the column is not rewritten here.
  if (IsInvalidID(preset)) preset = VisQuality::Default;
  if (iDynamic)
    pGroupUI->SetDynGroupPresetID(preset, false);
  else
    pGroupUI->SetGroupPresetID(preset, false);
}

VisNewQualityEditorFrame::RefreshInputs VisNewQualityEditorFrame::ReadRefreshInputs() const {
  // The values are matched to the fields of RefreshInputs by position, so both must be reordered
  // together.
  return {ShownRevisions(),
          _renderMode,
          _currentData,
          {_staticPresetID, _dynamicPresetID, _vrPresetID, _giPresetID},
          VisNewQualityParamGroupUI::ReadWarningInputs(_pViewer)};
}

// Compared in place: most announcements concern what other frames show.
bool VisNewQualityEditorFrame::ShowsCurrentInputs() const {
  // Nothing counts as shown before the first static refresh, nor while a save or a delete is under
  // way, so the answer then is to refresh.
  if (!_shownInputs || _savePreset || _deletePreset) return false;
  const RefreshInputs& shown = *_shownInputs;
  const std::array<VisQuality::PresetID, 4> presets = {_staticPresetID, _dynamicPresetID, _vrPresetID, _giPresetID};
  // Evaluation stops at the first difference, which leaves the warning inputs unread unless
  // everything before them matches.
  return shown.revisions == ShownRevisions() && shown.mode == _renderMode && shown.presets == presets &&
         shown.data == _currentData && shown.warnings == VisNewQualityParamGroupUI::ReadWarningInputs(_pViewer);
}

// Two tests keep announcements from causing needless or harmful refreshes: the count is above zero
// while UpdateAdvancedPreset writes to the repository, and unchanged inputs mean that the display
// is already right.
void VisNewQualityEditorFrame::OnOverrideModified(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  // A refresh in the middle of a handler would put back the values it is about to change.
  if (_ownRepositoryWrites == 0 && !ShowsCurrentInputs()) UpdateUI(false);
}

// Runs after a preset was saved or deleted, by this frame or another. The combos are refilled
// before the choices are shown, because an index has a meaning only in the list that is currently
// loaded.
void VisNewQualityEditorFrame::OnPresetListsModified(const char*, KORBaseUnknown*, KORNotification*, void*, int) {
  for (const char* combo : {"GroupEnumValue", "DynGroupEnumValue", "VRGroupEnumValue", "GIGroupEnumValue"})
    InitComboList(combo);
  ShowChoice("GroupEnumValue", _staticPresetID, VisQuality::StaticMode);
  ShowChoice("DynGroupEnumValue", _dynamicPresetID, DynamicListMode());
  ShowChoice("VRGroupEnumValue", _vrPresetID, VisQuality::StaticMode);
  ShowChoice("GIGroupEnumValue", _giPresetID, VisQuality::GIStaticMode);
  if (!_pGroupStack) return;
  ForEachChild<VisNewQualityParamGroupUI>(_pGroupStack, [](VisNewQualityParamGroupUI* pGroupUI) {
    pGroupUI->RefillStaticCombo();
    pGroupUI->RefillDynCombo();
  });
}

// Makes a combo show its preset again after a refill. If the preset has left the list, for
// instance deleted from another frame, the combo is left without a selection, so that it does not
// point at a neighbouring name.
void VisNewQualityEditorFrame::ShowChoice(const char* iCombo, VisQuality::PresetID iPreset,
                                          VisQuality::RenderMode iListMode) {
  if (iPreset == VisQuality::Invalid || VisVQMResources::IsListed(iPreset, iListMode)) return NotifyProperty(iCombo);
  if (auto* pCombo = KORCast<KORVidCtlSimpleCombo>(TryRetrieveSypNamedObject(iCombo))) pCombo->SetSelectedIndex(-1);
}

// ---------------------------------------------------------------------------------------------
// Event handlers

void VisNewQualityEditorFrame::ParamValueChanged(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs) {
  // Serves both columns: the same handler is bound to ValueChanged and DynValueChanged, and the
  // event's name tells which value to read.
  auto* pCtl = KORCast<VisNewQualityParamUI>(iSource);
  if (!KOR_CHECK(pCtl) || !KOR_CHECK(i_pArgs)) return;
  KORSYPEvent* events = i_pArgs->GetEvent();
  if (!KOR_CHECK(events)) return;
  // Opened after the last early return, so the depth cannot be left raised.
  StartPresetModification();
  const bool dynamic = std::string_view(events->GetName()) == "DynValueChanged";
  // One edited value is enough for the column to differ from its named preset, so the preset
  // becomes Custom before the value is stored.
  UpdateAdvancedPreset(dynamic);
  if (dynamic) {
    _dynamicValueModified = true;
    _currentDynData.SetValue(pCtl->GetParamName(), pCtl->GetDynValue());
  } else {
    _staticValueModified = true;
    _currentData.SetValue(pCtl->GetParamName(), pCtl->GetValue());
  }
  // Inside the modification this only notes the request; the refresh runs in the outermost
  // EndPresetModification.
  UpdateUI(dynamic);
  EndPresetModification();
}

void VisNewQualityEditorFrame::GroupValueChanged(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs) {
  auto* pCtl = KORCast<VisNewQualityParamGroupUI>(iSource);
  // The tools are required here, so a render mode or a preset must have been set before a group
  // can be changed.
  if (!KOR_CHECK(pCtl) || !KOR_CHECK(_pTools) || !KOR_CHECK(i_pArgs)) return;
  KORSYPEvent* events = i_pArgs->GetEvent();
  if (!KOR_CHECK(events)) return;
  const bool dynamic = std::string_view(events->GetName()) == "DynValueChanged";
  UpdateAdvancedPreset(dynamic);
  (dynamic ? _dynamicValueModified : _staticValueModified) = true;
  VisQualityData& column = dynamic ? _currentDynData : _currentData;
  const VisQuality::PresetID preset = dynamic ? pCtl->GetDynGroupPresetID() : pCtl->GetGroupPresetID();
  // With no valid preset there are no values to load: the group's entry is recorded as Invalid,
  // and neither a refresh nor PresetModified follows from this call.
  if (preset == VisQuality::Invalid) {
    column.SetValue(pCtl->GetGroupName(), VisQuality::Convert(VisQuality::Invalid));
  } else {
    StartPresetModification();
    // The dynamic column loads with the dynamic mode of the frame's family, GIDynamicMode in a GI
    // frame and DynamicMode otherwise.
    const VisQuality::RenderMode mode = dynamic ? DynamicColumnMode() : _renderMode;
    // The column's own tools: _pTools is left on whichever mode was loaded last.
    const VisQualityTools* tools = ToolsOf(mode) ? ToolsOf(mode) : _pTools;
    VisQualityData values;
    tools->GetPresetData(preset, values, QualityModeText(mode));
    // Loading with notification copies each changed value into the column through
    // ParamValueChanged, inside this modification.
    pCtl->UpdateParamValues(mode, values, true);
    // The group's choice and its entry in the column are set after the load, so that both name the
    // chosen preset whatever the notifications of the single values did meanwhile.
    if (dynamic)
      pCtl->SetDynGroupPresetID(preset, false);
    else
      pCtl->SetGroupPresetID(preset, false);
    column.SetValue(pCtl->GetGroupName(), VisQuality::Convert(preset));
    UpdateUI(dynamic);
    EndPresetModification();
  }
  // Sent on both paths, because the Invalid one runs no refresh that would send them.
  NotifyProperty("IsSaveIconVisible");
  NotifyProperty("IsDeleteIconVisible");
}

void VisNewQualityEditorFrame::ParamOverrideSet(KORBaseUnknown* iSource, KORSYPEventArgs*) {
  VisQualityOverrideNames::Add<VisNewQualityParamUI>(_overrideParamList, iSource);
}

void VisNewQualityEditorFrame::ParamOverrideRemoved(KORBaseUnknown* iSource, KORSYPEventArgs*) {
  VisQualityOverrideNames::Remove<VisNewQualityParamUI>(_overrideParamList, iSource);
}

KORSYPEvent* VisNewQualityEditorFrame::PresetModified() {
  // A function-local static: one event object serves all frames, created at the first call, so
  // those who bind and the frame that dispatches use the same one.
  static VisQualityEventSlot slot("PresetModified", ClassMetaObject());
  return slot.Get();
}

// ---------------------------------------------------------------------------------------------
// Preset choice

KORUnicodeString VisNewQualityEditorFrame::QualityModeText(VisQuality::RenderMode iMode) const {
  // Virtual reality renders a preset's VRMode values (SetVRQuality), which no tools give in
  // their own mode: the dynamic tools would answer with the moving view's.
  if (iMode == VisQuality::VRMode) return VisQuality::Convert(VisQuality::VRMode);
  return VisQualityServices::GetQualityMode(_pViewer);
}

// The mode whose values fill the dynamic column. It differs from DynamicListMode, which says whose
// preset names the column's combo offers.
VisQuality::RenderMode VisNewQualityEditorFrame::DynamicColumnMode() const {
  return GetGIMode() ? VisQuality::GIDynamicMode : VisQuality::DynamicMode;
}

// Custom presets are stored under the static mode of their family, so the dynamic combo lists them
// from there: a GI frame lists with GIStaticMode and loads with GIDynamicMode.
VisQuality::RenderMode VisNewQualityEditorFrame::DynamicListMode() const {
  return GetGIMode() ? VisQuality::GIStaticMode : VisQuality::StaticMode;
}

int VisNewQualityEditorFrame::GetGroupEnumValue() const {
  return VisVQMResources::IndexFromPresetID(_staticPresetID, VisQuality::StaticMode);
}

int VisNewQualityEditorFrame::GetDynGroupEnumValue() const {
  return VisVQMResources::IndexFromPresetID(_dynamicPresetID, DynamicListMode());
}

int VisNewQualityEditorFrame::GetVRGroupEnumValue() const {
  return VisVQMResources::IndexFromPresetID(_vrPresetID, VisQuality::StaticMode);
}

int VisNewQualityEditorFrame::GetGIGroupEnumValue() const {
  return VisVQMResources::IndexFromPresetID(_giPresetID, VisQuality::GIStaticMode);
}

// Common path of the four preset combos. The index is decoded with the list's mode, while the
// values are loaded with the column's mode, and the two differ for the dynamic combo.
void VisNewQualityEditorFrame::ChoosePreset(int iIndex, VisQuality::RenderMode iListMode, VisQuality::PresetID& ioField,
                                            VisQuality::RenderMode iMode, const char* iProperty, bool iLoad) {
  // A negative index is a combo without a selection, as ShowChoice leaves it, and must not change
  // the preset.
  if (iIndex < 0) return;
  const VisQuality::PresetID iID = VisVQMResources::PresetIDFromIndex(iIndex, iListMode);
  if (!KOR_CHECK(iID != VisQuality::Invalid)) return;
  // A column still Invalid waits for its stored preset to be loaded first.
  if (iID == ioField || ioField == VisQuality::Invalid) return;
  // Set before the load and the notification: if the combo answers by setting the same index
  // again, the equality test above ends the call.
  ioField = iID;
  if (iLoad) SetFixedPreset(iID, iMode);
  NotifyProperty(iProperty);
}

void VisNewQualityEditorFrame::SetGroupEnumValue(const int& iIndex) {
  ChoosePreset(iIndex, VisQuality::StaticMode, _staticPresetID, VisQuality::StaticMode, "GroupEnumValue", true);
}

void VisNewQualityEditorFrame::SetDynGroupEnumValue(const int& iIndex) {
  ChoosePreset(iIndex, DynamicListMode(), _dynamicPresetID, DynamicColumnMode(), "DynGroupEnumValue", true);
}

void VisNewQualityEditorFrame::SetVRGroupEnumValue(const int& iIndex) {
  ChoosePreset(iIndex, VisQuality::StaticMode, _vrPresetID, VisQuality::VRMode, "VRGroupEnumValue", true);
}

void VisNewQualityEditorFrame::SetGIGroupEnumValue(const int& iIndex) {
  // Outside GI mode the choice is remembered and announced, but loading it would overwrite a
  // static column that shows other values.
  ChoosePreset(iIndex, VisQuality::GIStaticMode, _giPresetID, VisQuality::GIStaticMode, "GIGroupEnumValue",
               GetGIMode());
}

// Loads a preset into its column and records it as the chosen one. Its callers in the frame open a
// modification first, so the refresh at the end is noted and runs later.
void VisNewQualityEditorFrame::SetPreset(VisQuality::PresetID iPresetID, VisQuality::RenderMode iMode) {
  VisQualityData oData;
  // Custom values belong to the viewer rather than to a stored preset; without a viewer the tools
  // are asked for them instead.
  if (iPresetID == VisQuality::Custom && _pViewer) {
    oData = VisQualityServices::GetCustomQuality(_pViewer, iMode);
  } else {
    // Leaves _pTools on the mode loaded last, so code that needs the tools of a particular column
    // must ask for them by mode.
    _pTools = ToolsOf(iMode);
    if (!KOR_CHECK(_pTools)) return;
    KOR_CHECK(0 == _pTools->GetPresetData(iPresetID, oData, QualityModeText(iMode)));
  }
  VisQualityRepository::SetCustomProfilePresetID(iMode, iPresetID);
  const bool dynamic = IsDynamicMode(iMode);
  (dynamic ? _currentDynData : _currentData) = oData;
  UpdateUI(dynamic);
}

// Loads a single column as a complete modification, with its own refresh and its own
// PresetModified unless it runs inside another one.
void VisNewQualityEditorFrame::SetFixedPreset(VisQuality::PresetID iPresetID, VisQuality::RenderMode iMode) {
  StartPresetModification();
  SetPreset(iPresetID, iMode);
  EndPresetModification();
}

// Turns the edited column's preset into Custom, in the frame and in the repository. The dynamic
// case is tested first because a GI frame has a dynamic column too: an edit there sets
// _dynamicPresetID with GIDynamicMode and leaves _giPresetID alone.
void VisNewQualityEditorFrame::UpdateAdvancedPreset(bool iDynamic) {
  VisQuality::PresetID* field = &_staticPresetID;
  VisQuality::RenderMode mode = VisQuality::StaticMode;
  const char* property = "GroupEnumValue";
  if (iDynamic) {
    field = &_dynamicPresetID;
    mode = DynamicColumnMode();
    property = "DynGroupEnumValue";
  } else if (GetGIMode()) {
    field = &_giPresetID;
    mode = VisQuality::GIStaticMode;
    property = "GIGroupEnumValue";
  } else if (GetVRMode()) {
    field = &_vrPresetID;
    mode = VisQuality::VRMode;
    property = "VRGroupEnumValue";
  }
  *field = VisQuality::Custom;
  {
    // GroupValueChanged calls this before it opens its modification, so an announcement let
    // through here would refresh at once and put the group's former preset back. The inner block
    // ends the guard before the property is announced.
    KORDepthGuard<int32_t> ownWrite(_ownRepositoryWrites);
    VisQualityRepository::SetCustomProfilePresetID(mode, VisQuality::Custom);
  }
  NotifyProperty(property);
}

// Reads the stored choices of both columns and loads them. This takes the two fields off Invalid,
// after which ChoosePreset accepts choices from their combos. One modification spans both columns,
// so PresetModified is sent once for the pair.
void VisNewQualityEditorFrame::UpdateAdvancedPresetID() {
  StartPresetModification();
  _staticPresetID = VisQualityRepository::GetCustomProfilePresetID(VisQuality::StaticMode);
  SetPreset(_staticPresetID, VisQuality::StaticMode);
  NotifyProperty("GroupEnumValue");
  _dynamicPresetID = VisQualityRepository::GetCustomProfilePresetID(VisQuality::DynamicMode);
  SetPreset(_dynamicPresetID, VisQuality::DynamicMode);
  NotifyProperty("DynGroupEnumValue");
  NotifyProperty("PresetLinked");
  EndPresetModification();
}

void VisNewQualityEditorFrame::UpdateVRAdvancedPresetID() {
  _vrPresetID = VisQualityRepository::GetCustomProfilePresetID(VisQuality::VRMode);
  SetFixedPreset(_vrPresetID, VisQuality::VRMode);
  NotifyProperty("VRGroupEnumValue");
}

// Does nothing unless the frame is in a GI mode, since it loads into the same static column that
// the general and VR modes use.
void VisNewQualityEditorFrame::UpdateGIAdvancedPresetID() {
  if (!GetGIMode()) return;
  StartPresetModification();
  _giPresetID = VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIStaticMode);
  SetPreset(_giPresetID, VisQuality::GIStaticMode);
  NotifyProperty("GIGroupEnumValue");
  EndPresetModification();
}

bool VisNewQualityEditorFrame::GetPresetLinked() const {
  return VisQualityServices::IsPresetLinked(_pViewer, VisQuality::StaticMode);
}

bool VisNewQualityEditorFrame::GetGIPresetLinked() const {
  return VisQualityServices::IsPresetLinked(_pViewer, VisQuality::GIStaticMode);
}

void VisNewQualityEditorFrame::SetPresetLinked(bool iLinked) {
  if (iLinked == GetPresetLinked()) return;
  // The link is written twice, to the viewer that GetPresetLinked reads and to the repository that
  // stores it.
  VisQualityServices::SetPresetLinked(_pViewer, iLinked, VisQuality::StaticMode);
  VisQualityRepository::SetPresetLinked(VisQuality::StaticMode, iLinked);
  StartPresetModification();
  _presetLinkModified = true;
  // A changed link makes SameContext fail, so the dynamic column is refreshed in full and each
  // group receives the new state.
  UpdateUI(true);
  EndPresetModification();
  NotifyProperty("PresetLinked");
}

void VisNewQualityEditorFrame::SetRenderMode(VisQuality::RenderMode iMode) {
  // A frame moved from StaticMode to VRMode keeps the tools it had.
  if (iMode == VisQuality::GIStaticMode || !_pTools) _pTools = ToolsOf(iMode);
  // Tested after the tools were chosen, so that setting the mode the frame was constructed with
  // still gives it its tools.
  if (iMode == _renderMode) return;
  _renderMode = iMode;
  NotifyProperty("CustomMode");
}

// The list follows the frame's mode and not the combo's name: a GI frame fills whichever combo it
// is given with the GI presets.
void VisNewQualityEditorFrame::InitComboList(const char* iName) {
  VisQualityEditorHelpers::FillPresetCombo(this, iName,
                                           GetGIMode() ? VisVQMResources::GIPresetList : VisVQMResources::PresetList);
}

// Only the custom slots can become invalid, by being inactive in the repository; the other presets
// pass without a lookup.
bool VisNewQualityEditorFrame::IsInvalidID(VisQuality::PresetID iPresetID) const {
  return VisQuality::IsVQMPreset(iPresetID) && !VisQualityRepository::GetIsVQMPresetActive(iPresetID, _renderMode);
}

// ---------------------------------------------------------------------------------------------
// Saving and deleting custom presets

VisQuality::RenderMode VisNewQualityEditorFrame::SavedPresetMode() const {
  // Both columns save under the static mode of their family, which is why a preset saved from the
  // dynamic column can also be chosen for the static one.
  return GetGIMode() ? VisQuality::GIStaticMode : VisQuality::StaticMode;
}

// Only Custom values are worth saving, and a dynamic column linked to the static one does not
// count by itself: with a Standard static preset and a Custom dynamic one, the icon shows when
// they are unlinked and hides when they are linked. Asking also updates the icon's help and
// enabled state, so this getter has a side effect.
bool VisNewQualityEditorFrame::GetIsSaveIconVisible() {
  if (GetVRMode()) return false;
  const bool visible = GetGIMode() ? _giPresetID == VisQuality::Custom
                                   : _staticPresetID == VisQuality::Custom ||
                                         (_dynamicPresetID == VisQuality::Custom && !GetPresetLinked());
  if (visible) UpdateSaveIcon();
  return visible;
}

void VisNewQualityEditorFrame::UpdateSaveIcon() {
  // A slot taken outside the editor leaves the list's count short of ten: ask the repository too.
  const VisQuality::RenderMode mode = SavedPresetMode();
  // With no free slot the icon stays visible but disabled, and its help text changes accordingly.
  const bool allowed = VisVQMResources::CanSavePreset(mode) && FirstFreeSlot(mode) != VisQuality::Invalid;
  auto* button = KORCast<KORVidCtlButtonIcon>(TryRetrieveSypNamedObject("SavePreset"));
  if (!button) return;
  const VisQualityModuleTexts& texts = VisQualityManagementUIModule::Texts();
  button->SetShortHelp(allowed ? texts.saveIconEnable : texts.saveIconDisable);
  button->SetEnableFlag(allowed);
}

// Relies on the order of the preset identifiers: whatever is at or above VQMPreset1 is taken for a
// saved preset.
bool VisNewQualityEditorFrame::GetIsDeleteIconVisible() const {
  if (GetVRMode()) return false;
  if (GetGIMode()) return _giPresetID >= VisQuality::VQMPreset1;
  return _staticPresetID >= VisQuality::VQMPreset1 || _dynamicPresetID >= VisQuality::VQMPreset1;
}

// Creates a modal dialog as a child of the frame, with accept and reject buttons. A null name or
// title gives null, and the callers then end their action so that their flag does not stay set.
KORVidFraDialog* VisNewQualityEditorFrame::CreateFraDialog(const char* iName, const char* iTitle) {
  if (!iName || !iTitle) return nullptr;
  auto* dialog = new KORVidFraDialog(this, iName);
  dialog->SetCompactFlag(false);
  dialog->SetResizableFlag(false);
  dialog->SetTitle(iTitle);
  dialog->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
  dialog->SetDefaultButton(KORVidFraDialog::AcceptButton);
  dialog->SetEscapeButton(KORVidFraDialog::EscapeButton);
  dialog->SetVisibleFlag(true);
  dialog->SetAutoClose(true);
  dialog->SetModal(true);
  return dialog;
}

void VisNewQualityEditorFrame::CreateLabel(const KORUnicodeString& iText, KORVidLayCollection* iLayout, int iRow) {
  if (!iLayout) return;
  auto* label = new KORVidGPLabel(nullptr, iText.ToKORString());
  label->SetText(iText);
  label->SetTextHeight(16);
  label->SetTextColor(KORColor(0, 0, 0, 255));
  label->SetCrop(false);
  label->SetVisibleFlag(true);
  iLayout->AddChild(label, KORVidLayGridConstraints(0, iRow, 1, 1, true, false, false, false));
}

// Empty when no save dialog is open or nothing was typed; CreateNewProfile then falls back on a
// default name.
KORUnicodeString VisNewQualityEditorFrame::GetName() const {
  return _pNameEditor ? _pNameEditor->GetText() : KORUnicodeString();
}

void VisNewQualityEditorFrame::SetSavePreset(bool iOn) {
  // The flag stays set while the dialog is open, so asking again does not open a second one.
  // Setting it to false clears the flag alone; EndSave is what also closes the dialog.
  if (iOn == _savePreset) return;
  _savePreset = iOn;
  if (!iOn) return;
  _pSaveDialog = CreateFraDialog("SavePresetDialog", DialogText("SavePresetDialog.Title", "Save Preset").c_str());
  if (!_pSaveDialog) {
    EndSave();
    return;
  }
  const VisQualityModuleTexts& texts = VisQualityManagementUIModule::Texts();
  KORVidLayGrid* grid = CreateDialogGrid(_pSaveDialog);
  CreateLabel(texts.settingsToSaveLbl, grid, 0);
  _pSaveCombo = CreateDialogCombo(grid, "PresetToSave", 0, 100);
  if (GetGIMode()) {
    if (_giPresetID == VisQuality::Custom) AddLine(_pSaveCombo, StaticLine());
  } else {
    // Only columns holding Custom values are offered, under the same conditions that make the icon
    // visible. With both on offer, the static one comes first and is selected below.
    if (_staticPresetID == VisQuality::Custom) AddLine(_pSaveCombo, StaticLine());
    if (_dynamicPresetID == VisQuality::Custom && !GetPresetLinked()) AddLine(_pSaveCombo, DynamicLine());
  }
  _pSaveCombo->SetSelectedIndex(0);
  CreateLabel(texts.enterPresetNameLbl, grid, 1);
  _pNameEditor = KORVidCtlLineEditor::CreateEditor(nullptr, "NameEditor");
  _pNameEditor->SetMinimumSize(200, 20);
  grid->Add(_pNameEditor, KORVidLayGridConstraints(0, 2, 1, 1, true, false, false, false));
  KORSYPBindHandler(_pSaveDialog, KORVidFraDialog::AcceptButtonClicked(), this, &VisNewQualityEditorFrame::Save_OK);
  KORSYPBindHandler(_pSaveDialog, KORVidFraDialog::RejectButtonClicked(), this, &VisNewQualityEditorFrame::Save_Cancel);
}

void VisNewQualityEditorFrame::Save_OK(KORBaseUnknown*, KORSYPEventArgs*) {
  // The name and the column are read from the dialog's widgets, so this must come before EndSave,
  // whose Clean forgets them.
  CreateNewProfile(SavedPresetMode());
  EndSave();
}

void VisNewQualityEditorFrame::Save_Cancel(KORBaseUnknown*, KORSYPEventArgs*) { EndSave(); }

void VisNewQualityEditorFrame::EndSave() {
  // Shared by accept, reject and a dialog that could not be created. Announcing SavePreset lets
  // whatever is bound to the property see it go back to false.
  _savePreset = false;
  NotifyProperty("IsSaveIconVisible");
  NotifyProperty("SavePreset");
  Clean();
}

void VisNewQualityEditorFrame::CreateNewProfile(VisQuality::RenderMode iMode) {
  // The choice is recognised by its text, so the comparison must use the same function that filled
  // the line. Without a combo the static column is saved.
  const bool isStatic = !_pSaveCombo || _pSaveCombo->GetSelectedText() == StaticLine();
  KORUnicodeString name = GetName();
  if (name.IsEmpty()) name = "VQM_User_1";
  CheckAndUpdatePresetName(name);
  // The mode is the static one of the family even when the dynamic column's values are being
  // saved.
  const VisQuality::PresetID freeSlot = StoreSavedPreset(iMode, name, isStatic ? _currentData : _currentDynData);
  // After a failed store the lists, the tools and the chosen presets are left as they were.
  if (freeSlot == VisQuality::Invalid) return;
  // The tools must know the new preset before the combo update below, which loads it through them.
  UpdateTools(freeSlot, iMode);
  if (GetGIMode()) {
    VisVQMResources::AddGIPreset(name);
    _giPresetID = freeSlot;
    UpdateGIComboListOnSave();
  } else {
    VisVQMResources::AddPreset(name);
    (isStatic ? _staticPresetID : _dynamicPresetID) = freeSlot;
    UpdateComboListOnSave(isStatic);
  }
  // Comes last, when the repository, the tools and the lists agree, because it makes listening
  // frames refill their combos, this one included.
  VisVQMPresetLists::AnnounceChange();
}

// Each suffix is added to the name already extended: if Soft is taken it becomes Soft_1, and if
// that is taken too, Soft_1_2. After 20 attempts the name is kept without another test.
void VisNewQualityEditorFrame::CheckAndUpdatePresetName(KORUnicodeString& ioName) const {
  for (int attempt = 1; attempt <= 20 && IsNameTaken(ioName); ++attempt)
    ioName = ioName + "_" + KORUnicodeString::FromNum(attempt, "%d");
}

bool VisNewQualityEditorFrame::IsNameTaken(const KORUnicodeString& iName) const {
  const KORListValKORUnicodeString& list = GetGIMode() ? VisVQMResources::GIPresetList : VisVQMResources::PresetList;
  // Locate gives 0 when the name is not in the list.
  if (list.Locate(iName) != 0) return true;
  // The list is built once per process: an import or another process may have given a preset
  // of the family a name it lacks, which the combos would then map to that preset.
  const VisQuality::RenderMode mode = SavedPresetMode();
  const VisQuality::PresetID holder = VisQualityTools::GetPresetID(iName, mode);
  const VisQualityTools* tools = ToolsOf(mode);
  VisQualityData scratch;
  // A slot that answers to the name blocks it only if its values can be read, that is when
  // GetPresetData returns 0.
  return holder != VisQuality::Invalid && tools && tools->GetPresetData(holder, scratch, "") == 0;
}

// The lists are refilled before the preset is loaded and announced, so that the new preset's index
// can be found in them. Only the column that was saved is loaded again.
void VisNewQualityEditorFrame::UpdateComboListOnSave(bool iStatic) {
  InitComboList("GroupEnumValue");
  InitComboList("DynGroupEnumValue");
  InitComboList("VRGroupEnumValue");
  if (iStatic)
    SetFixedPreset(_staticPresetID, VisQuality::StaticMode);
  else
    SetFixedPreset(_dynamicPresetID, VisQuality::DynamicMode);
  NotifyProperty("GroupEnumValue");
  NotifyProperty("DynGroupEnumValue");
  NotifyProperty("VRGroupEnumValue");
}

void VisNewQualityEditorFrame::UpdateGIComboListOnSave() {
  InitComboList("GIGroupEnumValue");
  SetFixedPreset(_giPresetID, VisQuality::GIStaticMode);
  NotifyProperty("GIGroupEnumValue");
}

// A saved preset can be chosen for both columns, so the static and the dynamic tools of its family
// are updated: GIStaticMode leads to those of GIStaticMode and GIDynamicMode. The preset is
// identified by the mode it is stored under in both calls.
void VisNewQualityEditorFrame::UpdateTools(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  const VisQuality::RenderMode dynamicMode =
      iMode == VisQuality::GIStaticMode ? VisQuality::GIDynamicMode : VisQuality::DynamicMode;
  for (VisQuality::RenderMode toolsMode : {iMode, dynamicMode}) {
    VisQualityTools* pTools = ToolsOf(toolsMode);
    if (!KOR_CHECK(pTools)) return;
    pTools->UpdatePreset(iID, iMode);
  }
}

void VisNewQualityEditorFrame::SetDeletePreset(bool iOn) {
  // Works like SetSavePreset: the flag stays set while the dialog is open and keeps a second one
  // from opening.
  if (iOn == _deletePreset) return;
  _deletePreset = iOn;
  if (!iOn) return;
  _pDeleteDialog =
      CreateFraDialog("DeletePresetDialog", DialogText("DeletePresetDialog.Title", "Delete Preset").c_str());
  if (!_pDeleteDialog) {
    EndDelete();
    return;
  }
  KORVidLayGrid* grid = CreateDialogGrid(_pDeleteDialog);
  CreateLabel(VisQualityManagementUIModule::Texts().deletePresetLbl, grid, 0);
  _pDeleteCombo = CreateDialogCombo(grid, "PresetToDelete", 1, 120);
  if (GetGIMode()) {
    if (_giPresetID >= VisQuality::VQMPreset1)
      AddLine(_pDeleteCombo, VisQualityTools::GetPresetDisplayName(_giPresetID, VisQuality::GIStaticMode));
  } else {
    if (_staticPresetID >= VisQuality::VQMPreset1)
      AddLine(_pDeleteCombo, VisQualityTools::GetPresetDisplayName(_staticPresetID, VisQuality::StaticMode));
    // The dynamic preset gets a line of its own only if it is unlinked and differs from the static
    // one: presets VQMPreset2 and VQMPreset5 give two lines, VQMPreset2 twice gives one. Its name
    // is looked up in StaticMode, as DeleteProfile does on the way back.
    if (_dynamicPresetID >= VisQuality::VQMPreset1 && _dynamicPresetID != _staticPresetID && !GetPresetLinked())
      AddLine(_pDeleteCombo, VisQualityTools::GetPresetDisplayName(_dynamicPresetID, VisQuality::StaticMode));
  }
  _pDeleteCombo->SetSelectedIndex(0);
  KORSYPBindHandler(_pDeleteDialog, KORVidFraDialog::AcceptButtonClicked(), this, &VisNewQualityEditorFrame::Delete_OK);
  KORSYPBindHandler(_pDeleteDialog, KORVidFraDialog::RejectButtonClicked(), this,
                    &VisNewQualityEditorFrame::Delete_Cancel);
}

void VisNewQualityEditorFrame::Delete_OK(KORBaseUnknown*, KORSYPEventArgs*) {
  // Reads the chosen name from the combo, so it has to run before EndDelete drops the dialog.
  DeleteProfile(SavedPresetMode());
  EndDelete();
}

void VisNewQualityEditorFrame::Delete_Cancel(KORBaseUnknown*, KORSYPEventArgs*) { EndDelete(); }

void VisNewQualityEditorFrame::EndDelete() {
  _deletePreset = false;
  NotifyProperty("IsDeleteIconVisible");
  NotifyProperty("DeletePreset");
  Clean();
}

void VisNewQualityEditorFrame::DeleteProfile(VisQuality::RenderMode iMode) {
  const KORUnicodeString name = _pDeleteCombo ? _pDeleteCombo->GetSelectedText() : KORUnicodeString();
  // Nothing was selected or no dialog is open, so nothing is deleted.
  if (name.IsEmpty()) return;
  // Only saved custom presets are ever deleted, whatever name the combo shows.
  const VisQuality::PresetID id = VisQualityTools::GetPresetID(name, iMode);
  if (!KOR_CHECK(VisQuality::IsVQMPreset(id))) return;
  // Deleting means marking the slot inactive, which also makes it available to FirstFreeSlot for a
  // later save.
  VisQualityRepository::SetIsVQMPresetActive(id, false, iMode);
  UpdateTools(id, iMode);
  if (GetGIMode()) {
    VisVQMResources::RemoveGIPreset(name);
    // A GI column that used the deleted preset falls back on Standard, whereas the general columns
    // below fall back on Default.
    if (_giPresetID == id) _giPresetID = VisQuality::Standard;
    SetFixedPreset(_giPresetID, VisQuality::GIStaticMode);
    InitComboList("GIGroupEnumValue");
    NotifyProperty("GIGroupEnumValue");
    VisVQMPresetLists::AnnounceChange();
    return;
  }
  VisVQMResources::RemovePreset(name);
  // Each column is tested separately, since both may have used the deleted preset; a column on
  // another preset keeps its choice.
  if (_staticPresetID == id) _staticPresetID = VisQuality::Default;
  if (_dynamicPresetID == id) _dynamicPresetID = VisQuality::Default;
  SetFixedPreset(_staticPresetID, VisQuality::StaticMode);
  SetFixedPreset(_dynamicPresetID, VisQuality::DynamicMode);
  InitComboList("DynGroupEnumValue");
  InitComboList("GroupEnumValue");
  InitComboList("VRGroupEnumValue");
  // Announced after the lists were refilled, so that the indexes are computed and shown against
  // the shortened lists.
  NotifyProperty("GroupEnumValue");
  NotifyProperty("DynGroupEnumValue");
  NotifyProperty("VRGroupEnumValue");
  VisVQMPresetLists::AnnounceChange();
}

void VisNewQualityEditorFrame::Clean() {
  // May run several times, for instance at the end of a dialog and again in the destructor: the
  // pointers are cleared below, and null ones are skipped.
  for (KORVidFraDialog* dialog : {_pSaveDialog, _pDeleteDialog}) {
    if (!dialog) continue;
    // Taken out of the frame, the dialog is the destruction queue's alone: it must not also
    // die with the frame.
    if (dialog->GetParentWidget() == this) RemoveChild(dialog);
    dialog->SetParentCommand(nullptr);
    // Destruction is delayed because this also runs from the dialog's own button handlers, while
    // the dialog is still sending its event.
    dialog->RequestDelayedDestruction();
  }
  _pSaveDialog = _pDeleteDialog = nullptr;
  // The combos and the name editor sit in the dialogs' grids, so they are only forgotten here; a
  // later GetName then returns an empty name.
  _pSaveCombo = _pDeleteCombo = nullptr;
  _pNameEditor = nullptr;
}
