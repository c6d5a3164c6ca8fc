#pragma once
// The new-generation preset editor of one render-mode family. It holds the values being edited
// (a static and a dynamic set), shows them as a stack of parameter groups built once from the
// back-end's parameter list, a preset combo per column and the link switch, and lets the user
// save the edited values as a named custom preset or delete one.
//
// Every change runs inside a modification; the outermost one, when it ends, runs the refreshes
// asked for meanwhile and then dispatches PresetModified once. Its handlers read what changed
// (the modified flags, the value sets, the save and delete flags), which is cleared right after.
#include <cstdint>
#include <memory>

#include "VisQualityManagementUIExport.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORVidCtl.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORNotification;
class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidCtlLineEditor;
class KORVidCtlSimpleCombo;
class KORVidFraDialog;
class KORVidLayCollection;
class KORVidLayStack;
class KORVizViewer;
class VisNewQualityParamGroupUI;
class VisNewQualityParamUI;
class VisQualityTools;
template <class Group, class Param>
class VisQualityEditorItems;

class VQMUI_EXPORT VisNewQualityEditorFrame : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisNewQualityEditorFrame)
 public:
  explicit VisNewQualityEditorFrame(VisQuality::RenderMode iMode);

  void RequestDelayedDestruction() override;
  const char* GetResourceFilename(int iLevel) const override;

  void AssociateViewer(KORVizViewer* ipViewer);
  // Forgets the viewer, which is going away: the frame and its groups never reach it again.
  void DissociateViewer() { _pViewer = nullptr; }
  VisQuality::RenderMode GetRenderMode() const { return _renderMode; }
  // Takes the mode's tools; nothing is refreshed and the stack is not rebuilt.
  void SetRenderMode(VisQuality::RenderMode iMode);

  // The dynamic set for DynamicMode and GIDynamicMode, the static one otherwise.
  VisQualityData GetPresetData(VisQuality::RenderMode iMode) const;
  void SetPresetData(const VisQualityData& iData, VisQuality::RenderMode iMode);
  const KORListValKORUnicodeString& GetOverrideParameterNames() const { return _overrideParamList; }

  // The stack of groups, built on the first call for the render mode of that moment.
  KORVidWidget* GetGroupUI();
  // true refreshes the dynamic column, false the static one.
  void UpdateUI(bool iDynamic);

  // Meant for handlers of PresetModified.
  bool isStaticValueModified() const { return _staticValueModified; }
  bool isDynamicValueModified() const { return _dynamicValueModified; }
  bool isPresetLinkModified() const { return _presetLinkModified; }

  bool GetGIMode() const;
  bool GetGeneralMode() const;
  bool GetVRMode() const { return _renderMode == VisQuality::VRMode; }
  int GetCustomMode() const;
  // Makes the frame a ray-tracing one whatever the value: templates set it before the stack
  // is built.
  void SetGIMode(bool iIgnored);

  // Combo index of each column's preset, and the choice of the preset at an index.
  int GetGroupEnumValue() const;
  int GetDynGroupEnumValue() const;
  int GetVRGroupEnumValue() const;
  int GetGIGroupEnumValue() const;
  void SetGroupEnumValue(const int& iIndex);
  void SetDynGroupEnumValue(const int& iIndex);
  void SetVRGroupEnumValue(const int& iIndex);
  void SetGIGroupEnumValue(const int& iIndex);

  bool GetPresetLinked() const;
  bool GetGIPresetLinked() const;
  void SetPresetLinked(bool iLinked);

  // Load the stored presets of the rasterizer columns, of VRMode and of GIStaticMode.
  void UpdateAdvancedPresetID();
  void UpdateVRAdvancedPresetID();
  void UpdateGIAdvancedPresetID();

  // Saving and deleting named custom presets.
  bool GetSavePreset() const { return _savePreset; }
  void SetSavePreset(bool iOn);
  bool GetDeletePreset() const { return _deletePreset; }
  void SetDeletePreset(bool iOn);
  bool GetIsSaveIconVisible();
  bool GetIsDeleteIconVisible() const;

  // Event handlers.
  void ParamValueChanged(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs);
  void ParamOverrideSet(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs);
  void ParamOverrideRemoved(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs);
  void GroupValueChanged(KORBaseUnknown* iSource, KORSYPEventArgs* i_pArgs);
  void Save_OK(KORBaseUnknown* iSource, KORSYPEventArgs* iArgs);
  void Save_Cancel(KORBaseUnknown* iSource, KORSYPEventArgs* iArgs);
  void Delete_OK(KORBaseUnknown* iSource, KORSYPEventArgs* iArgs);
  void Delete_Cancel(KORBaseUnknown* iSource, KORSYPEventArgs* iArgs);

  static KORSYPEvent* PresetModified();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~VisNewQualityEditorFrame() override;
  void TemplateDataUpdated() override;

 private:
  void StartPresetModification() { ++_modificationDepth; }
  void EndPresetModification();
  void OnOverrideModified(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                          int iCallbackId);
  // An editor of the process saved or deleted a preset: every combo takes the lists again.
  void OnPresetListsModified(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                             void* iClientData, int iCallbackId);
  // Announces the column's property, or selects nothing when the list lost the column's preset:
  // the refreshed combo would otherwise show the first entry and echo it as a choice.
  void ShowChoice(const char* iCombo, VisQuality::PresetID iPreset, VisQuality::RenderMode iListMode);
  static bool IsHidden(const KORUnicodeString& iName);
  void BuildGroupStack();
  // Refreshes every group of the column; false when the stack gives no iterator.
  bool UpdateAllGroups(VisQuality::RenderMode iMode, bool iDynamic, bool iLinked);
  // In the context of the last refresh, only what the values changed since then concern.
  void UpdateChangedItems(VisQuality::RenderMode iMode, bool iDynamic, const VisQualityData& iShown);
  // The group's preset of the column, as the column's values name it.
  void ShowGroupPreset(VisNewQualityParamGroupUI* pGroupUI, bool iDynamic);

  // Preset choice.
  // The mode text the tools are asked a column's preset values in.
  KORUnicodeString QualityModeText(VisQuality::RenderMode iMode) const;
  // The dynamic column of a ray-tracing frame stands for GIDynamicMode, never DynamicMode.
  VisQuality::RenderMode DynamicColumnMode() const;
  // The list and display mode of the dynamic column's combo.
  VisQuality::RenderMode DynamicListMode() const;
  // Stores the chosen preset in the column's field and, with iLoad, loads its values.
  void ChoosePreset(int iIndex, VisQuality::RenderMode iListMode, VisQuality::PresetID& ioField,
                    VisQuality::RenderMode iMode, const char* iProperty, bool iLoad);
  void SetPreset(VisQuality::PresetID iPresetID, VisQuality::RenderMode iMode);
  void SetFixedPreset(VisQuality::PresetID iPresetID, VisQuality::RenderMode iMode);
  void UpdateAdvancedPreset(bool iDynamic);
  void InitComboList(const char* iName);
  bool IsInvalidID(VisQuality::PresetID iPresetID) const;

  // Saving and deleting.
  KORVidFraDialog* CreateFraDialog(const char* iName, const char* iTitle);
  void CreateLabel(const KORUnicodeString& iText, KORVidLayCollection* iLayout, int iRow);
  KORUnicodeString GetName() const;
  // The mode under which the frame's saved presets are kept.
  VisQuality::RenderMode SavedPresetMode() const;
  void CheckAndUpdatePresetName(KORUnicodeString& ioName) const;
  // Shown in the family's list, or held by a preset of the family the back-end knows.
  bool IsNameTaken(const KORUnicodeString& iName) const;
  void CreateNewProfile(VisQuality::RenderMode iMode);
  void DeleteProfile(VisQuality::RenderMode iMode);
  void UpdateComboListOnSave(bool iStatic);
  void UpdateGIComboListOnSave();
  void UpdateSaveIcon();
  void UpdateTools(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  // However its dialog closed, the flag is cleared and announced, so the button works again.
  void EndSave();
  void EndDelete();
  void Clean();

  // Everything a refresh of the still column reads: a repository announcement that changed none
  // of it since the last refresh needs none.
  struct RefreshInputs;
  RefreshInputs ReadRefreshInputs() const;
  bool ShowsCurrentInputs() const;

  KORVidLayStack* _pGroupStack = nullptr;
  std::unique_ptr<VisQualityEditorItems<VisNewQualityParamGroupUI, VisNewQualityParamUI>> _items;
  std::unique_ptr<RefreshInputs> _shownInputs;
  // What each column's last refresh showed, so that the next one passes over the groups whose
  // values stayed and whose context did too.
  struct ShownColumn;
  std::unique_ptr<ShownColumn> _shownColumns[2];
  int32_t _modificationDepth = 0;
  bool _pendingStaticUpdate = false;
  bool _pendingDynUpdate = false;
  VisQualityTools* _pTools = nullptr;
  VisQualityData _currentData;
  VisQualityData _currentDynData;
  KORListValKORUnicodeString _overrideParamList;
  VisQuality::RenderMode _renderMode;
  int32_t _repositoryCookie = 0;
  int32_t _presetListsCookie = 0;
  // The frame's own writes to the repository, whose notifications it does not refresh on.
  int32_t _ownRepositoryWrites = 0;
  KORVizViewer* _pViewer = nullptr;
  bool _staticValueModified = false;
  bool _dynamicValueModified = false;
  bool _presetLinkModified = false;
  VisQuality::PresetID _staticPresetID = VisQuality::Invalid;
  VisQuality::PresetID _dynamicPresetID = VisQuality::Invalid;
  VisQuality::PresetID _vrPresetID = VisQuality::Invalid;
  VisQuality::PresetID _giPresetID = VisQuality::Invalid;
  bool _savePreset = false;
  KORVidFraDialog* _pSaveDialog = nullptr;
  KORVidCtlSimpleCombo* _pSaveCombo = nullptr;
  KORVidCtlLineEditor* _pNameEditor = nullptr;
  bool _deletePreset = false;
  KORVidFraDialog* _pDeleteDialog = nullptr;
  KORVidCtlSimpleCombo* _pDeleteCombo = nullptr;
};
