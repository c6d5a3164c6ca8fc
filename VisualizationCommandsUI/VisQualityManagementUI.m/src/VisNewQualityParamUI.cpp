#include "VisNewQualityParamUI.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "VisQualityEventSlot.h"
#include "VisQualitySliderScale.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisNewQualityParamUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
using Scale = VisQualitySliderScale;

constexpr const char* kCatalog = "VisNewQualityParamUI";
constexpr double kOneDecimal = 0.1;
constexpr double kTwoDecimals = 0.01;
constexpr double kThreeDecimals = 0.001;

// Raised for the lifetime of the guard; never taken below 0.
class DepthGuard {
 public:
  explicit DepthGuard(uint32_t& ioDepth) : _depth(ioDepth) { ++_depth; }
  ~DepthGuard() {
    if (_depth > 0) --_depth;
  }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  uint32_t& _depth;
};

struct KindNames {
  const char* controlTemplate;
  const char* valueProperty;
  const char* dynValueProperty;
};

// Null control template: the type has no control.
KindNames NamesOf(VisQuality::ParamType iType) {
  switch (iType) {
    case VisQuality::Bool: return {"BoolControl", "BoolValue", "DynBoolValue"};
    case VisQuality::Int: return {"IntControl", "IntValue", "DynIntValue"};
    case VisQuality::Float: return {"FloatControl", "FloatValue", "DynFloatValue"};
    case VisQuality::Enum: return {"EnumControl", "EnumValue", "DynEnumValue"};
    case VisQuality::PowerInt: return {"PowerIntControl", "PowerIntValue", "DynPowerIntValue"};
    case VisQuality::Label: return {"LabelControl", nullptr, nullptr};
    case VisQuality::TwoDecimalFloat:
      return {"TwoDecimalFloatControl", "TwoDecimalFloatValue", "DynTwoDecimalFloatValue"};
    case VisQuality::ThreeDecimalFloat:
      return {"ThreeDecimalFloatControl", "ThreeDecimalFloatValue", "DynThreeDecimalFloatValue"};
    default: return {nullptr, nullptr, nullptr};
  }
}

bool IsOneOf(const KORUnicodeString& iName, std::initializer_list<std::string_view> iNames) {
  for (std::string_view name : iNames)
    if (iName.str() == name) return true;
  return false;
}

bool IsStaticMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::StaticMode || iMode == VisQuality::VRMode || iMode == VisQuality::GIStaticMode;
}
bool IsDynamicMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::DynamicMode || iMode == VisQuality::GIDynamicMode;
}

// Values read back from a slider stay inside the bounds: the top position reads as the
// maximum exactly.
double ClampToBounds(double iValue, double iLow, double iHigh) {
  if (iValue < iLow) return iLow;
  if (iValue > iHigh - 1) return iHigh;
  return iValue;
}

void MoveIfDifferent(KORVidCtlSlider* iSlider, int iPosition) {
  if (iSlider->GetValue() != iPosition) iSlider->SetValue(iPosition, true);
}

int ParseInt(const KORUnicodeString& iText) {
  int number = 0;
  iText.ConvertToNum(number);
  return number;
}

double ParseDouble(const KORUnicodeString& iText) {
  double number = 0;
  iText.ConvertToNum(number);
  return number;
}

// The static widget and its Dyn twin, or neither when one is missing.
template <class W>
std::pair<W*, W*> FindPair(const KORVidCtl* iOwner, const KORUnicodeString& iName) {
  W* first = KORCast<W>(iOwner->TryRetrieveSypNamedObject(iName));
  W* second = KORCast<W>(iOwner->TryRetrieveSypNamedObject(KORUnicodeString("Dyn") + iName));
  if (!first || !second) return {nullptr, nullptr};
  return {first, second};
}

