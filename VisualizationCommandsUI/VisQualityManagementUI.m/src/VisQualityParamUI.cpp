#include "VisQualityParamUI.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "VisQualityEventSlot.h"
#include "VisQualitySliderScale.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRecord.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"

KOR_DEFINE_METACLASS(VisQualityParamUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
using Scale = VisQualitySliderScale;

constexpr const char* kCatalog = "VisQualityParamUI";
constexpr const char* kRecordLevel = "2018QM";

bool NameIn(const KORUnicodeString& iName, std::initializer_list<std::string_view> iNames) {
  return std::find(iNames.begin(), iNames.end(), std::string_view(iName.str())) != iNames.end();
}

bool HasLogIntScale(const KORUnicodeString& iName) {
  return NameIn(iName, {"FinalNoOfPhotons", "CausticNoOfPhotons", "PathDepth", "CausticPathDepth"});
}
bool HasOffsetFloatScale(const KORUnicodeString& iName) {
  return NameIn(iName, {"GIDownsamplingFactor", "DownsamplingFactor", "LODQuality"});
}
bool SwitchesFloatRange(const KORUnicodeString& iName) { return NameIn(iName, {"GaussSize", "GaussWeight"}); }
bool HasLogFloatScale(const KORUnicodeString& iName) { return NameIn(iName, {"PhotonRadius", "CausticRadius"}); }
bool HasLogTwoDecimalScale(const KORUnicodeString& iName) {
  return NameIn(iName, {"MaxSampleLuminance", "CausticRadius"});
}

// A read-back value past the top but one of the bounds reads as the top itself.
double IntoBounds(double iValue, double iLow, double iHigh) {
  return iValue < iLow ? iLow : (iValue > iHigh - 1 ? iHigh : iValue);
}

template <class T>
bool InBounds(T iValue, T iLow, T iHigh) {
  return iLow <= iValue && iValue <= iHigh;
}

// The widget of that name and class, given the range; null when absent.
template <class Box, class V>
KORVidWidget* SetBoxRange(const KORVidCtl* iOwner, const char* iName, V iMinimum, V iMaximum) {
  Box* box = KORCast<Box>(iOwner->TryRetrieveSypNamedObject(iName));
  if (box) box->SetRange(iMinimum, iMaximum);
  return box;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and template

VisQualityParamUI::VisQualityParamUI(const KORUnicodeString& iName, const KORUnicodeString& iControlName,
                                     VisQuality::RenderMode iMode)
    : VisQualityItemUI(iName), _name(iName), _controlName(iControlName), _mode(iMode) {
  _range = VisQualitySettings::GetParamRange(iName, iMode);
  _softRange = VisQualitySettings::GetParamSoftRange(iName, iMode);
  if (NameIn(_controlName, {"IntControl", "PowerIntControl"})) {
    VisQualityServices::GetMinMax(_range, _intMin, _intMax);
    VisQualityServices::GetMinMax(_softRange, _intSoftMin, _intSoftMax);
    if (_controlName == "IntControl") {
      _softLogOffset = Scale::ComputeLogOffset(_intSoftMin, _intSoftMax, 1.0, Scale::kLogPositions);
      _logOffset = Scale::ComputeLogOffset(_intMin, _intMax, 1.0, Scale::kLogPositions);
    }
    return;
  }
  double step = 0;
  if (_controlName == "FloatControl") step = 0.1;
  if (_controlName == "TwoDecimalFloatControl") step = 0.01;
  if (_controlName == "ThreeDecimalFloatControl") step = 0.001;
  if (step == 0) return;
  VisQualityServices::GetMinMax(_range, _min, _max);
  VisQualityServices::GetMinMax(_softRange, _softMin, _softMax);
  _softLogOffset = Scale::ComputeLogOffset(_softMin, _softMax, step, Scale::kLogPositions);
  _logOffset = Scale::ComputeLogOffset(_min, _max, step, Scale::kLogPositions);
}

VisQualityParamUI::~VisQualityParamUI() = default;

VisQualityParamUI* VisQualityParamUI::Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                             const KORUnicodeString& iTemplateName) {
  // Each parameter type has the control template of the same stem; a group has none.
  const VisQuality::ParamType type = VisQualitySettings::GetParamType(iName, iMode);
  const KORUnicodeString typeName = VisQuality::Convert(type);
  if (typeName.IsEmpty() || type == VisQuality::Group) return nullptr;
  const KORUnicodeString controlName = typeName + "Control";
  auto* paramUI = new VisQualityParamUI(iName, controlName, iMode);
  // A hidden parameter takes no room.
  paramUI->SetLayoutWhenUnvisibleFlag(false);
  if (type == VisQuality::Bool) paramUI->SetValue("true", true, false);
  paramUI->SetCustomStyle("VisQualityParamUI.sypstyle", iTemplateName.c_str(), controlName.c_str());
  return paramUI;
}

const char* VisQualityParamUI::GetResourceFilename(int iLevel) const {
  return iLevel < 1 ? "VisQualityParamUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

void VisQualityParamUI::TemplateDataUpdated() {
  const KORUnicodeString tooltip = KORMsgCatalog::BuildMessage(kCatalog, _name + "Control" + ".Tooltip", "");
  SetShortHelp(tooltip);

  KORVidWidget* tooltipTarget = nullptr;
  const auto target = [&tooltipTarget](KORVidWidget* iFound) {
    if (iFound) tooltipTarget = iFound;
  };
  if (auto* checkBox = KORCast<KORVidWidget>(TryRetrieveSypNamedObject("BoolCheckBox"))) {
    target(checkBox);
  } else if (auto* combo = KORCast<KORVidCtlSimpleCombo>(TryRetrieveSypNamedObject("EnumCombo"))) {
    target(combo);
    _enumValues = VisQualityServices::GetListFromString(_range, ";");
    for (const KORUnicodeString& entry : _enumValues.Values())
      combo->SetLine(VisQualityServices::GetParamNLSValue(_name, entry), "", -1, false, "", "", "");
    // An empty range leaves nothing to select: the value stays as it is.
    if (_enumValues.Size() > 0) SetValue(_enumValues[_enumValues.Size()], true, false);
  }

  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "TwoDecimalFloatSpinBox", _min, _max));
  if (_name == "GlossyThreshold")
    SetBoxRange<KORVidCtlSlider>(this, "TwoDecimalSlider", Scale::Truncate(_min * 100), Scale::Truncate(_max * 100));

  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "ThreeDecimalFloatSpinBox", _min, _max));

  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "FloatSpinBox", _min, _max));
  if (HasOffsetFloatScale(_name))
    SetBoxRange<KORVidCtlSlider>(this, "FloatSlider", 0, Scale::Truncate((_max - _min) * 10));
  else if (SwitchesFloatRange(_name))
    SetBoxRange<KORVidCtlSlider>(this, "FloatSlider", Scale::Truncate(_softMin * 10), Scale::Truncate(_softMax * 10));

  target(SetBoxRange<KORVidCtlSpinBox>(this, "IntSpinBox", _intMin, _intMax));
  if (NameIn(_name, {"CullMinPixelSize", "SSAOMaxBlurLevel", "MaxBloomQuality"}))
    SetBoxRange<KORVidCtlSlider>(this, "IntSlider", _intMin, _intMax);
  else if (_name == "MaxPathDepth")
    SetBoxRange<KORVidCtlSlider>(this, "IntSlider", _intSoftMin, _intSoftMax);

  target(SetBoxRange<KORVidCtlSpinBox>(this, "PowerIntSpinBox", _intMin, _intMax));
  SetBoxRange<KORVidCtlSlider>(this, "PowerIntSlider", Scale::Log2(_intSoftMin), Scale::Log2(_intSoftMax));

  if (tooltipTarget && !_range.IsEmpty() && !(_controlName == "EnumControl")) {
    tooltipTarget->SetShortHelp(_range);
    tooltipTarget->SetLongHelp(tooltip);
  }
}

