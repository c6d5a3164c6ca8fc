#pragma once
// The old generation's editor of one set of quality values for one render mode: the mode's
// parameter list as a stack of parameter groups, fixed presets loaded into the whole set or
// into one group, the list of parameters carrying a user override, and "PresetModified" after
// every change so that the owner reads the values back.
//
// Changes nest (a group load makes each parameter raise its own change inside it); the
// modification depth makes the outermost change raise the one "PresetModified".
#include <functional>
#include <memory>

#include "VisQualityManagementUIExport.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORString.h"
#include "kor/KORVidCtl.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORNotification;
class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidCtlButton;
class KORVidLayStack;
class KORVizViewer;
class VisQualityParamGroupUI;
class VisQualityParamUI;
class VisQualityTools;
template <class Group, class Param>
class VisQualityEditorItems;

class VQMUI_EXPORT VisQualityEditorFrame : public KORVidCtl {
  KOR_DECLARE_METACLASS(VisQualityEditorFrame)
 public:
  explicit VisQualityEditorFrame(VisQuality::RenderMode iMode);

  // A frame editing the given values, with the "Default" style.
  static VisQualityEditorFrame* CreatePresetEditorFrame(const VisQualityData& iData, VisQuality::RenderMode iMode);
  // A frame editing the repository's override values of the mode, with the "OverrideMode" style.
  static VisQualityEditorFrame* CreateOverrideEditorFrame(VisQuality::RenderMode iMode);

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;

  void AssociateViewer(KORVizViewer* ipViewer);
  // The viewer is being destroyed: the frame no longer reaches it.
  void DetachViewer() { _pViewer = nullptr; }
  void SetRenderMode(VisQuality::RenderMode iMode);
  VisQuality::RenderMode GetRenderMode() const { return _renderMode; }
  void SetPresetData(const VisQualityData& iData);
  VisQualityData GetPresetData() const { return _currentData; }
  const KORListValKORUnicodeString& GetOverrideParameterNames() const { return _overrideParamList; }
  // iEnvironment is the viewer's environment in force from then on: later refreshes use it.
  void UpdateUI(bool iOutlineCheck, KORString iEnvironment);
  // Built at the first call, from the parameter list of the render mode in force then.
  KORVidWidget* GetGroupUI();
  void SetFixedPreset(VisQuality::PresetID iPresetID);
  // Checks the use-case button of the mode's custom profile and loads that profile.
  void SetUseCaseGIID();

  // Published properties.
  int GetVRMode() const { return _renderMode == VisQuality::VRMode; }
  int GetGIMode() const { return VisQuality::IsGIMode(_renderMode); }
  // Lets a template make the frame a GI one before its stack is built, whatever the value.
  void SetGIMode(bool iOn);

  // Bound on the groups and parameter UIs the frame builds.
  void GroupValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ParamValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ParamOverrideSet(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ParamOverrideRemoved(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Published handlers for the template's buttons.
  void LowBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void MediumBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void HighBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void UltraBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DefaultBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ImmersiveBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ResetBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void StdBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void OptIntBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void OptCaustBtnClicked(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  static KORSYPEvent* PresetModified();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

  static VisQuality::UseCaseGI _useCaseGIID;

 protected:
  ~VisQualityEditorFrame() override;

 private:
  // The two creators' common course; the values are taken once the render mode is set.
  static VisQualityEditorFrame* Build(VisQuality::RenderMode iMode, const char* iStyle,
                                      const std::function<VisQualityData()>& iValues);
  void StartPresetModification();
  void EndPresetModification();
  bool IsHidden(const KORUnicodeString& iName) const;
  void FixedPresetClicked(VisQuality::PresetID iPresetID);
  // The fixed-preset buttons are enabled for the presets the frame's tools can give.
  void UpdateFixedPresetButtons();
  // The mode text the tools are asked a preset's values in.
  KORUnicodeString QualityModeText() const;
  void UseCaseClicked(VisQuality::PresetID iPresetID);
  void OnOverrideModified(const char* iName, KORBaseUnknown* iSender, KORNotification* iNotification, void* iClientData,
                          int iCallbackId);
  // What the last refresh read: a repository announcement that changed none of it needs none.
  struct ShownInputs;
  bool ShowsCurrentInputs() const;
  // In the context of the last refresh, only what the values changed since then concern.
  void UpdateChangedItems(const VisQualityData& iShown);
  // The group's preset, as the values name it.
  void ShowGroupPreset(VisQualityParamGroupUI* pGroupUI);

  KORVidLayStack* _pGroupStack = nullptr;
  std::unique_ptr<VisQualityEditorItems<VisQualityParamGroupUI, VisQualityParamUI>> _items;
  std::unique_ptr<ShownInputs> _shownInputs;
  int _modificationDepth = 0;
  VisQualityTools* _pTools = nullptr;
  VisQualityData _currentData;
  KORListValKORUnicodeString _overrideParamList;
  VisQuality::RenderMode _renderMode;
  int _repositoryCookie = 0;
  KORVizViewer* _pViewer = nullptr;
  KORVidCtlButton* _pStdBtn = nullptr;
  KORVidCtlButton* _pOptIntBtn = nullptr;
  KORVidCtlButton* _pOptCaustBtn = nullptr;
  KORString _environmentName;
  bool _giBatchActive = false;
  KORUnicodeString _gpuWarningTooltip;
  KORUnicodeString _luminanceLabelText;
};
