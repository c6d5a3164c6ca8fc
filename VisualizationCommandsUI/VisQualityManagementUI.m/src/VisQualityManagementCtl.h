#pragma once
// The old generation's quality manager: the widget the quality panel shows when the old
// generation is chosen. Its template holds a rasterizer section (static, dynamic and
// virtual-reality presets) and a global-illumination section (the GI use case and the global
// denoiser); it shows one of them after the viewer's view mode. Its template binds the combos,
// check boxes and buttons to the published properties, and the two editor frames of the
// template run the custom editions of the rasterizer and VR modes ("PresetEditor") and of the
// GI modes ("GIPresetEditor").
//
// The combo indices of the use-case combo are turned into preset ids through _GIProfileMap,
// shared by every controller of the process.
#include <map>
#include <memory>

#include "VisQualityEchoGuard.h"
#include "VisQualityManagementUIExport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORUnicodeString.h"
#include "kor/KORVidCtl.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORNotification;
class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidCtlCheckBox;
class KORVidCtlSimpleCombo;
class KORVizViewer;
class VisQualityEditorFrame;

class VQMUI_EXPORT VisQualityManagementCtl : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisQualityManagementCtl)
 public:
  VisQualityManagementCtl();

  static VisQualityManagementCtl* Create(KORVizViewer* iViewer, KORUnicodeString iStyleName);

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;

  // Lets an outside caller run an edition with the controller's editor of that mode.
  VisQualityEditorFrame* GetEditorFrame(VisQuality::RenderMode iMode, bool iExternal);

  // Published properties.
  int GetIsCustomStatic() const;
  void SetIsCustomStatic(bool iFlag);
  int GetEditCustom() const { return _editCustom; }
  void SetEditCustom(bool iFlag);
  int GetStaticPresetIndex() const { return IndexOfPreset(_staticPreset); }
  void SetStaticPresetIndex(const int& iIndex);
  int GetDynamicPresetIndex() const { return IndexOfPreset(_dynamicPreset); }
  void SetDynamicPresetIndex(const int& iIndex);
  int GetPresetLinked() const;
  void SetPresetLinked(bool iFlag);
  int GetVRPresetIndex() const { return IndexOfPreset(_vrPreset); }
  void SetVRPresetIndex(const int& iIndex);
  int GetEditVRCustom() const { return _editVRCustom; }
  void SetEditVRCustom(bool iFlag);
  int GetUseCasePresetIndex() const;
  void SetUseCasePresetIndex(const int& iIndex);
  int GetGIPresetLinked() const;
  void SetGIPresetLinked(bool iFlag);
  int GetEditGICustom() const { return _editGICustom; }
  void SetEditGICustom(bool iFlag);
  int GetIsDenoiserOverride() const { return _isDenoiserOverride; }
  int GetIsDenoiserEnabled() const { return !_isDenoiserDisabled && !_isDenoiserOverride; }
  KORUnicodeString GetStaticPresetModified() const { return _modifiedText; }
  KORUnicodeString GetDynamicPresetModified() const { return _modifiedText; }
  KORUnicodeString GetUseCasePresetModified() const { return "UseCasePreset"; }

  void SetGlobalDenoiser();
  void SetGICustomProfile();
  void SetGIBatchMode(bool iFlag);
  bool GetGIBatchMode() const { return _giBatchMode; }
  // The setting repository changed.
  void CheckDenoiserOverride(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                             void* iClientData, int iCallbackId);
  // What the last SetGlobalDenoiser read and showed: an announcement that changed none of it
  // needs no check.
  struct DenoiserInputs;
  bool ShowsCurrentDenoiser() const;

  // Published handlers, connected by the template.
  void CustomPresetModified(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void CustomPresetOK(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void CustomPresetCancle(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void GlobalDenoiserModified(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Events, each made once per process.
  static KORSYPEvent* CustomEditionStarted();
  static KORSYPEvent* CustomEditionEnded();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

  // Use-case combo index to the preset it stands for, shared by every controller.
  static std::map<int, VisQuality::PresetID> _GIProfileMap;

 protected:
  ~VisQualityManagementCtl() override;

 private:
  void AssociateViewer(KORVizViewer* iViewer);
  void Clean();
  VisQuality::PresetID GetAppliedPreset(VisQuality::RenderMode iMode, VisQualityData& oData);
  void InitComboList(const char* iName, VisQuality::RenderMode iMode);
  void InitUseCaseComboList(const char* iName);

  VisQuality::PresetID& PresetOf(VisQuality::RenderMode iMode);
  VisQualityData& DataOf(VisQuality::RenderMode iMode);
  VisQuality::PresetID GetPresetID(int iIndex) const;
  int IndexOfPreset(VisQuality::PresetID iID) const;
  void SetStaticPreset(VisQuality::PresetID iID);
  void SetDynamicPreset(VisQuality::PresetID iID);
  void SetVRPreset(VisQuality::PresetID iID);
  // The common course of the three preset setters; false when nothing changed.
  // A Modified preset announces iModifiedProperty (when there is one) instead of the index,
  // whose echo would otherwise select the first entry.
  bool ChangePreset(VisQuality::RenderMode iMode, VisQuality::PresetID iID, const char* iIndexProperty,
                    const char* iModifiedProperty);
  // Puts the "Custom" entry at the place InitUseCaseComboList gives it when a GI custom preset
  // is set, moving the user presets after it down one index, in every controller's combo; answers its index.
  int InsertCustomUseCase(KORVidCtlSimpleCombo* iCombo);
  // Makes the preset the use case of the three GI modes: recorded, applied, the denoiser shown.
  void ChooseUseCase(VisQuality::PresetID iID);
  // The denoiser toggled outside an edition: the GI modes take their custom values.
  void UseGICustomProfile();
  void ApplyPresetToViewer(VisQuality::RenderMode iMode, VisQuality::PresetID iID, VisQualityData iData);
  void UpdateViewerQuality(VisQuality::RenderMode iMode);

  void SetRasterizerVisibility(bool iShow);
  void SetGIVisibility(bool iShow);
  // Shows the wanted section (1 rasterizer, 2 GI), the other one being hidden first.
  void ShowSection(int iSection);
  // Each frame is shown while an edition of its family runs.
  void ShowEditors();
  void RaiseEditionEvent(bool iStarted);
  // The named child's visibility; false, reported, when it is missing or not a widget.
  bool SetChildVisible(const char* iName, bool iShow);
  bool IsRayTracing() const;
  KORVidCtlSimpleCombo* FindCombo(const char* iName) const;
  KORVidCtlCheckBox* FindDenoiserCheckBox() const;

  void StaticQualityParamChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                   void* iClientData, int iCallbackId);
  void DynamicQualityParamChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                    void* iClientData, int iCallbackId);
  // Marks the mode Modified when the tools report values the viewer renders with no preset.
  void NoteOutsideChange(VisQuality::RenderMode iMode, const char* iProperty);
  void GIModeActivatedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                         int iCallbackId);
  void ViewerViewModeChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                               void* iClientData, int iCallbackId);
  void ViewerBackGroundChangedCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification,
                                 void* iClientData, int iCallbackId);
  void ViewerDestroyCB(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                       int iCallbackId);

  KORVizViewer* _pViewer = nullptr;
  VisQualityEditorFrame* _pCustomEditor = nullptr;
  VisQualityEditorFrame* _pGICustomEditor = nullptr;
  // Every repository announcement reads it: found once per template, not by name each time.
  KORBaseUnknown_WR _denoiserCheckBox;
  VisQuality::PresetID _staticPreset = VisQuality::Invalid;
  VisQuality::PresetID _dynamicPreset = VisQuality::Invalid;
  VisQuality::PresetID _staticPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _dynamicPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _vrPreset = VisQuality::Invalid;
  VisQuality::PresetID _vrPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _giStaticPreset = VisQuality::Invalid;
  VisQuality::PresetID _giDynamicPreset = VisQuality::Invalid;
  VisQuality::PresetID _giBatchPreset = VisQuality::Invalid;
  VisQuality::PresetID _giDynamicPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _giStaticPresetBackup = VisQuality::Invalid;
  VisQuality::PresetID _giBatchPresetBackup = VisQuality::Invalid;
  bool _editCustom = false;
  bool _editVRCustom = false;
  bool _vrStartedHere = false;
  bool _editGICustom = false;
  VisQualityData _staticData;
  VisQualityData _dynamicData;
  VisQualityData _staticDataBackup;
  VisQualityData _dynamicDataBackup;
  VisQualityData _vrData;
  VisQualityData _vrDataBackup;
  VisQualityData _giStaticData;
  std::unique_ptr<DenoiserInputs> _shownDenoiser;
  VisQualityData _giDynamicData;
  VisQualityData _giBatchData;
  VisQualityData _giStaticDataBackup;
  VisQualityData _giDynamicDataBackup;
  VisQualityData _giBatchDataBackup;
  VisQuality::PresetID _giProfileBackup[3] = {VisQuality::Invalid, VisQuality::Invalid, VisQuality::Invalid};
  KORListValKORUnicodeString _presetList;
  KORListValKORUnicodeString _useCaseList;
  int _staticToolsCookie = 0;
  int _dynamicToolsCookie = 0;
  int _viewModeCookie = 0;
  int _backgroundCookie = 0;
  int _repositoryCookie = 0;
  int _giToolsCookie = 0;
  int _destroyCookie = 0;
  KORUnicodeString _modifiedText;
  bool _giBatchMode = false;
  int _shownSection = 0;
  bool _giCustomButtonEnabled = false;
  bool _isDenoiserOverride = false;
  bool _isDenoiserDisabled = false;
  bool _lowVramForDenoiser = false;
  bool _externalEdition = false;
  VisQualityEchoGuard _echoes;
};