template <class W, class V>
std::pair<W*, W*> SetPairRange(const KORVidCtl* iOwner, const char* iName, V iMinimum, V iMaximum) {
  auto pair = FindPair<W>(iOwner, iName);
  if (pair.first) {
    pair.first->SetRange(iMinimum, iMaximum);
    pair.second->SetRange(iMinimum, iMaximum);
  }
  return pair;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and template

VisNewQualityParamUI::VisNewQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode)
    : VisQualityItemUI(iName), _name(iName) {
  _paramType = VisQualitySettings::GetParamType(iName, iMode);
  _linkMode = VisQualitySettings::GetDynamicLinkedToStaticMode(iName, iMode);
  _range = VisQualitySettings::GetParamRange(iName, iMode);
  _softRange = VisQualitySettings::GetParamSoftRange(iName, iMode);
  _rangeMergedWithPreset = VisQualitySettings::IsParamRangeMergedWithPreset(iName, iMode);
  const auto decimalBounds = [this](double iStep) {
    VisQualityServices::GetMinMax(_range, _min, _max);
    VisQualityServices::GetMinMax(_softRange, _softMin, _softMax);
    _softLogOffset = Scale::ComputeLogOffset(_softMin, _softMax, iStep, Scale::kLogPositions);
    _logOffset = Scale::ComputeLogOffset(_min, _max, iStep, Scale::kLogPositions);
  };
  switch (_paramType) {
    case VisQuality::Int:
    case VisQuality::PowerInt:
      VisQualityServices::GetMinMax(_range, _intMin, _intMax);
      VisQualityServices::GetMinMax(_softRange, _intSoftMin, _intSoftMax);
      if (_paramType == VisQuality::Int) {
        _softLogOffset = Scale::ComputeLogOffset(_intSoftMin, _intSoftMax, 1.0, Scale::kLogPositions);
        _logOffset = Scale::ComputeLogOffset(_intMin, _intMax, 1.0, Scale::kLogPositions);
      }
      break;
    case VisQuality::Float: decimalBounds(kOneDecimal); break;
    case VisQuality::TwoDecimalFloat: decimalBounds(kTwoDecimals); break;
    case VisQuality::ThreeDecimalFloat: decimalBounds(kThreeDecimals); break;
    default: break;
  }
  if (_linkMode == VisQualityParamList::FollowStaticDisabled) AddDependent(this);
}

VisNewQualityParamUI::~VisNewQualityParamUI() = default;

VisNewQualityParamUI* VisNewQualityParamUI::Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                                   const KORUnicodeString& iTemplateName) {
  const char* controlTemplate = NamesOf(VisQualitySettings::GetParamType(iName, iMode)).controlTemplate;
  if (!controlTemplate) return nullptr;
  auto* paramUI = new VisNewQualityParamUI(iName, iMode);
  // A hidden parameter takes no room.
  paramUI->SetLayoutWhenUnvisibleFlag(false);
  if (paramUI->_paramType == VisQuality::Bool) {
    paramUI->SetValue("true", true, false);
    paramUI->SetDynValue("true", true, false);
  }
  paramUI->SetCustomStyle("VisNewQualityParamUI.sypstyle", iTemplateName.c_str(), controlTemplate);
  return paramUI;
}

