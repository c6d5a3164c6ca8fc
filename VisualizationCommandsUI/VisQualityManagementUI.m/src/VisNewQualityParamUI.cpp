/*
 * Edits one quality parameter in two columns, static and dynamic, each held as text in _value or
 * _dynValue. A change in a control comes in through an Edit method or HandleSlider, passes
 * TakeEdit, is stored by SetValue or SetDynValue and goes out again as a property notification and
 * an event. UpdateState brings in disabled values and overrides through the same two setters,
 * without events. Since a notification can make the bound controls write back, TakeEdit and the
 * depth counters _updateDepth and _sliderEventDepth stop the echoes between spin box and slider.
 */
#include "VisNewQualityParamUI.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "VisQualityEventSlot.h"
#include "VisQualitySliderScale.h"
#include "kor/KORDepthGuard.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"

KOR_DEFINE_METACLASS(VisNewQualityParamUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
using Scale = VisQualitySliderScale;
using Placement = VisQualitySliderRange::Placement;

constexpr const char* kCatalog = "VisNewQualityParamUI";

using DepthGuard = KORDepthGuard<uint16_t>;

// The property names have to match those the class publishes, since AnnounceValue and
// AnnounceDynValue notify by name. A type may have a control and no value, as Label does; nothing
// is announced for it then.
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

bool IsStaticMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::StaticMode || iMode == VisQuality::VRMode || iMode == VisQuality::GIStaticMode;
}
bool IsDynamicMode(VisQuality::RenderMode iMode) {
  return iMode == VisQuality::DynamicMode || iMode == VisQuality::GIDynamicMode;
}

// The range is set before the position, so the position is applied within the range it was
// computed for. GetValue is read after that, because a new range may already have moved the
// slider.
void Place(KORVidCtlSlider* iSlider, const Placement& iPlacement) {
  if (iPlacement.range) iSlider->SetRange(iPlacement.range->minimum, iPlacement.range->maximum);
  if (iPlacement.MovesFrom(iSlider->GetValue())) iSlider->SetValue(iPlacement.position, true);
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
  // The twin has the same name with Dyn in front, so IntSlider goes with DynIntSlider.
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

void SetSliderPairRange(const KORVidCtl* iOwner, const char* iName,
                        const std::optional<VisQualitySliderRange::Bounds>& iRange) {
  if (iRange) SetPairRange<KORVidCtlSlider>(iOwner, iName, iRange->minimum, iRange->maximum);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and template

VisNewQualityParamUI::VisNewQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode)
    : VisNewQualityParamUI(iName, VisQualityBackEnd::GetCatalog().FindParameter(iName, iMode)) {}

// An unknown name gets a substitute entry from the back end, so _parameter is never null and the
// methods use it unchecked. _sliders is built from *_parameter, which requires _parameter to be
// declared before it in the class, as members are initialised in declaration order.
VisNewQualityParamUI::VisNewQualityParamUI(const KORUnicodeString& iName,
                                           const VisQualityCatalog::Parameter* iParameter)
    : VisQualityItemUI(iName),
      _parameter(iParameter ? iParameter : &VisQualityBackEnd::StandIn(iName)),
      _sliders(&VisQualitySliderRange::Of(*_parameter, VisQualitySliderRange::Generation::New)) {
  // Exists only for parameters whose dynamic column depends on the static one; SetValue and
  // SetDynValue take a null pointer to mean an independent parameter.
  if (_parameter->linkMode != VisQualityParamList::Independent) _linkedValue = std::make_unique<KORUnicodeString>();
  if (_parameter->linkMode == VisQualityParamList::FollowStaticDisabled) AddDependent(this);
}

VisNewQualityParamUI::~VisNewQualityParamUI() = default;

VisNewQualityParamUI* VisNewQualityParamUI::Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                                   const KORUnicodeString& iTemplateName) {
  // The catalogue entry is found once and read by the constructor.
  const VisQualityCatalog::Parameter* parameter = VisQualityBackEnd::GetCatalog().FindParameter(iName, iMode);
  // An unknown parameter and one of a type without a control both end in null here, before a
  // widget is made, so the caller has to test the result.
  const char* controlTemplate = NamesOf(parameter ? parameter->type : VisQuality::UnknownType).controlTemplate;
  if (!controlTemplate) return nullptr;
  auto* paramUI = new VisNewQualityParamUI(iName, parameter);
  // A hidden parameter takes no room.
  paramUI->SetLayoutWhenUnvisibleFlag(false);
  // A Bool starts as true in both columns and keeps that until a preset, an override or an edit
  // gives another value.
  if (paramUI->_parameter->type == VisQuality::Bool) {
    paramUI->SetValue("true", true, false);
    paramUI->SetDynValue("true", true, false);
  }
  paramUI->SetCustomStyle("VisNewQualityParamUI.sypstyle", iTemplateName.c_str(), controlTemplate);
  return paramUI;
}

