#pragma once
// The old-generation widget for one parameter of a quality preset: a single value, shown with
// the control template of the parameter's type, for the render mode the widget stands for.
// It remembers the first value it was given, so that IsModified tells whether the user has
// changed the parameter since the widget was filled.
//
// Re-entrancy is kept in one-shot flags per slider kind rather than counters, written against
// the toolkit's change rules: a slider moved with the notification flag raises exactly one
// event inside the call, which the slider-moved flag swallows; a slider event hands its value
// to the kind's setter with the from-slider flag set, so that the setter leaves the slider
// where the user put it; a forced load sets the force flags, so that the spin box's echo of
// the loaded value goes through and brings the slider along.
#include <memory>

#include "VisQualityItemUI.h"
#include "VisQualitySliderRange.h"
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityCatalog.h"

class KORSYPEvent;
class KORSYPEventArgs;
class KORSYPMetaClassBuilder;
class KORVidCtlSlider;
class VisQualityOverrides;

class VisQualityParamUI : public VisQualityItemUI {
  KOR_DECLARE_METACLASS(VisQualityParamUI)
 public:
  // Null for a type without a control (unknown, group).
  static VisQualityParamUI* Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                   const KORUnicodeString& iTemplateName);

  const char* GetResourceFilename(int iLevel) const override;
  void TemplateDataUpdated() override;
  // Gated by the interaction record: a replay of a record made before the old editor evaluated
  // conditions ("2018QM" not 1) keeps the states it was recorded with.
  void UpdateConditions() override;
  const KORUnicodeString& GetValue() const override { return _value; }

  const KORUnicodeString& GetParamName() const { return _parameter->name; }
  VisQuality::RenderMode GetMode() const { return _mode; }

  void SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce);
  void SetOverride(bool iOn, bool iNotify);
  void UpdateState(VisQuality::RenderMode iMode);
  // The same with the overrides of that mode already read by the caller.
  void UpdateState(VisQuality::RenderMode iMode, const VisQualityOverrides& iOverrides);

  // Published properties.
  KORString GetLabelName() const;
  KORString GetControlName() const;
  double GetFloatValue() const;
  void SetFloatValue(double iValue);
  void SetTwoDecimalFloatValue(double iValue);
  void SetThreeDecimalFloatValue(double iValue);
  bool GetIsEnabled() const { return !GetIsDisabled(); }
  bool GetIsDisabled() const { return _disabled || _conditionDisabled || _override; }
  bool GetIsVisible() const { return !_hidden && !_conditionHidden; }
  bool GetIsModified() const { return !_disabled && !(_value == _referenceValue); }
  bool GetOverride() const { return _override; }
  void SetOverrideProperty(bool iOn) { SetOverride(iOn, true); }
  int GetEnumValue() const;
  void SetEnumValue(int iIndex);
  int GetIntValue() const;
  void SetIntValue(int iValue);
  bool GetBoolValue() const { return _value == "true"; }
  void SetBoolValue(bool iValue);
  void SetPowerIntValue(int iValue);

  // Published handlers; the sender is the slider that moved.
  void IntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void PowerIntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void FloatSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void TwoDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);
  void ThreeDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs);

  // Events, each made once per process.
  static KORSYPEvent* ValueChanged();
  static KORSYPEvent* OverrideSet();
  static KORSYPEvent* OverrideRemoved();

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  VisQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  // iParameter: the catalogue entry, null when the mode does not hold the parameter.
  VisQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                    const VisQualityCatalog::Parameter* iParameter);
  ~VisQualityParamUI() override;

 private:
  // One-shot state of one slider kind, and the range in force for it. Kinds whose scale never
  // changes the slider's range simply never set rangeChanged.
  struct SliderFlags {
    bool fromSlider : 1 = false;
    bool sliderMoved : 1 = false;
    bool rangeChanged : 1 = false;
    bool force : 1 = false;
    VisQualitySliderRange::RangeChoice rangeChoice;
  };

  const KORListValKORUnicodeString& EnumValues() const;
  KORVidCtlSlider* FindSlider(const char* iSlider) const;
  // Common course of the numeric setters once the value is formatted: the equality test with
  // the force flag, the store, then the slider unless the value came from it.
  template <class ShowOnSlider>
  void EditNumber(SliderFlags& ioFlags, const KORUnicodeString& iText, const char* iSlider, ShowOnSlider iShow);
  // The slider handlers' common course, given how a position reaches the kind's setter.
  template <class HandPosition>
  void HandleSlider(SliderFlags& ioFlags, KORBaseUnknown* iSender, HandPosition iHand);
  // Sets the range, then moves the slider, each with the kind's flag up so that the slider's
  // own event is swallowed.
  void Place(KORVidCtlSlider* iSlider, SliderFlags& ioFlags, const VisQualitySliderRange::Placement& iPlacement);

  // The catalogue's entry, a stand-in when the mode does not hold the parameter: entries
  // outlive every widget, which reads its type and range from there.
  const VisQualityCatalog::Parameter* _parameter;
  KORUnicodeString _value;
  KORUnicodeString _referenceValue;
  const VisQualitySliderRange* _sliders;
  VisQuality::RenderMode _mode = VisQuality::NoMode;
  bool _disabled : 1 = false;
  bool _override : 1 = false;
  bool _hidden : 1 = false;
  SliderFlags _intFlags;
  SliderFlags _powerIntFlags;
  SliderFlags _floatFlags;
  SliderFlags _twoDecimalFlags;
  SliderFlags _threeDecimalFlags;
  // Made when the combo is filled: only the enum template has one.
  std::unique_ptr<KORListValKORUnicodeString> _enumValues;
};