const char* VisNewQualityParamUI::GetResourceFilename(int iLevel) const {
  return iLevel < 1 ? "VisNewQualityParamUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

void VisNewQualityParamUI::TemplateDataUpdated() {
  const KORUnicodeString tooltip = KORMsgCatalog::BuildMessage(kCatalog, _name + "Control" + ".Tooltip", "");
  SetShortHelp(tooltip);

  std::pair<KORVidCtl*, KORVidCtl*> spinBoxes{nullptr, nullptr};
  switch (_paramType) {
    case VisQuality::Int:
      spinBoxes = SetPairRange<KORVidCtlSpinBox>(this, "IntSpinBox", _intMin, _intMax);
      if (IsOneOf(_name, {"CullMinPixelSize", "SSAOMaxBlurLevel", "MaxBloomQuality"}))
        SetPairRange<KORVidCtlSlider>(this, "IntSlider", _intMin, _intMax);
      else if (_name == "MaxPathDepth")
        SetPairRange<KORVidCtlSlider>(this, "IntSlider", _intSoftMin, _intSoftMax);
      break;
    case VisQuality::PowerInt:
      spinBoxes = SetPairRange<KORVidCtlSpinBox>(this, "PowerIntSpinBox", _intMin, _intMax);
      SetPairRange<KORVidCtlSlider>(this, "PowerIntSlider", Scale::Log2(_intSoftMin), Scale::Log2(_intSoftMax));
      break;
    case VisQuality::Float:
      spinBoxes = SetPairRange<KORVidCtlDoubleSpinBox>(this, "FloatSpinBox", _min, _max);
      if (IsOneOf(_name, {"GIDownsamplingFactor", "DownsamplingFactor", "LODQuality"}))
        SetPairRange<KORVidCtlSlider>(this, "FloatSlider", 0, Scale::Truncate((_max - _min) * 10));
      else if (IsOneOf(_name, {"GaussSize", "GaussWeight"}))
        SetPairRange<KORVidCtlSlider>(this, "FloatSlider", Scale::Truncate(_softMin * 10),
                                      Scale::Truncate(_softMax * 10));
      break;
    case VisQuality::TwoDecimalFloat:
      spinBoxes = SetPairRange<KORVidCtlDoubleSpinBox>(this, "TwoDecimalFloatSpinBox", _min, _max);
      if (_name == "GlossyThreshold")
        SetPairRange<KORVidCtlSlider>(this, "TwoDecimalSlider", Scale::Truncate(_min * 100),
                                      Scale::Truncate(_max * 100));
      break;
    case VisQuality::ThreeDecimalFloat:
      spinBoxes = SetPairRange<KORVidCtlDoubleSpinBox>(this, "ThreeDecimalFloatSpinBox", _min, _max);
      break;
    case VisQuality::Enum: FillEnumCombos(false); return;
    default: return;
  }
  if (spinBoxes.first && !_range.IsEmpty()) {
    for (KORVidCtl* spinBox : {spinBoxes.first, spinBoxes.second}) {
      spinBox->SetShortHelp(_range);
      spinBox->SetLongHelp(tooltip);
    }
  }
}

bool VisNewQualityParamUI::FillEnumCombos(bool iMergePresets) {
  KORBaseUnknown* combo = TryRetrieveSypNamedObject("EnumCombo");
  KORBaseUnknown* dynCombo = TryRetrieveSypNamedObject("DynEnumCombo");
  if (!combo && !dynCombo) return false;

  _enumValues.Empty();
  KORListValKORUnicodeString texts;
  const KORListValKORUnicodeString rangeList = VisQualityServices::GetListFromString(_range, ";");
  if (iMergePresets) {
    for (int id = VisQuality::Low; id <= VisQuality::Default; ++id) {
      const auto presetID = static_cast<VisQuality::PresetID>(id);
      VisQualityTools* staticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
      VisQualityData data;
      if (!staticTools || staticTools->GetPresetData(presetID, data, "") != 0) continue;
      KORUnicodeString value;
      data.GetValue(_name, value);
      _enumValues.Append(value);
      texts.Append(VisQualityTools::GetPresetDisplayName(presetID, VisQuality::StaticMode) + "-(" +
                   VisQualityServices::GetParamNLSValue(_name, value) + ")");
    }
  }
  for (const KORUnicodeString& entry : rangeList.Values()) {
    if (_enumValues.Locate(entry) != 0) continue;
    _enumValues.Append(entry);
    texts.Append(VisQualityServices::GetParamNLSValue(_name, entry));
  }
  for (KORBaseUnknown* object : {combo, dynCombo}) {
    if (auto* simpleCombo = KORCast<KORVidCtlSimpleCombo>(object)) {
      simpleCombo->Clear();
      simpleCombo->AddItems(texts);
    }
  }
  // The initial value's position counts range entries, not list entries; when the list has no
  // such position the value stays as it is.
  const int initial = rangeList.Size();
  if (initial >= 1 && initial <= _enumValues.Size()) {
    SetValue(_enumValues[initial], true, false);
    SetDynValue(_enumValues[initial], true, false);
  }
  // Clearing unselected the combos; have them select the current values again.
  AnnounceValue();
  AnnounceDynValue();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Programmatic values and state

void VisNewQualityParamUI::SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce) {
  if (iValue == _value || _disabled || _override) return;
  if (iForce) _forceSync = true;
  _value = iValue;
  AnnounceValue();
  if (iNotify) SendEvent(ValueChanged());

  KORUnicodeString linked;
  switch (_linkMode) {
    case VisQualityParamList::FollowStaticDisabled:
    case VisQualityParamList::FollowStaticHidden: linked = _value; break;
    case VisQualityParamList::EnabledIfStaticTrue:
    case VisQualityParamList::VisibleIfStaticTrue: linked = _value == "false" ? "false" : ""; break;
    default: break;
  }
  if (linked == _linkedValue) return;
  _linkedValue = linked;
  // The dynamic controls show the linked value; the stored dynamic value stays.
  const KORUnicodeString stored = _dynValue;
  if (!_linkedValue.IsEmpty()) _dynValue = _linkedValue;
  AnnounceDynValue();
  _dynValue = stored;
  if (_linkMode == VisQualityParamList::EnabledIfStaticTrue) {
    AnnounceProperty("IsDynDisabled");
    AnnounceProperty("IsDynEnabled");
  } else if (_linkMode == VisQualityParamList::VisibleIfStaticTrue) {
    AnnounceProperty("IsDynVisible");
  }
}

void VisNewQualityParamUI::SetDynValue(const KORUnicodeString& iValue, bool iNotify, bool /*iForce*/) {
  if (iValue == _dynValue || _override || _dynDisabled) return;
  _dynValue = iValue;
  if (_linkedValue.IsEmpty()) AnnounceDynValue();
  if (iNotify) SendEvent(DynValueChanged());
}

void VisNewQualityParamUI::SetOverride(bool iOn, bool iNotify) {
  if (_disabled && _dynDisabled) return;
  if (_override == iOn) return;
  _override = iOn;
  if (iNotify) SendEvent(iOn ? OverrideSet() : OverrideRemoved());
  AnnounceProperty("Override");
  AnnounceProperty("IsEnabled");
  AnnounceProperty("IsDynEnabled");
}

void VisNewQualityParamUI::UpdateDisabled(VisQuality::RenderMode iMode) {
  KORUnicodeString disabledValue;
  const bool disabled = VisQualitySettings::IsParamDisabled(_name, iMode, disabledValue);
  if (IsStaticMode(iMode)) {
    if (disabled == _disabled) return;
    if (disabled) {
      _override = false;
      SetValue(disabledValue, false, false);
    }
    _disabled = disabled;
    AnnounceProperty("Override");
    AnnounceProperty("IsEnabled");
    AnnounceProperty("IsDisabled");
  } else if (IsDynamicMode(iMode)) {
    if (disabled == _dynDisabled) return;
    if (disabled) {
      _override = false;
      SetDynValue(disabledValue, false, false);
    }
    _dynDisabled = disabled;
    AnnounceProperty("Override");
    AnnounceProperty("IsDynEnabled");
    AnnounceProperty("IsDynDisabled");
  }
}

void VisNewQualityParamUI::UpdateHidden(VisQuality::RenderMode iMode) {
  const bool hidden = VisQualitySettings::IsParamHidden(_name, iMode);
  if (IsStaticMode(iMode)) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    AnnounceProperty("Override");
    AnnounceProperty("IsEnabled");
    AnnounceProperty("IsVisible");
  } else if (IsDynamicMode(iMode)) {
    if (hidden == _dynHidden) return;
    _dynHidden = hidden;
    AnnounceProperty("IsDynVisible");
  }
}