// Level 0 names this class's own resource, and further levels are handed to the base class one
// lower: level 2 here is level 1 there.
const char* VisNewQualityParamUI::GetResourceFilename(int iLevel) const {
  return iLevel < 1 ? "VisNewQualityParamUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

void VisNewQualityParamUI::TemplateDataUpdated() {
  // The template's bindings have just read every flag; only a change needs announcing.
  TakeAsAnnounced(Flag::IsEnabled, GetIsEnabled());
  TakeAsAnnounced(Flag::IsDisabled, GetIsDisabled());
  TakeAsAnnounced(Flag::IsDynEnabled, GetIsDynEnabled());
  TakeAsAnnounced(Flag::IsDynDisabled, GetIsDynDisabled());
  TakeAsAnnounced(Flag::IsVisible, GetIsVisible());
  TakeAsAnnounced(Flag::IsDynVisible, GetIsDynVisible());
  static const KORUnicodeString catalog = kCatalog;
  const KORUnicodeString tooltip = KORMsgCatalog::BuildMessage(catalog, _parameter->name.str() + "Control.Tooltip", "");
  SetShortHelp(tooltip);

  const VisQualitySliderRange::Bounds intBounds = _sliders->IntBounds();
  std::pair<KORVidCtl*, KORVidCtl*> spinBoxes{nullptr, nullptr};
  // The numeric cases give the spin boxes their limits and the sliders a starting scale, which
  // later edits may change through ShowOnSlider. ThreeDecimalFloat gets no starting slider range;
  // its slider is first set when an edit reaches ShowThreeDecimals.
  switch (_parameter->type) {
    case VisQuality::Int:
      spinBoxes = SetPairRange<KORVidCtlSpinBox>(this, "IntSpinBox", intBounds.minimum, intBounds.maximum);
      SetSliderPairRange(this, "IntSlider", _sliders->InitialIntRange());
      break;
    case VisQuality::PowerInt:
      spinBoxes = SetPairRange<KORVidCtlSpinBox>(this, "PowerIntSpinBox", intBounds.minimum, intBounds.maximum);
      SetSliderPairRange(this, "PowerIntSlider", _sliders->InitialPowerOfTwoRange());
      break;
    case VisQuality::Float:
      spinBoxes = SetPairRange<KORVidCtlDoubleSpinBox>(this, "FloatSpinBox", _sliders->Min(), _sliders->Max());
      SetSliderPairRange(this, "FloatSlider", _sliders->InitialOneDecimalRange());
      break;
    case VisQuality::TwoDecimalFloat:
      spinBoxes =
          SetPairRange<KORVidCtlDoubleSpinBox>(this, "TwoDecimalFloatSpinBox", _sliders->Min(), _sliders->Max());
      SetSliderPairRange(this, "TwoDecimalSlider", _sliders->InitialTwoDecimalRange());
      break;
    case VisQuality::ThreeDecimalFloat:
      spinBoxes =
          SetPairRange<KORVidCtlDoubleSpinBox>(this, "ThreeDecimalFloatSpinBox", _sliders->Min(), _sliders->Max());
      break;
    case VisQuality::Enum: FillEnumCombos(false); return;
    default: return;
  }
  // A parameter with a range shows it as the short help of the spin boxes, and the tooltip moves
  // to their long help. The pair stays empty if either twin is missing, and then neither gets any
  // help text.
  if (spinBoxes.first && !_parameter->range.IsEmpty()) {
    for (KORVidCtl* spinBox : {spinBoxes.first, spinBoxes.second}) {
      spinBox->SetShortHelp(_parameter->range);
      spinBox->SetLongHelp(tooltip);
    }
  }
}

// Fills both combos from one list: position n in _enumValues holds the stored value for the n-th
// display text, so the two lists must grow together. With iMergePresets the values of the presets
// come first, repeats included, followed by the range entries not yet present. Range entries 0, 1
// and 2 with preset values 1, 2 and 2 give 1, 2, 2, 0.
bool VisNewQualityParamUI::FillEnumCombos(bool iMergePresets) {
  KORBaseUnknown* combo = TryRetrieveSypNamedObject("EnumCombo");
  KORBaseUnknown* dynCombo = TryRetrieveSypNamedObject("DynEnumCombo");
  if (!combo && !dynCombo) return false;

  if (!_enumValues) _enumValues = std::make_unique<KORListValKORUnicodeString>();
  KORListValKORUnicodeString& values = *_enumValues;
  values.Empty();
  KORListValKORUnicodeString texts;
  const KORListValKORUnicodeString rangeList = VisQualityServices::GetListFromString(_parameter->range, ";");
  if (iMergePresets) {
    for (int id = VisQuality::Low; id <= VisQuality::Default; ++id) {
      const auto presetID = static_cast<VisQuality::PresetID>(id);
      VisQualityTools* staticTools = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
      VisQualityData data;
      if (!staticTools || staticTools->GetPresetData(presetID, data, "") != 0) continue;
      KORUnicodeString value;
      data.GetValue(_parameter->name, value);
      values.Append(value);
      texts.Append(VisQualityTools::GetPresetDisplayName(presetID, VisQuality::StaticMode) + "-(" +
                   VisQualityServices::GetParamNLSValue(_parameter->name, value) + ")");
    }
  }
  for (const KORUnicodeString& entry : rangeList.Values()) {
    if (values.Locate(entry) != 0) continue;
    values.Append(entry);
    texts.Append(VisQualityServices::GetParamNLSValue(_parameter->name, entry));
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
  // Without merged presets and with distinct entries this picks the last one: entries 0, 1 and 2
  // give position 3 and the value 2. Entries 0, 1 and 1 leave two values, so position 3 does not
  // exist and nothing is set.
  if (initial >= 1 && initial <= values.Size()) {
    SetValue(values[initial], true, false);
    SetDynValue(values[initial], true, false);
  }
  // Clearing unselected the combos; have them select the current values again.
  AnnounceValue();
  AnnounceDynValue();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Programmatic values and state

void VisNewQualityParamUI::SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce) {
  // A disabled or overridden column takes no new value, which is why UpdateDisabled and
  // UpdateState store the value first and raise the flag after.
  if (iValue == _value || _disabled || _override) return;
  // Set before the announcement, because the control's echo may arrive during it and TakeEdit uses
  // the flag up.
  if (iForce) _forceSync = true;
  _value = iValue;
  AnnounceValue();
  if (iNotify) SendEvent(ValueChanged());

  // An independent parameter's dynamic controls show the dynamic value alone.
  if (!_linkedValue) return;
  KORUnicodeString linked;
  // Works out what the dynamic controls must show on account of the static value. An empty result
  // means that the stored dynamic value shows; in the two IfStaticTrue modes only a static value
  // of false forces false on them.
  switch (_parameter->linkMode) {
    case VisQualityParamList::FollowStaticDisabled:
    case VisQualityParamList::FollowStaticHidden: linked = _value; break;
    case VisQualityParamList::EnabledIfStaticTrue:
    case VisQualityParamList::VisibleIfStaticTrue: linked = _value == "false" ? "false" : ""; break;
    default: break;
  }
  if (linked == *_linkedValue) return;
  *_linkedValue = linked;
  // The dynamic controls show the linked value; the stored dynamic value stays.
  const KORUnicodeString stored = _dynValue;
  // The getters read _dynValue, so the linked value has to sit there while the controls refresh.
  // Take EnabledIfStaticTrue with a stored dynamic value of true: when static goes to false the
  // dynamic box shows false, and _dynValue is true again afterwards. When static returns to true,
  // linked is empty and the box shows true.
  if (!_linkedValue->IsEmpty()) _dynValue = *_linkedValue;
  AnnounceDynValue();
  _dynValue = stored;
  if (_parameter->linkMode == VisQualityParamList::EnabledIfStaticTrue) {
    AnnounceFlag(Flag::IsDynDisabled, GetIsDynDisabled());
    AnnounceFlag(Flag::IsDynEnabled, GetIsDynEnabled());
  } else if (_parameter->linkMode == VisQualityParamList::VisibleIfStaticTrue) {
    AnnounceFlag(Flag::IsDynVisible, GetIsDynVisible());
  }
}

// While a linked value is showing, a new dynamic value is stored and its event can be raised, but
// the controls are not told; it appears once SetValue clears the link.
void VisNewQualityParamUI::SetDynValue(const KORUnicodeString& iValue, bool iNotify, bool /*iForce*/) {
  if (iValue == _dynValue || _override || _dynDisabled) return;
  _dynValue = iValue;
  if (!_linkedValue || _linkedValue->IsEmpty()) AnnounceDynValue();
  if (iNotify) SendEvent(DynValueChanged());
}

// One flag serves both columns, so the call is refused when both are disabled but not when one
// still is enabled. While the flag is set, both value setters refuse new values.
void VisNewQualityParamUI::SetOverride(bool iOn, bool iNotify) {
  if (_disabled && _dynDisabled) return;
  if (_override == iOn) return;
  _override = iOn;
  if (iNotify) SendEvent(iOn ? OverrideSet() : OverrideRemoved());
  NotifyProperty("Override");
  AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
  AnnounceFlag(Flag::IsDynEnabled, GetIsDynEnabled());
}

// The override is dropped and the replacement value stored before the disabled flag is raised,
// because the setters refuse a value while either flag is set. No event is sent, so the group's
// preset does not turn custom. The value from before is not kept: enabling the column again
// changes the flags alone.
void VisNewQualityParamUI::UpdateDisabled(VisQuality::RenderMode iMode) {
  KORUnicodeString disabledValue;
  const bool disabled = VisQualitySettings::IsParamDisabled(_parameter->name, iMode, disabledValue);
  if (IsStaticMode(iMode)) {
    if (disabled == _disabled) return;
    if (disabled) {
      _override = false;
      SetValue(disabledValue, false, false);
    }
    _disabled = disabled;
    NotifyProperty("Override");
    AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
    AnnounceFlag(Flag::IsDisabled, GetIsDisabled());
  } else if (IsDynamicMode(iMode)) {
    if (disabled == _dynDisabled) return;
    if (disabled) {
      _override = false;
      SetDynValue(disabledValue, false, false);
    }
    _dynDisabled = disabled;
    NotifyProperty("Override");
    AnnounceFlag(Flag::IsDynEnabled, GetIsDynEnabled());
    AnnounceFlag(Flag::IsDynDisabled, GetIsDynDisabled());
  }
}

void VisNewQualityParamUI::UpdateHidden(VisQuality::RenderMode iMode) {
  const bool hidden = VisQualitySettings::IsParamHidden(_parameter->name, iMode);
  if (IsStaticMode(iMode)) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    NotifyProperty("Override");
    AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
    AnnounceFlag(Flag::IsVisible, GetIsVisible());
  } else if (IsDynamicMode(iMode)) {
    if (hidden == _dynHidden) return;
    _dynHidden = hidden;
    AnnounceFlag(Flag::IsDynVisible, GetIsDynVisible());
  }
}

void VisNewQualityParamUI::UpdateState(VisQuality::RenderMode iMode, bool iPresetLinked) {
  UpdateState(iMode, iPresetLinked, VisQualityOverrides(iMode));
}

void VisNewQualityParamUI::UpdateState(VisQuality::RenderMode iMode, bool iPresetLinked,
                                       const VisQualityOverrides& iOverrides) {
  // The steps depend on each other. The old override is cleared so that the setter can accept a
  // new value, and the flag is raised again only once that value is in. _presetLinked is set
  // before UpdateConditions, whose announcements read it. The setters run with iNotify false, so a
  // refresh raises no value events and leaves the group's preset alone.
  UpdateDisabled(iMode);
  UpdateHidden(iMode);
  SetOverride(false, false);
  _presetLinked = iPresetLinked;
  KORUnicodeString overrideValue;
  if (iOverrides.IsSet(_parameter->name, overrideValue)) {
    if (iMode == VisQuality::StaticMode)
      SetValue(overrideValue, false, false);
    else
      SetDynValue(overrideValue, false, false);
    SetOverride(true, false);
  }
  UpdateConditions();
  NotifyProperty("Override");
}

void VisNewQualityParamUI::SetDynamicHideMode(bool iOn) {
  if (_dynamicHideMode == iOn) return;
  _dynamicHideMode = iOn;
  AnnounceFlag(Flag::IsDynVisible, GetIsDynVisible());
}

// Works one way only. A parameter marked as merged with the preset has its combos refilled, so
// that the preset names appear beside the values they stand for.
void VisNewQualityParamUI::SetGoupMerge() {
  if (_goupMerge) return;
  if (_parameter->mergedWithPreset) FillEnumCombos(true);
  _goupMerge = true;
  NotifyProperty("GoupMerge");
}

// The base class updates its condition flags first. IsDynVisible is absent because no condition
// flag enters into it.
void VisNewQualityParamUI::UpdateConditions() {
  VisQualityItemUI::UpdateConditions();
  AnnounceFlag(Flag::IsDisabled, GetIsDisabled());
  AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
  AnnounceFlag(Flag::IsDynDisabled, GetIsDynDisabled());
  AnnounceFlag(Flag::IsDynEnabled, GetIsDynEnabled());
  AnnounceFlag(Flag::IsVisible, GetIsVisible());
}

void VisNewQualityParamUI::AnnounceValue() {
  if (const char* property = NamesOf(_parameter->type).valueProperty) NotifyProperty(property);
}

void VisNewQualityParamUI::AnnounceDynValue() {
  if (const char* property = NamesOf(_parameter->type).dynValueProperty) NotifyProperty(property);
}

// ---------------------------------------------------------------------------------------------
// Published properties

KORString VisNewQualityParamUI::GetLabelName() const { return KORString(_parameter->name.str() + "Label"); }
KORString VisNewQualityParamUI::GetControlName() const { return _parameter->name.ToKORString() + "Control"; }

double VisNewQualityParamUI::GetFloatValue() const { return ParseDouble(_value); }
double VisNewQualityParamUI::GetDynFloatValue() const { return ParseDouble(_dynValue); }
int VisNewQualityParamUI::GetIntValue() const { return ParseInt(_value); }
int VisNewQualityParamUI::GetDynIntValue() const { return ParseInt(_dynValue); }

const KORListValKORUnicodeString& VisNewQualityParamUI::EnumValues() const {
  static const KORListValKORUnicodeString none;
  return _enumValues ? *_enumValues : none;
}

// Turns a list position, counted from 1, into a combo index, counted from 0: the third value gives
// 2. A value not in the list shows as the first entry.
int VisNewQualityParamUI::GetEnumValue() const {
  const int position = EnumValues().Locate(_value);
  return position ? position - 1 : 0;
}
int VisNewQualityParamUI::GetDynEnumValue() const {
  const int position = EnumValues().Locate(_dynValue);
  return position ? position - 1 : 0;
}

bool VisNewQualityParamUI::GetIsDisabled() const { return _disabled || _override || _conditionDisabled; }

// Besides its own flags, the dynamic control is disabled by a linked preset and by the link to the
// static value. With EnabledIfStaticTrue the answer changes with _value, so SetValue has to
// announce this flag.
bool VisNewQualityParamUI::GetIsDynDisabled() const {
  return _dynDisabled || _override || _conditionDynDisabled || _presetLinked ||
         _parameter->linkMode == VisQualityParamList::FollowStaticDisabled ||
         (_parameter->linkMode == VisQualityParamList::EnabledIfStaticTrue && !(_value == "true"));
}

bool VisNewQualityParamUI::GetIsVisible() const { return !_hidden && !_conditionHidden; }

bool VisNewQualityParamUI::GetIsDynVisible() const {
  return !_dynHidden && !_dynamicHideMode && _parameter->linkMode != VisQualityParamList::FollowStaticHidden &&
         (_parameter->linkMode != VisQualityParamList::VisibleIfStaticTrue || _value == "true");
}

// The bound controls may call these setters for a user's edit or for the echo of a notification;
// TakeEdit in the Edit methods tells the two apart.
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

// An echo carries the text already stored and is refused. After a forced SetValue one such echo is
// let through: Store then finds nothing to change, but the caller goes on to place the slider. The
// next edit that gets here uses the flag up, whichever column it belongs to.
bool VisNewQualityParamUI::TakeEdit(Column iColumn, const KORUnicodeString& iText) {
  const bool forced = _forceSync;
  _forceSync = false;
  return forced || !(iText == Stored(iColumn));
}

void VisNewQualityParamUI::EditBool(Column iColumn, bool iValue) {
  const KORUnicodeString text = iValue ? "true" : "false";
  if (!TakeEdit(iColumn, text)) return;
  Store(iColumn, text);
  // Told after the value is stored, so that dependents that read it find the new one.
  NotifyDependents();
}

void VisNewQualityParamUI::EditEnum(Column iColumn, int iIndex) {
  // A cleared combo echoes -1; an index past the list names no value either.
  if (iIndex < 0 || iIndex >= EnumValues().Size()) return;
  // The list counts from 1 and the combo from 0, so index 0 takes the first value.
  const KORUnicodeString text = EnumValues()[iIndex + 1];
  if (!TakeEdit(iColumn, text)) return;
  Store(iColumn, text);
  NotifyDependents();
}

void VisNewQualityParamUI::EditInt(Column iColumn, int iValue) {
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue);
  if (!TakeEdit(iColumn, text)) return;
  // Raised before Store, so that slider events set off by the refresh or by ShowOnSlider are
  // ignored in HandleSlider.
  DepthGuard guard(_updateDepth);
  Store(iColumn, text);
  ShowOnSlider(iColumn == Column::Static ? "IntSlider" : "DynIntSlider",
               [&] { return _sliders->ShowInt(iValue, _rangeChoice); });
}