// ---------------------------------------------------------------------------------------------
// Programmatic values and state

void VisQualityParamUI::SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce) {
  if (iValue == _value || _disabled || _override) return;
  for (SliderFlags* flags : {&_intFlags, &_powerIntFlags, &_floatFlags, &_twoDecimalFlags, &_threeDecimalFlags})
    flags->force = iForce;
  _value = iValue;
  if (_referenceValue.IsEmpty()) _referenceValue = iValue;
  for (const char* property : {"EnumValue", "IntValue", "PowerIntValue", "FloatValue", "TwoDecimalFloatValue",
                               "ThreeDecimalFloatValue", "BoolValue", "IsModified"})
    AnnounceProperty(property);
  if (iNotify) SendEvent(ValueChanged());
}

void VisQualityParamUI::SetOverride(bool iOn, bool iNotify) {
  if (_disabled || _override == iOn) return;
  _override = iOn;
  if (iNotify) SendEvent(iOn ? OverrideSet() : OverrideRemoved());
  AnnounceProperty("Override");
  AnnounceProperty("IsEnabled");
}

void VisQualityParamUI::UpdateState(VisQuality::RenderMode iMode) {
  _mode = iMode;
  KORUnicodeString disabledValue;
  const bool disabled = VisQualitySettings::IsParamDisabled(_name, iMode, disabledValue);
  if (disabled != _disabled) {
    if (disabled) {
      _override = false;
      SetValue(disabledValue, false, false);
    }
    _disabled = disabled;
    AnnounceProperty("Override");
    AnnounceProperty("IsEnabled");
    AnnounceProperty("IsDisabled");
  }
  const bool hidden = VisQualitySettings::IsParamHidden(_name, iMode);
  if (hidden != _hidden) {
    _hidden = hidden;
    AnnounceProperty("Override");
    AnnounceProperty("IsEnabled");
    AnnounceProperty("IsVisible");
  }
  SetOverride(false, false);
  KORUnicodeString overrideValue;
  if (VisQualitySettings::IsParamOverrideSet(_name, iMode, overrideValue)) {
    SetValue(overrideValue, false, false);
    SetOverride(true, false);
  }
  AnnounceProperty("Override");
  AnnounceProperty("IsEnabled");
  AnnounceProperty("IsVisible");
}