void VisNewQualityParamUI::UpdateState(VisQuality::RenderMode iMode, bool iPresetLinked) {
  UpdateDisabled(iMode);
  UpdateHidden(iMode);
  SetOverride(false, false);
  _presetLinked = iPresetLinked;
  KORUnicodeString overrideValue;
  if (VisQualitySettings::IsParamOverrideSet(_name, iMode, overrideValue)) {
    if (iMode == VisQuality::StaticMode)
      SetValue(overrideValue, false, false);
    else
      SetDynValue(overrideValue, false, false);
    SetOverride(true, false);
  }
  UpdateConditions();
  AnnounceProperty("Override");
}

void VisNewQualityParamUI::SetDynamicHideMode(bool iOn) {
  if (_dynamicHideMode == iOn) return;
  _dynamicHideMode = iOn;
  AnnounceProperty("IsDynVisible");
}

void VisNewQualityParamUI::SetGoupMerge() {
  if (_goupMerge) return;
  if (_rangeMergedWithPreset) FillEnumCombos(true);
  _goupMerge = true;
  AnnounceProperty("GoupMerge");
}

void VisNewQualityParamUI::UpdateConditions() {
  VisQualityItemUI::UpdateConditions();
  AnnounceProperty("IsDisabled");
  AnnounceProperty("IsEnabled");
  AnnounceProperty("IsDynDisabled");
  AnnounceProperty("IsDynEnabled");
  AnnounceProperty("IsVisible");
}