// Infinities and NaN are dropped before they can be written as text. The value is stored rounded
// to the given decimals: 0.26 with one decimal is kept as 0.3, and an echo of 0.3 gives the same
// text and ends in TakeEdit. The slider is placed from the unrounded value.
void VisNewQualityParamUI::EditDecimal(Column iColumn, Decimals iDecimals, double iValue) {
  if (!std::isfinite(iValue)) return;
  const bool isStatic = iColumn == Column::Static;
  const char* format = iDecimals == Decimals::One ? "%.1f" : iDecimals == Decimals::Two ? "%.2f" : "%.3f";
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue, format);
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard guard(_updateDepth);
  Store(iColumn, text);
  switch (iDecimals) {
    case Decimals::One:
      ShowOnSlider(isStatic ? "FloatSlider" : "DynFloatSlider",
                   [&] { return _sliders->ShowOneDecimal(iValue, _rangeChoice); });
      break;
    case Decimals::Two:
      ShowOnSlider(isStatic ? "TwoDecimalSlider" : "DynTwoDecimalSlider",
                   [&] { return _sliders->ShowTwoDecimals(iValue, _rangeChoice); });
      break;
    case Decimals::Three:
      ShowOnSlider(isStatic ? "ThreeDecimalSlider" : "DynThreeDecimalSlider",
                   [&] { return _sliders->ShowThreeDecimals(iValue, _rangeChoice); });
      break;
  }
}

