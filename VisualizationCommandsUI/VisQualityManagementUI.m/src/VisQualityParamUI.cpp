/*
 * Keeps one preset parameter's value as text and holds the spin box, slider, combo or check box
 * that edits it in step. Edits from a box go to the setter of its kind, and slider moves reach the
 * same setter through HandleSlider; either way SetValue stores the text, announces the bound
 * properties and raises ValueChanged if asked. Loads and mode changes call SetValue directly. A
 * disabled or overridden parameter refuses new values, so UpdateState has to store a value before
 * it raises either lock. The one-shot flags of each slider kind tell the widget's own slider moves
 * from the user's.
 */
#include "VisQualityParamUI.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "VisQualityEventSlot.h"
#include "VisQualitySliderScale.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORRecord.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"

KOR_DEFINE_METACLASS(VisQualityParamUI, VisQualityItemUI, "VisualizationCommandsUI")

namespace {
using Scale = VisQualitySliderScale;
using Bounds = VisQualitySliderRange::Bounds;

constexpr const char* kCatalog = "VisQualityParamUI";
constexpr const char* kRecordLevel = "2018QM";

// The widget of that name and class, given the range; null when absent.
template <class Box, class V>
KORVidWidget* SetBoxRange(const KORVidCtl* iOwner, const char* iName, V iMinimum, V iMaximum) {
  Box* box = KORCast<Box>(iOwner->TryRetrieveSypNamedObject(iName));
  if (box) box->SetRange(iMinimum, iMaximum);
  return box;
}

void SetSliderRange(const KORVidCtl* iOwner, const char* iName, const std::optional<Bounds>& iRange) {
  // Without a range the slider keeps the one its template gave it.
  if (iRange) SetBoxRange<KORVidCtlSlider>(iOwner, iName, iRange->minimum, iRange->maximum);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and template

VisQualityParamUI::VisQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode)
    : VisQualityParamUI(iName, iMode, VisQualityBackEnd::GetCatalog().FindParameter(iName, iMode)) {}

// _sliders is built from *_parameter, so _parameter must stay declared before it in the class.
// Only the address of the slider range is kept, so the object returned by Of has to outlive the
// widget.
VisQualityParamUI::VisQualityParamUI(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                     const VisQualityCatalog::Parameter* iParameter)
    : VisQualityItemUI(iName),
      _parameter(iParameter ? iParameter : &VisQualityBackEnd::StandIn(iName)),
      _sliders(&VisQualitySliderRange::Of(*_parameter, VisQualitySliderRange::Generation::Old)),
      _mode(iMode) {}

VisQualityParamUI::~VisQualityParamUI() = default;

VisQualityParamUI* VisQualityParamUI::Create(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                             const KORUnicodeString& iTemplateName) {
  // Each parameter type has the control template of the same stem; a group has none.
  const VisQualityCatalog::Parameter* parameter = VisQualityBackEnd::GetCatalog().FindParameter(iName, iMode);
  // A parameter the mode does not hold counts as UnknownType, so it leaves through the null return
  // below before any widget is made.
  const VisQuality::ParamType type = parameter ? parameter->type : VisQuality::UnknownType;
  const KORUnicodeString typeName = VisQuality::Convert(type);
  if (typeName.IsEmpty() || type == VisQuality::Group) return nullptr;
  const KORUnicodeString controlName = typeName + "Control";
  auto* paramUI = new VisQualityParamUI(iName, iMode, parameter);
  // A hidden parameter takes no room.
  paramUI->SetLayoutWhenUnvisibleFlag(false);
  // A bool starts as "true" because the empty text would read as false. As the first text stored,
  // it also becomes the reference value that IsModified compares with.
  if (type == VisQuality::Bool) paramUI->SetValue("true", true, false);
  paramUI->SetCustomStyle("VisQualityParamUI.sypstyle", iTemplateName.c_str(), controlName.c_str());
  return paramUI;
}

// Level 0 is this class's own resource file; higher levels go to the base class counted from its
// own 0, so level 2 here asks the base for level 1.
const char* VisQualityParamUI::GetResourceFilename(int iLevel) const {
  return iLevel < 1 ? "VisQualityParamUI" : VisQualityItemUI::GetResourceFilename(iLevel - 1);
}

// Runs once the template's named objects can be found: fills the combo, gives the boxes and
// sliders their ranges, and puts the tooltips on whichever control the template turned out to
// hold.
void VisQualityParamUI::TemplateDataUpdated() {
  // The template's bindings have just read every flag; only a change needs announcing.
  TakeAsAnnounced(Flag::IsEnabled, GetIsEnabled());
  TakeAsAnnounced(Flag::IsDisabled, GetIsDisabled());
  TakeAsAnnounced(Flag::IsVisible, GetIsVisible());
  static const KORUnicodeString catalog = kCatalog;
  const KORUnicodeString tooltip = KORMsgCatalog::BuildMessage(catalog, _parameter->name.str() + "Control.Tooltip", "");
  SetShortHelp(tooltip);

  KORVidWidget* tooltipTarget = nullptr;
  const auto target = [&tooltipTarget](KORVidWidget* iFound) {
    if (iFound) tooltipTarget = iFound;
  };
  if (auto* checkBox = KORCast<KORVidWidget>(TryRetrieveSypNamedObject("BoolCheckBox"))) {
    target(checkBox);
  } else if (auto* combo = KORCast<KORVidCtlSimpleCombo>(TryRetrieveSypNamedObject("EnumCombo"))) {
    target(combo);
    if (!_enumValues) _enumValues = std::make_unique<KORListValKORUnicodeString>();
    KORListValKORUnicodeString& values = *_enumValues;
    // Assigned, not appended, so a second template update does not double the entries. The list
    // keeps the raw texts while the combo shows their translations in the same order, which lets a
    // combo position select the raw value. The list counts from 1, so values[Size()] below is the
    // last entry: a range "A;B;C" starts on "C".
    values = VisQualityServices::GetListFromString(_parameter->range, ";");
    for (const KORUnicodeString& entry : values.Values())
      combo->SetLine(VisQualityServices::GetParamNLSValue(_parameter->name, entry), "", -1, false, "", "", "");
    // An empty range leaves nothing to select: the value stays as it is.
    if (values.Size() > 0) SetValue(values[values.Size()], true, false);
  }

  // Each template holds the boxes of its own type only; the others are not found.
  const double low = _sliders->Min();
  const double high = _sliders->Max();
  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "TwoDecimalFloatSpinBox", low, high));
  SetSliderRange(this, "TwoDecimalSlider", _sliders->InitialTwoDecimalRange());

  // Only the box gets a range here; the three-decimal slider keeps its template range until Place
  // gives it another.
  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "ThreeDecimalFloatSpinBox", low, high));

  target(SetBoxRange<KORVidCtlDoubleSpinBox>(this, "FloatSpinBox", low, high));
  SetSliderRange(this, "FloatSlider", _sliders->InitialOneDecimalRange());

  // The plain and the power-of-two integer boxes share these bounds; only their slider ranges
  // differ.
  const Bounds intBounds = _sliders->IntBounds();
  target(SetBoxRange<KORVidCtlSpinBox>(this, "IntSpinBox", intBounds.minimum, intBounds.maximum));
  SetSliderRange(this, "IntSlider", _sliders->InitialIntRange());

  target(SetBoxRange<KORVidCtlSpinBox>(this, "PowerIntSpinBox", intBounds.minimum, intBounds.maximum));
  SetSliderRange(this, "PowerIntSlider", _sliders->InitialPowerOfTwoRange());

  // The control itself shows the allowed range as its short help and the description as its long
  // help. An enum is left out because its range is the raw list of entries.
  if (tooltipTarget && !_parameter->range.IsEmpty() && _parameter->type != VisQuality::Enum) {
    tooltipTarget->SetShortHelp(_parameter->range);
    tooltipTarget->SetLongHelp(tooltip);
  }
}