void VisNewQualityParamUI::AnnounceValue() {
  if (const char* property = NamesOf(_paramType).valueProperty) AnnounceProperty(property);
}

void VisNewQualityParamUI::AnnounceDynValue() {
  if (const char* property = NamesOf(_paramType).dynValueProperty) AnnounceProperty(property);
}

// ---------------------------------------------------------------------------------------------
// Published properties

KORString VisNewQualityParamUI::GetLabelName() const { return _name.ToKORString() + "Label"; }
KORString VisNewQualityParamUI::GetControlName() const { return _name.ToKORString() + "Control"; }

double VisNewQualityParamUI::GetFloatValue() const { return ParseDouble(_value); }
double VisNewQualityParamUI::GetDynFloatValue() const { return ParseDouble(_dynValue); }
int VisNewQualityParamUI::GetIntValue() const { return ParseInt(_value); }
int VisNewQualityParamUI::GetDynIntValue() const { return ParseInt(_dynValue); }

int VisNewQualityParamUI::GetEnumValue() const {
  const int position = _enumValues.Locate(_value);
  return position ? position - 1 : 0;
}
int VisNewQualityParamUI::GetDynEnumValue() const {
  const int position = _enumValues.Locate(_dynValue);
  return position ? position - 1 : 0;
}

bool VisNewQualityParamUI::GetIsDisabled() const { return _disabled || _override || _conditionDisabled; }

bool VisNewQualityParamUI::GetIsDynDisabled() const {
  return _dynDisabled || _override || _conditionDynDisabled || _presetLinked ||
         _linkMode == VisQualityParamList::FollowStaticDisabled ||
         (_linkMode == VisQualityParamList::EnabledIfStaticTrue && !(_value == "true"));
}

bool VisNewQualityParamUI::GetIsVisible() const { return !_hidden && !_conditionHidden; }

bool VisNewQualityParamUI::GetIsDynVisible() const {
  return !_dynHidden && !_dynamicHideMode && _linkMode != VisQualityParamList::FollowStaticHidden &&
         (_linkMode != VisQualityParamList::VisibleIfStaticTrue || _value == "true");
}

void VisNewQualityParamUI::SetBoolValue(bool iValue) { EditBool(Column::Static, iValue); }
void VisNewQualityParamUI::SetDynBoolValue(bool iValue) { EditBool(Column::Dynamic, iValue); }
void VisNewQualityParamUI::SetEnumValue(int iIndex) { EditEnum(Column::Static, iIndex); }
void VisNewQualityParamUI::SetDynEnumValue(int iIndex) { EditEnum(Column::Dynamic, iIndex); }
void VisNewQualityParamUI::SetIntValue(int iValue) { EditInt(Column::Static, iValue); }
void VisNewQualityParamUI::SetDynIntValue(int iValue) { EditInt(Column::Dynamic, iValue); }
void VisNewQualityParamUI::SetFloatValue(double iValue) { EditDecimal(Column::Static, Decimals::One, iValue); }
void VisNewQualityParamUI::SetDynFloatValue(double iValue) { EditDecimal(Column::Dynamic, Decimals::One, iValue); }
void VisNewQualityParamUI::SetTwoDecimalFloatValue(double iValue) {
  EditDecimal(Column::Static, Decimals::Two, iValue);
}
void VisNewQualityParamUI::SetDynTwoDecimalFloatValue(double iValue) {
  EditDecimal(Column::Dynamic, Decimals::Two, iValue);
}
void VisNewQualityParamUI::SetThreeDecimalFloatValue(double iValue) {
  EditDecimal(Column::Static, Decimals::Three, iValue);
}
void VisNewQualityParamUI::SetDynThreeDecimalFloatValue(double iValue) {
  EditDecimal(Column::Dynamic, Decimals::Three, iValue);
}
void VisNewQualityParamUI::SetPowerIntValue(int iValue) { EditPowerInt(Column::Static, iValue); }
void VisNewQualityParamUI::SetDynPowerIntValue(int iValue) { EditPowerInt(Column::Dynamic, iValue); }

// ---------------------------------------------------------------------------------------------
// Edits from the template's controls

void VisNewQualityParamUI::Store(Column iColumn, const KORUnicodeString& iText) {
  if (iColumn == Column::Static)
    SetValue(iText, true, false);
  else
    SetDynValue(iText, true, false);
}