void VisQualityParamUI::UpdateConditions() {
  KORRecord* record = KORRecord::GetMain();
  if (!record) return;
  if (record->IsCapture()) {
    record->SetSoftwareRecordLevel(kRecordLevel, 1);
  } else if (record->IsReplay()) {
    int level = -1;
    record->GetSoftwareRecordLevel(kRecordLevel, level);
    if (level != 1) return;
  }
  VisQualityItemUI::UpdateConditions();
  UpdateState(_mode);
}

// ---------------------------------------------------------------------------------------------
// Published properties and edits

KORString VisQualityParamUI::GetLabelName() const { return (_name + "Label").ToKORString(); }
KORString VisQualityParamUI::GetControlName() const { return (_name + "Control").ToKORString(); }

double VisQualityParamUI::GetFloatValue() const {
  double number = 0;
  _value.ConvertToNum(number, "%le");
  return number;
}

int VisQualityParamUI::GetIntValue() const {
  int number = 0;
  _value.ConvertToNum(number, "%d");
  return number;
}

int VisQualityParamUI::GetEnumValue() const { return std::max(_enumValues.Locate(_value) - 1, 0); }

void VisQualityParamUI::SetBoolValue(bool iValue) {
  SetValue(iValue ? "true" : "false", true, false);
  NotifyDependents();
}

void VisQualityParamUI::SetEnumValue(int iIndex) {
  // A cleared combo echoes -1; a position past the list names no entry.
  if (iIndex < 0 || iIndex >= _enumValues.Size()) return;
  SetValue(_enumValues[iIndex + 1], true, false);
  NotifyDependents();
}

template <class ShowOnSlider>
void VisQualityParamUI::EditNumber(SliderFlags& ioFlags, const KORUnicodeString& iText, const char* iSlider,
                                   ShowOnSlider iShow) {
  // Read at once, so that a value the slider gave leaves no flag behind even when it stops here.
  const bool fromSlider = std::exchange(ioFlags.fromSlider, false);
  if (!ioFlags.force && iText == _value) return;
  ioFlags.force = false;
  SetValue(iText, true, false);
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (slider && !fromSlider) iShow(slider);
}