// ---------------------------------------------------------------------------------------------
// Programmatic values and state

void VisQualityParamUI::SetValue(const KORUnicodeString& iValue, bool iNotify, bool iForce) {
  // An equal value returns before the force flags are touched, so reloading the stored text forces
  // nothing. A caller that wants to lock the parameter on a value must set the value first and the
  // lock afterwards.
  if (iValue == _value || _disabled || _override) return;
  // The widget does not ask which kind its template holds, so every kind gets the flag. An
  // unforced store also clears a flag left by an earlier forced load.
  for (SliderFlags* flags : {&_intFlags, &_powerIntFlags, &_floatFlags, &_twoDecimalFlags, &_threeDecimalFlags})
    flags->force = iForce;
  _value = iValue;
  // The first text that is not empty becomes the reference and is not replaced later, so going
  // back to it makes IsModified false again.
  if (_referenceValue.IsEmpty()) _referenceValue = iValue;
  // The text is stored before anything is announced, so a box that writes the same value back
  // finds it equal and stops, unless the load was forced. All typed views are announced because
  // they read the same text.
  for (const char* property : {"EnumValue", "IntValue", "PowerIntValue", "FloatValue", "TwoDecimalFloatValue",
                               "ThreeDecimalFloatValue", "BoolValue", "IsModified"})
    NotifyProperty(property);
  if (iNotify) SendEvent(ValueChanged());
}