void VisNewQualityParamUI::EditPowerInt(Column iColumn, int iValue) {
  const KORUnicodeString text = KORUnicodeString::FromNum(iValue);
  if (!TakeEdit(iColumn, text)) return;
  DepthGuard guard(_updateDepth);
  // Read before SetValue overwrites it, since EditPowerOfTwo is given the value from before the
  // edit.
  const int storedValue = ParseInt(Stored(iColumn));
  // The static value is stored as typed first; the dynamic one only once kept as a power of two.
  if (iColumn == Column::Static) SetValue(text, true, false);
  ApplyPowerIntValue(iColumn, iValue, storedValue);
}

// Turns a slider position into text and stores it like a typed value. A nonzero _updateDepth means
// that an update is already running, and the event is ignored. While a drag is handled both
// counters are up: _sliderEventDepth keeps ShowOnSlider from moving a slider when the spin box
// echoes, and _updateDepth stops nested slider events.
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

// The position is read with the same _rangeChoice that ShowInt is given when the slider is placed,
// so both directions use one scale.
void VisNewQualityParamUI::IntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->IntAt(p, _rangeChoice)); });
}
void VisNewQualityParamUI::DynIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->IntAt(p, _rangeChoice)); });
}
void VisNewQualityParamUI::PowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender, [](int p) { return KORUnicodeString::FromNum(Scale::PowerOfTwo(p)); });
}
void VisNewQualityParamUI::DynPowerIntSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender, [](int p) { return KORUnicodeString::FromNum(Scale::PowerOfTwo(p)); });
}
// The format must be the one EditDecimal uses for the same number of decimals. If the slider wrote
// 0.30 where the spin box writes 0.3, the echo would differ as text and count as another edit.
void VisNewQualityParamUI::FloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->OneDecimalAt(p, _rangeChoice), "%.1f"); });
}
void VisNewQualityParamUI::DynFloatSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->OneDecimalAt(p, _rangeChoice), "%.1f"); });
}
void VisNewQualityParamUI::TwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->TwoDecimalsAt(p, _rangeChoice), "%.2f"); });
}
void VisNewQualityParamUI::DynTwoDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->TwoDecimalsAt(p, _rangeChoice), "%.2f"); });
}
void VisNewQualityParamUI::ThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Static, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->ThreeDecimalsAt(p, _rangeChoice), "%.3f"); });
}
void VisNewQualityParamUI::DynThreeDecimalSliderValueChg(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(Column::Dynamic, iSender,
               [this](int p) { return KORUnicodeString::FromNum(_sliders->ThreeDecimalsAt(p, _rangeChoice), "%.3f"); });
}