void VisQualityParamUI::SetIntValue(int iValue) {
  EditNumber(_intFlags, KORUnicodeString::FromNum(iValue), "IntSlider",
             [this, iValue](KORVidCtlSlider* iSlider) { ShowInt(iSlider, iValue); });
}

void VisQualityParamUI::SetFloatValue(double iValue) {
  EditNumber(_floatFlags, KORUnicodeString::FromNum(iValue, "%.1f"), "FloatSlider",
             [this, iValue](KORVidCtlSlider* iSlider) { ShowFloat(iSlider, iValue); });
}

void VisQualityParamUI::SetTwoDecimalFloatValue(double iValue) {
  EditNumber(_twoDecimalFlags, KORUnicodeString::FromNum(iValue, "%.2f"), "TwoDecimalSlider",
             [this, iValue](KORVidCtlSlider* iSlider) { ShowTwoDecimals(iSlider, iValue); });
}

void VisQualityParamUI::SetThreeDecimalFloatValue(double iValue) {
  EditNumber(_threeDecimalFlags, KORUnicodeString::FromNum(iValue, "%.3f"), "ThreeDecimalSlider",
             [this, iValue](KORVidCtlSlider* iSlider) { ShowThreeDecimals(iSlider, iValue); });
}

void VisQualityParamUI::SetPowerIntValue(int iValue) {
  SliderFlags& flags = _powerIntFlags;
  const bool fromSlider = std::exchange(flags.fromSlider, false);
  if (!flags.force && KORUnicodeString::FromNum(iValue) == _value) return;
  flags.force = false;
  const int oldValue = GetIntValue();
  const int64_t step = static_cast<int64_t>(iValue) - oldValue;
  if (iValue > _intMin && (step == 1 || step == -1)) {
    // An arrow step moves to the next power of two, never past the int range.
    const int64_t next = step > 0 ? static_cast<int64_t>(oldValue) * 2 : oldValue / 2;
    iValue = static_cast<int>(std::min<int64_t>(next, Scale::kLargestPowerOfTwo));
  } else if (!Scale::IsPowerOfTwo(iValue)) {
    iValue = Scale::CeilPowerOfTwo(iValue);
    AnnounceProperty("PowerIntValue");
  }
  SetValue(KORUnicodeString::FromNum(iValue), true, false);
  KORVidCtlSlider* slider = FindSlider("PowerIntSlider");
  if (!slider) return;
  flags.useSoftRange = InBounds(iValue, _intSoftMin, _intSoftMax);
  if (flags.useSoftRange != flags.softRangeApplied) {
    flags.softRangeApplied = flags.useSoftRange;
    if (flags.useSoftRange)
      SetRangeOf(slider, flags, Scale::Log2(_intSoftMin), Scale::Log2(_intSoftMax));
    else
      SetRangeOf(slider, flags, Scale::Log2(_intMin), Scale::Log2(_intMax));
  }
  if (!fromSlider) MoveSlider(slider, flags, Scale::Log2(iValue), false);
}

// ---------------------------------------------------------------------------------------------
// Slider handlers

template <class HandPosition>
void VisQualityParamUI::HandleSlider(SliderFlags& ioFlags, KORBaseUnknown* iSender, HandPosition iHand) {
  if (std::exchange(ioFlags.sliderMoved, false)) return;
  if (std::exchange(ioFlags.rangeChanged, false)) return;
  const auto* slider = KORCast<KORVidCtlSlider>(iSender);
  if (!slider) return;
  ioFlags.fromSlider = true;
  iHand(slider->GetValue());
}