void VisQualityParamUI::SetOverride(bool iOn, bool iNotify) {
  // A disabled parameter cannot gain or lose an override; UpdateState clears the flag directly
  // when it disables one.
  if (_disabled || _override == iOn) return;
  _override = iOn;
  if (iNotify) SendEvent(iOn ? OverrideSet() : OverrideRemoved());
  NotifyProperty("Override");
  AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
}

void VisQualityParamUI::UpdateState(VisQuality::RenderMode iMode) { UpdateState(iMode, VisQualityOverrides(iMode)); }

void VisQualityParamUI::UpdateState(VisQuality::RenderMode iMode, const VisQualityOverrides& iOverrides) {
  _mode = iMode;
  KORUnicodeString disabledValue;
  const bool disabled = VisQualitySettings::IsParamDisabled(_parameter->name, iMode, disabledValue);
  if (disabled != _disabled) {
    if (disabled) {
      // Both locks must be open for the next line: a standing override would make SetValue refuse
      // the disabled value, and so would _disabled, which is therefore set only afterwards.
      _override = false;
      SetValue(disabledValue, false, false);
    }
    _disabled = disabled;
    NotifyProperty("Override");
    AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
    AnnounceFlag(Flag::IsDisabled, GetIsDisabled());
  }
  const bool hidden = VisQualitySettings::IsParamHidden(_parameter->name, iMode);
  if (hidden != _hidden) {
    _hidden = hidden;
    NotifyProperty("Override");
    AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
    AnnounceFlag(Flag::IsVisible, GetIsVisible());
  }
  // Drops the override left from the previous mode, which would otherwise block the new override's
  // value. As above, the value goes in first and the lock second. For a disabled parameter these
  // calls all return at once, so it keeps its disabled value even if the mode overrides it. None
  // of them raises an event.
  SetOverride(false, false);
  KORUnicodeString overrideValue;
  if (iOverrides.IsSet(_parameter->name, overrideValue)) {
    SetValue(overrideValue, false, false);
    SetOverride(true, false);
  }
  NotifyProperty("Override");
  // Announced outside the branches too, because these flags also depend on the condition states,
  // which none of the tests above look at.
  AnnounceFlag(Flag::IsEnabled, GetIsEnabled());
  AnnounceFlag(Flag::IsVisible, GetIsVisible());
}

void VisQualityParamUI::UpdateConditions() {
  KORRecord* record = KORRecord::GetMain();
  if (!record) return;
  if (record->IsCapture()) {
    record->SetSoftwareRecordLevel(kRecordLevel, 1);
  } else if (record->IsReplay()) {
    // Starts at a level other than 1, so the states are left alone unless the record supplies
    // level 1.
    int level = -1;
    record->GetSoftwareRecordLevel(kRecordLevel, level);
    if (level != 1) return;
  }
  VisQualityItemUI::UpdateConditions();
  // The overrides of the current mode are read afresh here, after the base class has updated the
  // conditions.
  UpdateState(_mode);
}

// ---------------------------------------------------------------------------------------------
// Published properties and edits

KORString VisQualityParamUI::GetLabelName() const { return KORString(_parameter->name.str() + "Label"); }
KORString VisQualityParamUI::GetControlName() const { return (_parameter->name + "Control").ToKORString(); }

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

// Before the combo is filled, and for types without one, callers get a shared empty list and need
// no null test.
const KORListValKORUnicodeString& VisQualityParamUI::EnumValues() const {
  static const KORListValKORUnicodeString none;
  return _enumValues ? *_enumValues : none;
}