// ---------------------------------------------------------------------------------------------
// Slider scales

KORVidCtlSlider* VisNewQualityParamUI::FindSlider(const char* iSlider) const {
  return KORCast<KORVidCtlSlider>(TryRetrieveSypNamedObject(iSlider));
}

// iShow runs only when no slider event is being handled and the slider exists; whatever a caller
// does inside it is skipped otherwise.
template <class Show>
void VisNewQualityParamUI::ShowOnSlider(const char* iSlider, Show iShow) {
  if (_sliderEventDepth != 0) return;
  KORVidCtlSlider* slider = FindSlider(iSlider);
  if (!slider) return;
  Place(slider, iShow());
}

// Adjusting, storing and placing happen together inside the callback, so they depend on
// ShowOnSlider running it. For the static column this Store replaces the number EditPowerInt
// stored as typed, if the adjusted one differs; for the dynamic column it is the first store of
// the edit.
void VisNewQualityParamUI::ApplyPowerIntValue(Column iColumn, int iValue, int iStoredValue) {
  const bool isStatic = iColumn == Column::Static;
  ShowOnSlider(isStatic ? "PowerIntSlider" : "DynPowerIntSlider", [&] {
    const VisQualitySliderRange::PowerOfTwoEdit edit = _sliders->EditPowerOfTwo(iValue, iStoredValue);
    if (edit.roundedUp) NotifyProperty(isStatic ? "PowerIntValue" : "DynPowerIntValue");
    Store(iColumn, KORUnicodeString::FromNum(edit.value));
    return _sliders->ShowPowerOfTwo(edit.value, _rangeChoice);
  });
}

// ---------------------------------------------------------------------------------------------
// Events

KORSYPEvent* VisNewQualityParamUI::DynValueChanged() {
  // The group compares an event's name with this text to pick the column, so it cannot be changed
  // here alone.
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