void VisQualityParamUI::IntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_intFlags, iSender, [this](int p) { SetIntValue(IntSliderValue(p)); });
}
void VisQualityParamUI::PowerIntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_powerIntFlags, iSender, [this](int p) { SetPowerIntValue(Scale::PowerOfTwo(p)); });
}
void VisQualityParamUI::FloatSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_floatFlags, iSender, [this](int p) { SetFloatValue(FloatSliderValue(p)); });
}
void VisQualityParamUI::TwoDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_twoDecimalFlags, iSender, [this](int p) { SetTwoDecimalFloatValue(TwoDecimalSliderValue(p)); });
}
void VisQualityParamUI::ThreeDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_threeDecimalFlags, iSender, [this](int p) { SetThreeDecimalFloatValue(ThreeDecimalSliderValue(p)); });
}

// ---------------------------------------------------------------------------------------------
// Slider scales

KORVidCtlSlider* VisQualityParamUI::FindSlider(const char* iSlider) const {
  return KORCast<KORVidCtlSlider>(TryRetrieveSypNamedObject(iSlider));
}

void VisQualityParamUI::SetRangeOf(KORVidCtlSlider* iSlider, SliderFlags& ioFlags, int iMinimum, int iMaximum) {
  // The toolkit raises no event for a range change, so the flag must not outlive the call:
  // left set, it would swallow the user's next move.
  ioFlags.rangeChanged = true;
  iSlider->SetRange(iMinimum, iMaximum);
  ioFlags.rangeChanged = false;
}

void VisQualityParamUI::MoveSlider(KORVidCtlSlider* iSlider, SliderFlags& ioFlags, int iPosition,
                                   bool iOnlyWhenDifferent) {
  if (iOnlyWhenDifferent && iSlider->GetValue() == iPosition) return;
  ioFlags.sliderMoved = true;
  iSlider->SetValue(iPosition, true);
}

VisQualitySliderScale VisQualityParamUI::IntScale() const {
  return _intFlags.useSoftRange ? Scale(_intSoftMin, _intSoftMax, _softLogOffset) : Scale(_intMin, _intMax, _logOffset);
}

VisQualitySliderScale VisQualityParamUI::DecimalScale(const SliderFlags& iFlags) const {
  return iFlags.useSoftRange ? Scale(_softMin, _softMax, _softLogOffset) : Scale(_min, _max, _logOffset);
}

VisQualitySliderScale VisQualityParamUI::SamplingFactorScale(const SliderFlags& iFlags) const {
  return iFlags.useSoftRange ? Scale(_softMin, _softMax, _softLogOffset) : Scale(_softMin, _max, _logOffset);
}

void VisQualityParamUI::ShowInt(KORVidCtlSlider* iSlider, int iValue) {
  SliderFlags& flags = _intFlags;
  flags.useSoftRange = InBounds(iValue, _intSoftMin, _intSoftMax);
  int position = iValue;
  if (_name == "MinPathDepth") {
    if (iValue == 0) {
      position = 0;
    } else if (flags.useSoftRange) {
      SetRangeOf(iSlider, flags, _intSoftMin, _intSoftMax);
    } else {
      SetRangeOf(iSlider, flags, 0, Scale::kLogPositions);
      position = Scale(1, _intMax, _logOffset).ValueToPosition(iValue);
    }
  } else if (HasLogIntScale(_name)) {
    position = IntScale().ValueToPosition(iValue);
  } else if (flags.useSoftRange) {
    SetRangeOf(iSlider, flags, _intSoftMin, _intSoftMax);
  } else {
    SetRangeOf(iSlider, flags, _intMin, _intMax);
  }
  MoveSlider(iSlider, flags, position, true);
}

int VisQualityParamUI::IntSliderValue(int iPosition) const {
  if (_name == "MinPathDepth") {
    if (_intFlags.useSoftRange) return iPosition;
    const double value = iPosition == 0 ? 0 : Scale(1, _intMax, _logOffset).PositionToValue(iPosition);
    return Scale::Round(IntoBounds(value, _intMin, _intMax));
  }
  if (!HasLogIntScale(_name)) return iPosition;
  const double value = IntScale().PositionToValue(iPosition);
  return _intFlags.useSoftRange ? Scale::Round(IntoBounds(value, _intSoftMin, _intSoftMax))
                                : Scale::Round(IntoBounds(value, _intMin, _intMax));
}

