#pragma once
// One group of the old preset editor: a titled box stacking the parameter UIs of one group
// entry of the back-end's parameter list, with buttons that load the whole group from a fixed
// preset, and warning buttons on the parameters that have no effect in the viewer's current
// environment, lack video memory or are limited by the render mode.
//
// The group preset is the fixed preset the group's values were last loaded from; a value
// edited by hand makes it Invalid again and raises the group's "ValueChanged" (once: editing
// an already hand-edited group raises nothing).
#include <memory>

#include "VisQualityItemUI.h"
#include "kor/KORString.h"
#include "visquality/VisQuality.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidLayStack;
class VisQualityData;
class VisQualityOverrides;
class VisQualityParamUI;
class VisQualityTools;

class VisQualityParamGroupUI : public VisQualityItemUI {
  KOR_DECLARE_METACLASS(VisQualityParamGroupUI)
 public:
  static VisQualityParamGroupUI* Create(const KORUnicodeString& iGroupName, int iMode,
                                        const KORUnicodeString& iTemplateName);

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;

  // Null for group entries and types without a control.
  VisQualityParamUI* CreateParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode);

  const KORUnicodeString& GetGroupName() const { return *_groupName; }
  VisQuality::PresetID GetGroupPresetID() const { return _groupPreset; }
  void SetGroupPresetID(VisQuality::PresetID iID, bool iRaise);
  // Refreshes each parameter's state for the mode, then loads the values the data holds
  // (forced, notifying as asked); parameters absent from the data keep theirs.
  void UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData, bool iNotify);
  // The same with the overrides of that mode already read by the caller.
  void UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData, bool iNotify,
                         const VisQualityOverrides& iOverrides);
  // One parameter of the group, as UpdateParamValues refreshes each.
  static void UpdateParamValue(VisQualityParamUI* iParamUI, VisQuality::RenderMode iMode, const VisQualityData& iData,
                               bool iNotify, const VisQualityOverrides& iOverrides);
  void UpdateWarningButtons(KORString iEnvironment, bool iOutline, int iMode);
  void SetVRMode(bool iOn);
  void SetGIMode(bool iOn);

  // Published properties.
  KORString GetGroupTitle() const;
  KORVidWidget* GetParamUI() const;
  int GetIsLowPreset() const { return _groupPreset == VisQuality::Low; }
  int GetIsMediumPreset() const { return !_giMode && _groupPreset == VisQuality::Medium; }
  int GetIsHighPreset() const { return !_giMode && _groupPreset == VisQuality::High; }
  int GetIsUltraPreset() const { return !_giMode && _groupPreset == VisQuality::Ultra; }
  int GetIsDefaultPreset() const { return _groupPreset == VisQuality::Default; }
  int GetIsImmersivePreset() const { return _groupPreset == VisQuality::Immersive; }
  int GetIsFastPreset() const { return 0; }
  void SetIsLowPreset(int iOn);
  void SetIsMediumPreset(int iOn);
  void SetIsHighPreset(int iOn);
  void SetIsUltraPreset(int iOn);
  void SetIsDefaultPreset(int iOn);
  void SetIsImmersivePreset(int iOn);
  void SetIsFastPreset(int /*iOn*/) {}
  int GetVRMode() const { return _vrMode; }
  void SetVRModeProperty(int iOn) { SetVRMode(iOn != 0); }
  int GetGIMode() const { return _giMode; }
  void SetGIModeProperty(int iOn) { SetGIMode(iOn != 0); }

  // Bound on each parameter UI the group creates.
  void ParamValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  static KORSYPEvent* ValueChanged();

  // Enables each of the owner's fixed-preset buttons ("LowPresetBtn" to "ImmersivePresetBtn")
  // exactly when the tools give its preset in that mode text; without tools nothing changes.
  // The editor frame's buttons follow the same rule.
  static void EnableKnownPresetButtons(const KORVidCtl* iOwner, const VisQualityTools* iTools,
                                       const KORUnicodeString& iModeText);

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  explicit VisQualityParamGroupUI(const KORUnicodeString& iGroupName);
  ~VisQualityParamGroupUI() override;

 private:
  // The warning buttons' tooltips as read when the group was made; the groups that read the
  // same texts share one copy.
  struct WarningTexts {
    KORUnicodeString noEffect;
    KORUnicodeString gpu;
    KORUnicodeString dynShadow;
    KORUnicodeString staticShadow;
    bool operator==(const WarningTexts&) const = default;
  };
  static std::shared_ptr<const WarningTexts> ReadWarningTexts();

  VisQuality::PresetID _groupPreset = VisQuality::Invalid;
  bool _vrMode : 1 = false;
  bool _giMode : 1 = false;
  bool _lowVramForDenoiser : 1 = false;
  bool _denoiserDisabled : 1 = false;
  const KORUnicodeString* _groupName;
  KORVidLayStack* _pParamStack = nullptr;
  std::shared_ptr<const WarningTexts> _warningTexts;
};