// Turns the list's position, counted from 1, into the combo's, counted from 0: the second entry
// gives 1. A value not in the list gives 0 - 1 = -1, raised to 0, so the combo shows the first
// entry.
int VisQualityParamUI::GetEnumValue() const { return std::max(EnumValues().Locate(_value) - 1, 0); }

void VisQualityParamUI::SetBoolValue(bool iValue) {
  SetValue(iValue ? "true" : "false", true, false);
  // Comes after the store, so that dependents reading this value see the new one.
  NotifyDependents();
}

void VisQualityParamUI::SetEnumValue(int iIndex) {
  // A cleared combo echoes -1; a position past the list names no entry.
  if (iIndex < 0 || iIndex >= EnumValues().Size()) return;
  // With three entries the combo gives 0 to 2, which pick list entries 1 to 3. An unfilled list
  // has size 0, so the test above refuses every index.
  SetValue(EnumValues()[iIndex + 1], true, false);
  NotifyDependents();
}

template <class ShowOnSlider>
void VisQualityParamUI::EditNumber(SliderFlags& ioFlags, const KORUnicodeString& iText, const char* iSlider,
                                   ShowOnSlider iShow) {
  // Read at once, so that a value the slider gave leaves no flag behind even when it stops here.
  const bool fromSlider = ioFlags.fromSlider;
  ioFlags.fromSlider = false;
  // After a forced load of "5" the spin box writes 5 back. The texts are equal, but the force flag
  // lets the call through; SetValue then has nothing to store, and the slider is placed at 5.
  if (!ioFlags.force && iText == _value) return;
  // Cleared here because SetValue returns before touching the flags when the text is equal, and a
  // flag left up would let a later echo through.
  ioFlags.force = false;
  SetValue(iText, true, false);
  KORVidCtlSlider* slider = FindSlider(iSlider);
  // iShow works out the placement only when it is needed, so a value that came from the slider
  // leaves the slider and its range alone.
  if (slider && !fromSlider) Place(slider, ioFlags, iShow());
}

void VisQualityParamUI::SetIntValue(int iValue) {
  EditNumber(_intFlags, KORUnicodeString::FromNum(iValue), "IntSlider",
             [this, iValue] { return _sliders->ShowInt(iValue, _intFlags.rangeChoice); });
}

void VisQualityParamUI::SetFloatValue(double iValue) {
  // The comparison is made on the rounded text: with "1.0" stored, an edit to 1.04 also formats as
  // "1.0" and stops there.
  EditNumber(_floatFlags, KORUnicodeString::FromNum(iValue, "%.1f"), "FloatSlider",
             [this, iValue] { return _sliders->ShowOneDecimal(iValue, _floatFlags.rangeChoice); });
}

void VisQualityParamUI::SetTwoDecimalFloatValue(double iValue) {
  EditNumber(_twoDecimalFlags, KORUnicodeString::FromNum(iValue, "%.2f"), "TwoDecimalSlider",
             [this, iValue] { return _sliders->ShowTwoDecimals(iValue, _twoDecimalFlags.rangeChoice); });
}

void VisQualityParamUI::SetThreeDecimalFloatValue(double iValue) {
  EditNumber(_threeDecimalFlags, KORUnicodeString::FromNum(iValue, "%.3f"), "ThreeDecimalSlider",
             [this, iValue] { return _sliders->ShowThreeDecimals(iValue, _threeDecimalFlags.rangeChoice); });
}

// Does not use EditNumber because the stored number can differ from the one typed, and because the
// slider's range may have to change even when the value came from the slider.
void VisQualityParamUI::SetPowerIntValue(int iValue) {
  SliderFlags& flags = _powerIntFlags;
  const bool fromSlider = flags.fromSlider;
  flags.fromSlider = false;
  if (!flags.force && KORUnicodeString::FromNum(iValue) == _value) return;
  flags.force = false;
  // Values from the slider are kept as powers of two too.
  const VisQualitySliderRange::PowerOfTwoEdit edit = _sliders->EditPowerOfTwo(iValue, GetIntValue());
  // If the rounded number equals the stored one, for example a typed 7 that becomes a stored 8,
  // SetValue announces nothing; this call then makes the box drop the typed number.
  if (edit.roundedUp) NotifyProperty("PowerIntValue");
  // The old number had to be read for the rounding above before this line replaces it.
  SetValue(KORUnicodeString::FromNum(edit.value), true, false);
  KORVidCtlSlider* slider = FindSlider("PowerIntSlider");
  if (!slider) return;
  VisQualitySliderRange::Placement placement = _sliders->ShowPowerOfTwo(edit.value, flags.rangeChoice);
  // The slider already stands where the user put it; only its range may follow.
  if (fromSlider) placement.move = VisQualitySliderRange::Move::Never;
  Place(slider, flags, placement);
}

