#pragma once
// How every control's value changes. A value changes in three ways, and each way has its rule:
//
// 1. A user action (the User... entry points: UserSelect, UserClick, UserCheck, UserSlide,
//    UserSpin, UserStep, UserType, UserSelectTab, a dialog's UserPressButton / UserEnter / UserEscape, a
//    window's UserClose) answers whether it was accepted. It is refused, changing nothing, unless
//    the control CanTakeUserAction (see KORVidWidget). Accepted, it is written to the interaction
//    record (KORRecord::NoteUserAction with the script verb), then the value changes (user input
//    is clamped to the control's range), the property is notified when it really changed (which
//    makes a two-way binding write it back: the echo), then the event is raised:
//    - a choice (combo entry, tab, button, check box) raises it even when the user picks the
//      entry already selected, so an owner can re-apply a choice; a combo or tab re-pick also
//      notifies its index, so that its binding writes the choice back as for a new pick (a check
//      box cannot be re-checked by a person: a click always toggles it);
//    - a value control (slider, spin box, line editor) raises it only when the value changed.
// 2. A programmatic setter changes the value and notifies the property only when it really
//    changed, and raises nothing. The calls taking a notification flag (KORVidCtlSlider::SetValue,
//    the spin boxes' SetValue) raise the event synchronously, inside the call, whenever the flag
//    is set, even when the value is unchanged.
// 3. A property write through introspection (what a binding refresh does) sets the value as it
//    is (no clamping to the range, no rounding to the decimals, so showing a value never alters
//    it), notifies when it changed, and raises no event.
//
// Every notification goes through KORVidWidget::NotifyProperty with the published property name.
#include <string>

#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"
#include "kor/KORVidWidget.h"

class KORVidControlRules {
 public:
  // The common start of every user entry point: false when the control cannot take the action;
  // otherwise the action is recorded and the caller goes on.
  static bool AcceptUserAction(const KORVidWidget* iControl, const char* iVerb, const std::string& iArgument);

  // Stores the value and notifies the property when it differs; answers whether it changed.
  template <class V>
  static bool Assign(KORVidWidget* iControl, V& ioField, const V& iValue, const char* iProperty) {
    if (ioField == iValue) return false;
    ioField = iValue;
    iControl->NotifyProperty(iProperty);
    return true;
  }

  // A range never runs backwards: a maximum below the minimum is raised to it.
  template <class V>
  static void AssignRange(KORVidWidget* iControl, V& ioMinimum, V& ioMaximum, V iMinimum, V iMaximum) {
    Assign(iControl, ioMinimum, iMinimum, "Minimum");
    Assign(iControl, ioMaximum, iMaximum < iMinimum ? iMinimum : iMaximum, "Maximum");
  }

  // The event of an owner class, as every toolkit event is made (propagation 2, plain arguments).
  template <class Owner>
  static KORSYPEvent* MakeEvent(const char* iName) {
    return KORSYPEventFactory::NewEvent(iName, 2, KORSYPEventArgs::ClassMetaObject(), Owner::ClassMetaObject());
  }

  static const char* OnOff(bool iOn) { return iOn ? "on" : "off"; }
};
