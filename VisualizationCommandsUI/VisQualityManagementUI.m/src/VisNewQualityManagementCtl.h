#pragma once
// The new-generation quality manager shown in the quality panel. Its template holds a combo per
// render mode, the static/dynamic link, and an advanced display with a tab per family (general,
// virtual reality, ray tracing) over two editor frames: "PresetEditor" for the rasterizer and
// VR modes, "GIPresetEditor" for the ray-tracing modes.
//
// Per mode it keeps the preset in force and the mode's custom values; a combo choice is
// recorded in the repository and applied to the viewer at once, the dynamic mode following the
// static one while they are linked. An edition snapshots the families it visits; one accept
// stores the custom values of every family visited, one cancel restores them all.
//
// Modified (the viewer's quality matches no preset) is shown, never applied by id nor stored:
// where it must be applied it stands for the values that made the mode Modified.
#include <array>
#include <initializer_list>

#include "VisQualityEchoGuard.h"
#include "VisQualityManagementUIExport.h"
#include "kor/KORVidCtl.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORNotification;
class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVizViewer;
class VisNewQualityEditorFrame;

class VQMUI_EXPORT VisNewQualityManagementCtl : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisNewQualityManagementCtl)
 public:
  enum EEditMode { EditNone = 0, EditRaster = 1, EditVR = 2, EditGI = 3 };

  VisNewQualityManagementCtl();

  // Builds the template of "VisNewQualityManagementCtl_Def.sypstyle" and follows the viewer.
  static VisNewQualityManagementCtl* Create(KORVizViewer* iViewer, KORUnicodeString iStyle);

  void RequestDelayedDestruction() override;
  const char* GetResourceFilename(int iLevel) const override;

  // Combo indices of the presets in force, and the choice by index (negative ones ignored).
  int GetStaticPresetIndex() const;
  int GetDynamicPresetIndex() const;
  int GetVRPresetIndex() const;
  int GetUseCasePresetIndex() const;
  void SetStaticPresetIndex(const int& iIndex);
  void SetDynamicPresetIndex(const int& iIndex);
  void SetVRPresetIndex(const int& iIndex);
  void SetUseCasePresetIndex(const int& iIndex);

  bool GetPresetLinked(VisQuality::RenderMode iMode) const;
  void SetPresetLinked(bool iLinked);

  // The text a combo shows over its selection while its mode is Modified; empty otherwise.
  KORUnicodeString GetStaticPresetModified() const;
  KORUnicodeString GetDynamicPresetModified() const;
  // A message key ("UseCasePreset") while the use case is Modified; empty otherwise.
  KORUnicodeString GetUseCasePresetModified() const;

  bool GetAdvancedMode() const { return _advancedMode; }
  bool GetBasicMode() const { return !_advancedMode; }
  void SetAdvancedMode(bool iOn);
  int GetActiveRenderModeTabIndex() const { return _activeTabIndex; }
  void SetActiveRenderModeTabIndex(const int& iIndex);

  // Starts an edition of the mode's family and returns its editor. iStore: the GI custom values
  // are stored whenever the GI render mode is activated.
  VisNewQualityEditorFrame* GetEditorFrame(VisQuality::RenderMode iMode, bool iStore);

  // Published handlers; sender and arguments are ignored.
  void CustomPresetModified(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void CustomPresetOK(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void CustomPresetCancel(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  static KORSYPEvent* CustomEditionStarted();
  static KORSYPEvent* CustomEditionEnded();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~VisNewQualityManagementCtl() override;
  void TemplateDataUpdated() override;

 private:
  void AssociateViewer(KORVizViewer* iViewer);
  void SubscribeToViewer();
  void Clean();
  VisQuality::PresetID GetAppliedPreset(VisQuality::RenderMode iMode, VisQualityData& oData);
  int RayTracingFlag() const;
  void InitComboList(const KORUnicodeString& iName);
  void InitUseCaseComboList(const KORUnicodeString& iName);

  void StaticQualityParamChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                   void* iClientData, int iCallbackId);
  void DynamicQualityParamChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                    void* iClientData, int iCallbackId);
  void GIModeActivatedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                         int iCallbackId);
  void ViewerViewModeChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                               void* iClientData, int iCallbackId);
  void ViewerBackGroundChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                 void* iClientData, int iCallbackId);
  void ViewerDestroyCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                       int iCallbackId);
  // An editor of the process saved or deleted a preset: the combos take the lists again.
  void PresetListsModifiedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                             void* iClientData, int iCallbackId);
  // The outside change of a rasterizer mode's quality that may have made it Modified.
  void MarkIfModified(VisQuality::RenderMode iMode);

  // Preset selection and application.
  VisQuality::PresetID& PresetOf(VisQuality::RenderMode iMode);
  VisQualityData& DataOf(VisQuality::RenderMode iMode);
  static VisQuality::PresetID GetPresetID(int iIndex);
  static VisQuality::PresetID GetGIPresetID(int iIndex);
  void SetStaticPreset(VisQuality::PresetID iID);
  void SetDynamicPreset(VisQuality::PresetID iID);
  void SetVRPreset(VisQuality::PresetID iID);
  void SetGIStaticData(VisQuality::PresetID iID);
  void SetGIDynamicData(VisQuality::PresetID iID);
  void SetModePreset(VisQuality::RenderMode iMode, VisQuality::PresetID iID);
  void NotifyPresetShown(VisQuality::RenderMode iMode);
  void UpdateViewerQuality(VisQuality::RenderMode iMode);
  void ApplyPresetToViewer(VisQuality::RenderMode iMode, VisQuality::PresetID iID, const VisQualityData& iData);
  // Applies the preset of mode iOwner to the tools of a type; Modified stands for the values that
  // made iOwner Modified.
  void ApplyToTools(int iType, VisQuality::PresetID iID, const VisQualityData& iData, VisQuality::RenderMode iOwner);
  void ApplyDynamicStep(VisQuality::RenderMode iMode);
  void ApplyGIDynamicStep(VisQuality::RenderMode iMode);
  void StaticPresetModified(bool iModified);
  void DynamicPresetModified(bool iModified);
  void VRPresetModified(bool iModified);
  void GIStaticPresetModified(bool iModified);
  void GIDynamicPresetModified(bool iModified);
  // iMissing: the report for a missing editor.
  void TakeEditorValues(VisNewQualityEditorFrame* iEditor, const char* iMissing, VisQuality::RenderMode iMode,
                        bool iModified);

  // Custom edition, tabs and labels.
  void SetEdit(EEditMode iMode);
  void DispatchEdition(KORSYPEvent* iEvent);
  // Reads the repository's custom-profile ids of the modes an edition shows.
  void ReadProfiles(std::initializer_list<VisQuality::RenderMode> iModes);
  void SetActiveLabel();
  void SetNonActiveLabel();
  void SetLabel(const char* iLabel, const KORUnicodeString& iText, int iTab, bool iActive);
  void UpdateTabHeaderData(int iTab, const KORUnicodeString& iLabel);
  void UpdateComboListOnSave();
  void UpdateGIComboListOnSave();
  void StoreCustomData(VisQuality::RenderMode iMode);

  EEditMode _editMode = EditNone;
  bool _advancedMode = false;
  int _activeTabIndex = 0;
  int _viewModeFlag = 0;
  VisQualityData _staticData;
  VisQualityData _dynamicData;
  VisQualityData _staticDataBackup;
  VisQualityData _dynamicDataBackup;
  VisNewQualityEditorFrame* _pCustomEditor = nullptr;
  VisQuality::PresetID _staticPreset = VisQuality::Invalid;
  VisQuality::PresetID _dynamicPreset = VisQuality::Invalid;
  VisQuality::PresetID _staticPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _dynamicPresetBackup = VisQuality::Invalid;
  int _staticToolsCookie = 0;
  int _dynamicToolsCookie = 0;
  bool _rasterEdited = false;
  VisQualityData _vrData;
  VisQualityData _vrDataBackup;
  VisQuality::PresetID _vrPreset = VisQuality::Invalid;
  VisQuality::PresetID _vrPresetBackup = VisQuality::Invalid;
  bool _vrStartedHere = false;
  bool _vrEdited = false;
  VisQualityData _giStaticData;
  VisQualityData _giDynamicData;
  VisQualityData _giStaticDataBackup;
  VisQualityData _giDynamicDataBackup;
  VisNewQualityEditorFrame* _pGICustomEditor = nullptr;
  VisQuality::PresetID _giStaticPreset = VisQuality::Invalid;
  VisQuality::PresetID _giDynamicPreset = VisQuality::Invalid;
  VisQuality::PresetID _giDynamicPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _giStaticPresetBackup = VisQuality::Invalid;
  int _giToolsCookie = 0;
  bool _giEdited = false;
  KORVizViewer* _pViewer = nullptr;
  int _viewModeCookie = 0;
  int _backgroundCookie = 0;
  int _destroyCookie = 0;
  int _presetListsCookie = 0;
  KORUnicodeString _modifiedText;
  bool _storeGIOnActivation = false;
  VisQualityEchoGuard _echoes;
  // Per render mode, the values in force when the mode was last found Modified.
  std::array<VisQualityData, VisQuality::RenderModeCount> _modifiedValues;
  // Per render mode, the custom-profile id as the controller last read or wrote it: a report of
  // an edition that finds another one there tells of a preset the editor chose.
  std::array<VisQuality::PresetID, VisQuality::RenderModeCount> _knownProfiles{};
};
