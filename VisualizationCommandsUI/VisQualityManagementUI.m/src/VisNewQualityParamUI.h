#pragma once
// The new-generation widget for one parameter of a quality preset: its static value and, beside
// it, its dynamic value, each shown with the control that suits the parameter's type (check
// box, spin box with slider, combo) from the control template of that type.
//
// Values come in two ways, kept apart: SetValue / SetDynValue from the owner (group or frame),
// and edits from the template's controls (the property setters and the slider handlers). A
// change the owner must know about leaves as an event carrying no data.
//
// The counters follow the toolkit's change rules: a binding refresh of a spin box echoes into
// the value setter, and a slider moved with the notification flag raises its event inside the
// call. While the widget moves a slider itself (_updateDepth) the slider's event is ignored;
// while a slider event is handled (_sliderEventDepth) no slider is moved; a forced load sets
// _forceSync so that the spin box's echo goes through and brings the slider along.
#include <cstdint>
#include <memory>

#include "VisQualityItemUI.h"
#include "VisQualitySliderRange.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityParamList.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidCtlSlider;
class VisQualityOverrides;

class VisNewQualityParamUI : public VisQualityItemUI {
  KOR_DECLARE_METACLASS(VisNewQualityParamUI)
 public:
  // Null for a type without a control (unknown, group).
  static VisNewQualityParamUI* Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                      const KORUnicodeString& iTemplateName);

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;
  void UpdateConditions() override;
  const KORUnicodeString& GetValue() const override { return _value; }
  const KORUnicodeString& GetDynValue() const override { return _dynValue; }

  const KORUnicodeString& GetParamName() const { return _parameter->name; }
  VisQuality::ParamType GetParamType() const { return _parameter->type; }

  // Fills "EnumCombo" and "DynEnumCombo"; false when the template has neither.
  bool FillEnumCombos(bool iMergePresets);

  void SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce);
  void SetDynValue(const KORUnicodeString& iValue, bool iNotify, bool iForce);
  void SetOverride(bool iOn, bool iNotify);
  void UpdateState(VisQuality::RenderMode iMode, bool iPresetLinked);
  // The same with the overrides of that mode already read by the caller.
  void UpdateState(VisQuality::RenderMode iMode, bool iPresetLinked, const VisQualityOverrides& iOverrides);
  void UpdateDisabled(VisQuality::RenderMode iMode);
  void UpdateHidden(VisQuality::RenderMode iMode);
  void SetDynamicHideMode(bool iOn);
  void SetGoupMerge();

  // Published properties.
  KORString GetLabelName() const;
  KORString GetControlName() const;
  double GetFloatValue() const;
  double GetDynFloatValue() const;
  void SetFloatValue(double iValue);
  void SetDynFloatValue(double iValue);
  void SetTwoDecimalFloatValue(double iValue);
  void SetDynTwoDecimalFloatValue(double iValue);
  void SetThreeDecimalFloatValue(double iValue);
  void SetDynThreeDecimalFloatValue(double iValue);
  bool GetIsEnabled() const { return !GetIsDisabled(); }
  bool GetIsDynEnabled() const { return !GetIsDynDisabled(); }
  bool GetIsDisabled() const;
  bool GetIsDynDisabled() const;
  bool GetIsVisible() const;
  bool GetIsDynVisible() const;
  int GetGoupMerge() const { return _goupMerge ? 1 : 0; }
  bool GetOverride() const { return _override; }
  void SetOverrideProperty(bool iOn) { SetOverride(iOn, true); }
  int GetEnumValue() const;
  int GetDynEnumValue() const;
  void SetEnumValue(int iIndex);
  void SetDynEnumValue(int iIndex);
  int GetIntValue() const;
  int GetDynIntValue() const;
  void SetIntValue(int iValue);
  void SetDynIntValue(int iValue);
  void SetPowerIntValue(int iValue);
  void SetDynPowerIntValue(int iValue);
  bool GetBoolValue() const { return _value == "true"; }
  bool GetDynBoolValue() const { return _dynValue == "true"; }
  void SetBoolValue(bool iValue);
  void SetDynBoolValue(bool iValue);

  // Published handlers; the sender is the slider that moved.
  void IntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DynIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void PowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DynPowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void FloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DynFloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void TwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DynTwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void DynThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Events, each made once per process.
  static KORSYPEvent* DynValueChanged();
  static KORSYPEvent* ValueChanged();
  static KORSYPEvent* OverrideSet();
  static KORSYPEvent* OverrideRemoved();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  VisNewQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  ~VisNewQualityParamUI() override;

 private:
  // Null when the mode does not hold the parameter.
  VisNewQualityParamUI(const KORUnicodeString& iName, const VisQualityCatalog::Parameter* iParameter);

  enum class Column { Static, Dynamic };
  enum class Decimals { One, Two, Three };

  // The state a column's edits compare against and write to.
  const KORListValKORUnicodeString& EnumValues() const;
  const KORUnicodeString& Stored(Column iColumn) const { return iColumn == Column::Static ? _value : _dynValue; }
  void Store(Column iColumn, const KORUnicodeString& iText);
  // Reads and clears _forceSync: whether an edit of that text must go on.
  bool TakeEdit(Column iColumn, const KORUnicodeString& iText);
  void AnnounceValue();
  void AnnounceDynValue();

  void EditBool(Column iColumn, bool iValue);
  void EditEnum(Column iColumn, int iIndex);
  void EditInt(Column iColumn, int iValue);
  void EditDecimal(Column iColumn, Decimals iDecimals, double iValue);
  void EditPowerInt(Column iColumn, int iValue);
  // The common course of the ten slider handlers, given how a position becomes a value text.
  template <class Convert>
  void HandleSlider(Column iColumn, KORBaseUnknown* iSender, Convert iConvert);

  // Shows a value on the named slider, unless a slider event is being handled or the template
  // has no such slider; only then is iShow asked for the placement.
  template <class Show>
  void ShowOnSlider(const char* iSlider, Show iShow);
  // Keeps the value as a power of two, stores it and shows it on the column's slider.
  void ApplyPowerIntValue(Column iColumn, int iValue, int iStoredValue);
  KORVidCtlSlider* FindSlider(const char* iSlider) const;

  // The catalogue's entry, a stand-in when the mode does not hold the parameter: entries
  // outlive every widget, which reads its type, range and link from there.
  const VisQualityCatalog::Parameter* _parameter;
  KORUnicodeString _value;
  KORUnicodeString _dynValue;
  // What the dynamic controls show of the static value; only a linked parameter has one.
  std::unique_ptr<KORUnicodeString> _linkedValue;
  const VisQualitySliderRange* _sliders;
  // Made when the combos are first filled: only an enum template has them.
  std::unique_ptr<KORListValKORUnicodeString> _enumValues;
  uint16_t _updateDepth = 0;
  uint16_t _sliderEventDepth = 0;
  // Which range is in force, one for the static and the dynamic slider alike.
  VisQualitySliderRange::RangeChoice _rangeChoice;
  bool _disabled : 1 = false;
  bool _override : 1 = false;
  bool _hidden : 1 = false;
  bool _dynHidden : 1 = false;
  bool _dynDisabled : 1 = false;
  bool _presetLinked : 1 = false;
  bool _dynamicHideMode : 1 = false;
  bool _goupMerge : 1 = false;
  bool _forceSync : 1 = true;
};