bool VisNewQualityParamUI::TakeEdit(Column iColumn, const KORUnicodeString& iText) {
  const bool forced = std::exchange(_forceSync, false);
  return forced || !(iText == Stored(iColumn));
}

void VisNewQualityParamUI::EditBool(Column iColumn, bool iValue) {
  const KORUnicodeString text = iValue ? "true" : "false";
  if (!TakeEdit(iColumn, text)) return;
  Store(iColumn, text);
  NotifyDependents();
}

void VisNewQualityParamUI::EditEnum(Column iColumn, int iIndex) {
  // A cleared combo echoes -1; an index past the list names no value either.
  if (iIndex < 0 || iIndex >= _enumValues.Size()) return;
  const KORUnicodeString text = _enumValues[iIndex + 1];
  if (!TakeEdit(iColumn, text)) return;
  Store(iColumn, text);
  NotifyDependents();
}

void VisNewQualityParamUI::EditInt(Column iColumn, int iValue) {
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue);
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard guard(_updateDepth);
  Store(iColumn, text);
  UpdateIntSlider(iColumn == Column::Static ? "IntSlider" : "DynIntSlider", iValue);
}

void VisNewQualityParamUI::EditDecimal(Column iColumn, Decimals iDecimals, double iValue) {
  if (!std::isfinite(iValue)) return;
  const bool isStatic = iColumn == Column::Static;
  const char* format = iDecimals == Decimals::One ? "%.1f" : iDecimals == Decimals::Two ? "%.2f" : "%.3f";
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue, format);
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard guard(_updateDepth);
  Store(iColumn, text);
  switch (iDecimals) {
    case Decimals::One: UpdateFloatSlider(isStatic ? "FloatSlider" : "DynFloatSlider", iValue); break;
    case Decimals::Two: UpdateTwoDecimalSlider(isStatic ? "TwoDecimalSlider" : "DynTwoDecimalSlider", iValue); break;
    case Decimals::Three:
      UpdateThreeDecimalSlider(isStatic ? "ThreeDecimalSlider" : "DynThreeDecimalSlider", iValue);
      break;
  }
}

void VisNewQualityParamUI::EditPowerInt(Column iColumn, int iValue) {
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue);
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard guard(_updateDepth);
  if (iColumn == Column::Static) {
    const int oldValue = ParseInt(_value);
    SetValue(text, true, false);
    ApplyPowerIntValue("PowerIntSlider", iValue, oldValue, false);
  } else {
    ApplyPowerIntValue("DynPowerIntSlider", iValue, ParseInt(_dynValue), true);
  }
}

template <class Convert>
void VisNewQualityParamUI::HandleSlider(Column iColumn, KORBaseUnknown* iSender, Convert iConvert) {
  if (_updateDepth != 0) return;
  DepthGuard sliderGuard(_sliderEventDepth);
  const auto* slider = KORCast<KORVidCtlSlider>(iSender);
  if (!slider) return;
  const KORUnicodeString text = iConvert(slider->GetValue());
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard updateGuard(_updateDepth);
  Store(iColumn, text);
}

void VisNewQualityParamUI::IntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender, [this](int p) { return KORUnicodeString::FromNum(IntSliderValue(p)); });
}
void VisNewQualityParamUI::DynIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender, [this](int p) { return KORUnicodeString::FromNum(IntSliderValue(p)); });
}
void VisNewQualityParamUI::PowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender, [](int p) { return KORUnicodeString::FromNum(Scale::PowerOfTwo(p)); });
}
void VisNewQualityParamUI::DynPowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender, [](int p) { return KORUnicodeString::FromNum(Scale::PowerOfTwo(p)); });
}
void VisNewQualityParamUI::FloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(FloatSliderValue(p), "%.1f"); });
}
void VisNewQualityParamUI::DynFloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(FloatSliderValue(p), "%.1f"); });
}
void VisNewQualityParamUI::TwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(TwoDecimalSliderValue(p), "%.2f"); });
}
void VisNewQualityParamUI::DynTwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(TwoDecimalSliderValue(p), "%.2f"); });
}
void VisNewQualityParamUI::ThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(ThreeDecimalSliderValue(p), "%.3f"); });
}
void VisNewQualityParamUI::DynThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(ThreeDecimalSliderValue(p), "%.3f"); });
}