// ---------------------------------------------------------------------------------------------
// Slider handlers

template <class HandPosition>
void VisQualityParamUI::HandleSlider(SliderFlags& ioFlags, KORBaseUnknown* iSender, HandPosition iHand) {
  // An event caused by Place ends here and uses up its flag, so it does not come back as an edit.
  if (ioFlags.sliderMoved) {
    ioFlags.sliderMoved = false;
    return;
  }
  if (ioFlags.rangeChanged) {
    ioFlags.rangeChanged = false;
    return;
  }
  const auto* slider = KORCast<KORVidCtlSlider>(iSender);
  if (!slider) return;
  // Must be up before the setter runs, since the setter reads and clears it at once. It is set
  // only after the sender proved to be a slider, so a foreign sender leaves no flag behind.
  ioFlags.fromSlider = true;
  iHand(slider->GetValue());
}

void VisQualityParamUI::IntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  // A position has a meaning only within the range in force, so it is read with the same range
  // choice the setter uses to place the slider.
  HandleSlider(_intFlags, iSender, [this](int p) { SetIntValue(_sliders->IntAt(p, _intFlags.rangeChoice)); });
}
void VisQualityParamUI::PowerIntSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  // Unlike the other kinds, the position is converted without the range choice, so it stands for
  // the same number in whatever range is in force.
  HandleSlider(_powerIntFlags, iSender, [this](int p) { SetPowerIntValue(Scale::PowerOfTwo(p)); });
}
void VisQualityParamUI::FloatSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_floatFlags, iSender,
               [this](int p) { SetFloatValue(_sliders->OneDecimalAt(p, _floatFlags.rangeChoice)); });
}
void VisQualityParamUI::TwoDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_twoDecimalFlags, iSender,
               [this](int p) { SetTwoDecimalFloatValue(_sliders->TwoDecimalsAt(p, _twoDecimalFlags.rangeChoice)); });
}
void VisQualityParamUI::ThreeDecimalSliderValueChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
  HandleSlider(_threeDecimalFlags, iSender, [this](int p) {
    SetThreeDecimalFloatValue(_sliders->ThreeDecimalsAt(p, _threeDecimalFlags.rangeChoice));
  });
}

// ---------------------------------------------------------------------------------------------
// Slider scales

KORVidCtlSlider* VisQualityParamUI::FindSlider(const char* iSlider) const {
  // Null when the template has no such slider; the setters then store the value and skip the
  // placing.
  return KORCast<KORVidCtlSlider>(TryRetrieveSypNamedObject(iSlider));
}

void VisQualityParamUI::Place(KORVidCtlSlider* iSlider, SliderFlags& ioFlags,
                              const VisQualitySliderRange::Placement& iPlacement) {
  if (iPlacement.range) {
    // The toolkit raises no event for a range change, so the flag must not outlive the call:
    // left set, it would swallow the user's next move.
    ioFlags.rangeChanged = true;
    iSlider->SetRange(iPlacement.range->minimum, iPlacement.range->maximum);
    ioFlags.rangeChanged = false;
  }
  // Asked after the range is set, because the position belongs to the new range. When no move is
  // needed the moved flag must stay down: with no event to use it up, it would swallow the user's
  // next move.
  if (!iPlacement.MovesFrom(iSlider->GetValue())) return;
  ioFlags.sliderMoved = true;
  iSlider->SetValue(iPlacement.position, true);
}

// ---------------------------------------------------------------------------------------------
// Events

KORSYPEvent* VisQualityParamUI::ValueChanged() {
  // Built on the first call rather than at program start, so the class's meta object is not asked
  // for before then.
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
