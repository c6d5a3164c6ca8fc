#pragma once
// The new-generation widget for one parameter group of a quality preset: a title, a preset
// combo per column (static, dynamic) and a grid of parameter UIs. Choosing a combo entry sets
// the whole group to that preset; editing any of its parameters turns the column back into
// custom values (Invalid). The group also decides which warning buttons its parameters show,
// and publishes the collapse, merge, enable and dynamic-column states its template binds to.
#include <cstdint>

#include "VisQualityItemUI.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORString.h"
#include "visquality/VisQuality.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidLayGrid;
class KORVizViewer;
class VisNewQualityParamUI;
class VisQualityData;
class VisQualityOverrides;

class VisNewQualityParamGroupUI : public VisQualityItemUI {
  KOR_DECLARE_METACLASS(VisNewQualityParamGroupUI)
 public:
  // iTemplateName: the creating widget's style name, which the group and its parameters take.
  static VisNewQualityParamGroupUI* Create(const KORUnicodeString& iGroupName, VisQuality::RenderMode iMode,
                                           const KORUnicodeString& iTemplateName);
  // The next grid row, counting from 1; null for a parameter type without a control.
  VisNewQualityParamUI* CreateParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode);

  const KORUnicodeString& GetGroupName() const { return *_groupName; }
  // Invalid means custom values.
  VisQuality::PresetID GetGroupPresetID() const { return _groupPreset; }
  VisQuality::PresetID GetDynGroupPresetID() const { return _dynGroupPreset; }
  void SetGroupPresetID(VisQuality::PresetID iPreset, bool iNotify);
  void SetDynGroupPresetID(VisQuality::PresetID iPreset, bool iNotify);

  void SetPresetLinked(bool iLinked);
  void SetVRMode(bool iVRMode);
  // One way only: a merged group stays merged.
  void SetMerged();
  void SetGroupExpand(int iExpand);

  void UpdateGroupState(VisQuality::RenderMode iMode);
  // iNotify goes to the parameters' value setters: with it, each changed value raises its event.
  void UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData, bool iNotify);
  // The same with the overrides of that mode already read by the caller.
  void UpdateParamValues(VisQuality::RenderMode iMode, const VisQualityData& iData, bool iNotify,
                         const VisQualityOverrides& iOverrides);
  // One parameter of the group, as UpdateParamValues refreshes each.
  void UpdateParamValue(VisNewQualityParamUI* iParamUI, VisQuality::RenderMode iMode, const VisQualityData& iData,
                        bool iNotify, const VisQualityOverrides& iOverrides);
  void UpdateWarningButtons(KORVizViewer* iViewer);
  // What the warning buttons show besides the parameters and the group's own state.
  struct WarningInputs {
    KORString environment;
    bool outline = false;
    bool bloom = false;
    bool rayTracer = false;
    bool enoughVram = false;
    int managerVersion = 0;
    bool operator==(const WarningInputs&) const = default;
  };
  static WarningInputs ReadWarningInputs(KORVizViewer* iViewer);
  void RefillStaticCombo();
  void RefillDynCombo();

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;
  void UpdateConditions() override;

  // Bound to every parameter of the group.
  void OnParamValueChanged(KORBaseUnknown* iSource, KORSYPEventArgs* iArgs);

  // Published properties.
  KORVidWidget* GetParamUI() const;
  KORString GetGroupTitle() const;
  int GetGroupEnumValue() const { return ComboIndexOf(_groupPreset); }
  int GetDynGroupEnumValue() const { return ComboIndexOf(_dynGroupPreset); }
  void SetGroupEnumValue(int iIndex);
  void SetDynGroupEnumValue(int iIndex);
  int GetGroupExpand() const;
  bool GetIsDynamicHidden() const;
  bool GetGroupMerge() const;
  bool GetGroupEnable() const;
  bool GetIsDynamicComboEnabled() const { return !_presetLinked; }
  bool GetIsStaticComboEnabled() const { return true; }

  // Events, each made once per process, dispatched from the group itself.
  static KORSYPEvent* ValueChanged();
  static KORSYPEvent* DynValueChanged();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  explicit VisNewQualityParamGroupUI(const KORUnicodeString& iGroupName);
  ~VisNewQualityParamGroupUI() override;

 private:
  const KORListValKORUnicodeString& PresetNames() const;
  int ComboIndexOf(VisQuality::PresetID iPreset) const;
  // Negative indices (a cleared combo's echo) are not choices; the custom entry gives Invalid.
  bool PresetOfComboIndex(int iIndex, VisQuality::PresetID& oPreset) const;
  void FillCombo(const char* iName);
  void SetColumnPreset(VisQuality::PresetID& ioField, VisQuality::PresetID iPreset, bool iNotify, const char* iProperty,
                       KORSYPEvent* iEvent);
  bool IsDenoiserShortOfMemory();

  VisQuality::PresetID _groupPreset = VisQuality::Invalid;
  VisQuality::PresetID _dynGroupPreset = VisQuality::Invalid;
  const KORUnicodeString* _groupName;
  KORVidLayGrid* _pParamGrid = nullptr;
  int32_t _rowCount = 0;
  bool _vrMode : 1 = false;
  bool _giMode : 1 = false;
  bool _lowVramForDenoiser : 1 = false;
  bool _denoiserDisabled : 1 = false;
  bool _presetLinked : 1 = false;
  bool _expanded : 1 = false;
  bool _merged : 1 = false;
  bool _groupDisabled : 1 = false;
  bool _groupHidden : 1 = false;
};