// ---------------------------------------------------------------------------------------------
// Slider scales

VisQualitySliderScale VisNewQualityParamUI::IntScale() const {
  return _useSoftRange ? Scale(_intSoftMin, _intSoftMax, _softLogOffset) : Scale(_intMin, _intMax, _logOffset);
}

VisQualitySliderScale VisNewQualityParamUI::DecimalScale() const {
  return _useSoftRange ? Scale(_softMin, _softMax, _softLogOffset) : Scale(_min, _max, _logOffset);
}

void VisNewQualityParamUI::UseSoftRangeFor(double iValue, double iSoftMin, double iSoftMax) {
  _useSoftRange = iSoftMin <= iValue && iValue <= iSoftMax;
}

KORVidCtlSlider* VisNewQualityParamUI::FindSlider(const char* iSlider) const {
  return KORCast<KORVidCtlSlider>(TryRetrieveSypNamedObject(iSlider));
}

namespace {
bool IsLogIntParameter(const KORUnicodeString& iName) {
  return IsOneOf(iName, {"FinalNoOfPhotons", "CausticNoOfPhotons", "PathDepth", "CausticPathDepth"});
}
bool IsOffsetFloatParameter(const KORUnicodeString& iName) {
  return IsOneOf(iName, {"GIDownsamplingFactor", "DownsamplingFactor", "LODQuality"});
}
bool IsRangeSwitchingFloatParameter(const KORUnicodeString& iName) {
  return IsOneOf(iName, {"GaussSize", "GaussWeight"});
}
bool IsLogFloatParameter(const KORUnicodeString& iName) { return IsOneOf(iName, {"PhotonRadius", "CausticRadius"}); }
bool IsLogTwoDecimalParameter(const KORUnicodeString& iName) {
  return IsOneOf(iName, {"MaxSampleLuminance", "CausticRadius", "WavefrontCausticPhotonsRadius", "SamplingFactor",
                         "RoughnessThreshold"});
}
}  // namespace

void VisNewQualityParamUI::UpdateIntSlider(const char* iSlider, int iValue) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  UseSoftRangeFor(iValue, _intSoftMin, _intSoftMax);
  int position = iValue;
  if (_name == "MinPathDepth") {
    if (iValue == 0) {
      position = 0;
    } else if (_useSoftRange) {
      slider->SetRange(_intSoftMin, _intSoftMax);
    } else {
      slider->SetRange(0, Scale::kLogPositions);
      position = Scale(1, _intMax, _logOffset).ValueToPosition(iValue);
    }
  } else if (IsLogIntParameter(_name)) {
    position = IntScale().ValueToPosition(iValue);
  } else if (_useSoftRange) {
    slider->SetRange(_intSoftMin, _intSoftMax);
  } else {
    slider->SetRange(_intMin, _intMax);
  }
  MoveIfDifferent(slider, position);
}

int VisNewQualityParamUI::IntSliderValue(int iPosition) const {
  if (_name == "MinPathDepth") {
    if (_useSoftRange) return iPosition;
    const double value = iPosition == 0 ? 0 : Scale(1, _intMax, _logOffset).PositionToValue(iPosition);
    return Scale::Round(ClampToBounds(value, _intMin, _intMax));
  }
  if (IsLogIntParameter(_name)) {
    const double value = IntScale().PositionToValue(iPosition);
    return _useSoftRange ? Scale::Round(ClampToBounds(value, _intSoftMin, _intSoftMax))
                         : Scale::Round(ClampToBounds(value, _intMin, _intMax));
  }
  return iPosition;
}

void VisNewQualityParamUI::UpdateFloatSlider(const char* iSlider, double iValue) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  UseSoftRangeFor(iValue, _softMin, _softMax);
  if (IsOffsetFloatParameter(_name)) {
    slider->SetValue(Scale::Truncate((iValue - _min) / kOneDecimal + 0.5), true);
  } else if (IsRangeSwitchingFloatParameter(_name)) {
    if (_useSoftRange != _softRangeApplied) {
      _softRangeApplied = _useSoftRange;
      if (_useSoftRange)
        slider->SetRange(Scale::Truncate(_softMin * 10), Scale::Truncate(_softMax * 10));
      else
        slider->SetRange(Scale::Truncate(_min * 10), Scale::Truncate(_max * 10));
    }
    slider->SetValue(Scale::Truncate(iValue / kOneDecimal + 0.5), true);
  } else if (IsLogFloatParameter(_name)) {
    MoveIfDifferent(slider, DecimalScale().ValueToPosition(iValue));
  }
}