void VisQualityParamUI::ShowFloat(KORVidCtlSlider* iSlider, double iValue) {
  SliderFlags& flags = _floatFlags;
  flags.useSoftRange = InBounds(iValue, _softMin, _softMax);
  if (HasOffsetFloatScale(_name)) {
    MoveSlider(iSlider, flags, Scale::Round((iValue - _min) / 0.1), false);
  } else if (SwitchesFloatRange(_name)) {
    if (flags.useSoftRange != flags.softRangeApplied) {
      flags.softRangeApplied = flags.useSoftRange;
      if (flags.useSoftRange)
        SetRangeOf(iSlider, flags, Scale::Truncate(_softMin * 10), Scale::Truncate(_softMax * 10));
      else
        SetRangeOf(iSlider, flags, Scale::Truncate(_min * 10), Scale::Truncate(_max * 10));
    }
    MoveSlider(iSlider, flags, Scale::Round(iValue / 0.1), false);
  } else if (HasLogFloatScale(_name)) {
    MoveSlider(iSlider, flags, DecimalScale(flags).ValueToPosition(iValue), false);
  }
  // Other one-decimal parameters leave their slider where it is.
}

double VisQualityParamUI::FloatSliderValue(int iPosition) const {
  if (HasOffsetFloatScale(_name)) return iPosition * 0.1 + _min;
  if (HasLogFloatScale(_name)) return DecimalScale(_floatFlags).PositionToValue(iPosition);
  return iPosition * 0.1;
}

void VisQualityParamUI::ShowTwoDecimals(KORVidCtlSlider* iSlider, double iValue) {
  SliderFlags& flags = _twoDecimalFlags;
  flags.useSoftRange = InBounds(iValue, _softMin, _softMax);
  if (HasLogTwoDecimalScale(_name)) {
    MoveSlider(iSlider, flags, DecimalScale(flags).ValueToPosition(iValue), true);
  } else if (_name == "SamplingFactor") {
    MoveSlider(iSlider, flags, iValue == 0 ? 0 : SamplingFactorScale(flags).ValueToPosition(iValue), true);
  } else {
    if (flags.useSoftRange)
      SetRangeOf(iSlider, flags, Scale::Truncate(_softMin * 100), Scale::Truncate(_softMax * 100));
    else
      SetRangeOf(iSlider, flags, Scale::Truncate(_min * 100), Scale::Truncate(_max * 100));
    MoveSlider(iSlider, flags, Scale::Round(iValue / 0.01), true);
  }
}

double VisQualityParamUI::TwoDecimalSliderValue(int iPosition) const {
  if (HasLogTwoDecimalScale(_name)) return DecimalScale(_twoDecimalFlags).PositionToValue(iPosition);
  if (_name == "SamplingFactor") {
    if (!_twoDecimalFlags.useSoftRange && iPosition == 0) return 0;
    return SamplingFactorScale(_twoDecimalFlags).PositionToValue(iPosition);
  }
  return iPosition * 0.01;
}

void VisQualityParamUI::ShowThreeDecimals(KORVidCtlSlider* iSlider, double iValue) {
  SliderFlags& flags = _threeDecimalFlags;
  flags.useSoftRange = InBounds(iValue, _softMin, _softMax);
  MoveSlider(iSlider, flags, DecimalScale(flags).ValueToPosition(iValue), false);
}

double VisQualityParamUI::ThreeDecimalSliderValue(int iPosition) const {
  return DecimalScale(_threeDecimalFlags).PositionToValue(iPosition);
}

// ---------------------------------------------------------------------------------------------
// Events

KORSYPEvent* VisQualityParamUI::ValueChanged() {
  static VisQualityEventSlot slot("ValueChanged", ClassMetaObject());
  return slot.Get();
}
KORSYPEvent* VisQualityParamUI::OverrideSet() {
  static VisQualityEventSlot slot("OverrideSet", ClassMetaObject());
  return slot.Get();
}
KORSYPEvent* VisQualityParamUI::OverrideRemoved() {
  static VisQualityEventSlot slot("OverrideRemoved", ClassMetaObject());
  return slot.Get();
}
