#pragma once
// What the integer and the decimal spin boxes share. The value is shown as it is given: only
// user input is brought into [Minimum, Maximum] (and rounded, for the decimal box), so a value
// set by the program or a binding is never altered, and a range change leaves the value alone.
// A maximum below the minimum is raised to the minimum. See KORVidControlRules.h.
//
// Properties: "Value", "Minimum", "Maximum". Event "ValueChanged" (each box has its own).
#include <algorithm>

#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"
#include "kor/KORVidCtl.h"

template <class V>
class KORVidCtlNumberBox : public KORVidCtl {
 public:
  V GetValue() const { return _value; }
  // With iNotify, "ValueChanged" is raised inside the call, changed or not.
  void SetValue(V iValue, bool iNotify = false) {
    KORVidControlRules::Assign<V>(this, _value, iValue, "Value");
    if (iNotify) DispatchEvent(GetValueChangedEvent());
  }
  void SetRange(V iMinimum, V iMaximum) {
    KORVidControlRules::AssignRange(this, _minimum, _maximum, iMinimum, iMaximum);
  }
  void SetMinimum(V iMinimum) { SetRange(iMinimum, _maximum); }
  void SetMaximum(V iMaximum) { SetRange(_minimum, iMaximum); }
  V GetMinimum() const { return _minimum; }
  V GetMaximum() const { return _maximum; }

  // The value typed in by the user.
  bool UserSpin(V iValue) { return TakeUserValue(iValue, FormatValue(iValue)); }
  // The arrows: iSteps steps of GetStep() up (positive) or down (negative). Recorded as the
  // value it leads to, so that a replay spins to the same number.
  bool UserStep(int iSteps) {
    const V target = Bound(RoundUserInput(_value + static_cast<V>(iSteps) * GetStep()));
    return TakeUserValue(target, FormatValue(target));
  }

  KORUnicodeString GetDumpValue() const override {
    return FormatValue(_value) + " in " + FormatValue(_minimum) + ".." + FormatValue(_maximum);
  }

 protected:
  KORVidCtlNumberBox(KORBaseUnknown* iParent, const KORString& iName, V iMaximum)
      : KORVidCtl(iParent, iName), _maximum(iMaximum) {}
  ~KORVidCtlNumberBox() override = default;

  virtual KORSYPEvent* GetValueChangedEvent() const = 0;
  virtual V GetStep() const = 0;
  virtual V RoundUserInput(V iValue) const { return iValue; }
  virtual KORUnicodeString FormatValue(V iValue) const = 0;

  template <class Box>
  static void AddNumberProperties(KORSYPMetaClassBuilder* iBuilder) {
    iBuilder->AddProperty<Box>("Value", &Box::GetValue, [](Box* box, V value) { box->SetValue(value); });
    iBuilder->AddProperty<Box>("Minimum", &Box::GetMinimum, &Box::SetMinimum);
    iBuilder->AddProperty<Box>("Maximum", &Box::GetMaximum, &Box::SetMaximum);
  }

 private:
  V Bound(V iValue) const { return std::clamp(iValue, _minimum, _maximum); }
  bool TakeUserValue(V iValue, const KORUnicodeString& iArgument) {
    if (!KORVidControlRules::AcceptUserAction(this, "spin", iArgument.str())) return false;
    if (KORVidControlRules::Assign<V>(this, _value, Bound(RoundUserInput(iValue)), "Value"))
      DispatchEvent(GetValueChangedEvent());
    return true;
  }

  V _value = 0;
  V _minimum = 0;
  V _maximum;
};