double VisNewQualityParamUI::FloatSliderValue(int iPosition) const {
  if (IsOffsetFloatParameter(_name)) return iPosition * kOneDecimal + _min;
  if (IsLogFloatParameter(_name)) return DecimalScale().PositionToValue(iPosition);
  return iPosition * kOneDecimal;
}

void VisNewQualityParamUI::UpdateTwoDecimalSlider(const char* iSlider, double iValue) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  UseSoftRangeFor(iValue, _softMin, _softMax);
  if (IsLogTwoDecimalParameter(_name)) {
    MoveIfDifferent(slider, DecimalScale().ValueToPosition(iValue));
    return;
  }
  if (_useSoftRange)
    slider->SetRange(Scale::Truncate(_softMin * 100), Scale::Truncate(_softMax * 100));
  else
    slider->SetRange(Scale::Truncate(_min * 100), Scale::Truncate(_max * 100));
  MoveIfDifferent(slider, Scale::Truncate(iValue / kTwoDecimals + 0.5));
}

double VisNewQualityParamUI::TwoDecimalSliderValue(int iPosition) const {
  if (IsLogTwoDecimalParameter(_name)) return DecimalScale().PositionToValue(iPosition);
  return iPosition * kTwoDecimals;
}

void VisNewQualityParamUI::UpdateThreeDecimalSlider(const char* iSlider, double iValue) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  UseSoftRangeFor(iValue, _softMin, _softMax);
  MoveIfDifferent(slider, DecimalScale().ValueToPosition(iValue));
}

double VisNewQualityParamUI::ThreeDecimalSliderValue(int iPosition) const {
  return DecimalScale().PositionToValue(iPosition);
}

void VisNewQualityParamUI::ApplyPowerIntValue(const char* iSlider, int& ioValue, int iOldValue, bool iDynamic) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  const int64_t step = static_cast<int64_t>(ioValue) - iOldValue;
  if (ioValue > _intMin && (step == 1 || step == -1)) {
    // An arrow step moves to the next power of two, never past the int range.
    const int64_t next = step > 0 ? static_cast<int64_t>(iOldValue) * 2 : iOldValue / 2;
    ioValue = next > Scale::kLargestPowerOfTwo ? Scale::kLargestPowerOfTwo : static_cast<int>(next);
  } else if (!Scale::IsPowerOfTwo(ioValue)) {
    ioValue = Scale::CeilPowerOfTwo(ioValue);
    AnnounceProperty(iDynamic ? "DynPowerIntValue" : "PowerIntValue");
  }
  Store(iDynamic ? Column::Dynamic : Column::Static, KORUnicodeString::FromNum(ioValue));
  UseSoftRangeFor(ioValue, _intSoftMin, _intSoftMax);
  if (_useSoftRange != _softRangeApplied) {
    _softRangeApplied = _useSoftRange;
    if (_useSoftRange)
      slider->SetRange(Scale::Log2(_intSoftMin), Scale::Log2(_intSoftMax));
    else
      slider->SetRange(Scale::Log2(_intMin), Scale::Log2(_intMax));
  }
  slider->SetValue(Scale::Log2(ioValue), true);
}

// ---------------------------------------------------------------------------------------------
// Events

KORSYPEvent* VisNewQualityParamUI::DynValueChanged() {
  static VisQualityEventSlot slot("DynValueChanged", ClassMetaObject());
  return slot.Get();
}
KORSYPEvent* VisNewQualityParamUI::ValueChanged() {
  static VisQualityEventSlot slot("ValueChanged", ClassMetaObject());
  return slot.Get();
}
KORSYPEvent* VisNewQualityParamUI::OverrideSet() {
  static VisQualityEventSlot slot("OverrideSet", ClassMetaObject());
  return slot.Get();
}
KORSYPEvent* VisNewQualityParamUI::OverrideRemoved() {
  static VisQualityEventSlot slot("OverrideRemoved", ClassMetaObject());
  return slot.Get();
}
