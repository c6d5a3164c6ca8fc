/*
 * Holds an integer position and its range. SetRange, SetValue and UserSlide clamp the request
 * before handing it to SetPosition, which stores it. ValueChanged is dispatched by SetValue on
 * request, and by UserSlide when the position really moved.
 */
#include "kor/KORVidCtlSlider.h"

#include <algorithm>
#include <string>

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidCtlSlider, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlSliderSYPMetaClassBuilder", &KORVidCtlSlider::CreateSYPMetaClassBuilder), true);
}

KORSYPEvent* KORVidCtlSlider::ValueChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlSlider>("ValueChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlSlider::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlSlider;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlSlider", "KORVidCtl");
  builder->AddProperty<C>("Minimum", &C::GetMinimum, &C::SetMinimum);
  builder->AddProperty<C>("Maximum", &C::GetMaximum, &C::SetMaximum);
  builder->AddProperty<C>("Position", &C::GetValue, &C::SetPosition);
  builder->AddEvent("ValueChanged", &C::ValueChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlSlider::KORVidCtlSlider(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

// std::clamp needs _minimum to be no greater than _maximum; otherwise its behaviour is undefined.
int KORVidCtlSlider::Clamp(int iPosition) const { return std::clamp(iPosition, _minimum, _maximum); }

void KORVidCtlSlider::SetRange(int iMinimum, int iMaximum) {
  KORVidControlRules::AssignRange(this, _minimum, _maximum, iMinimum, iMaximum);
  // The range is stored first so that Clamp sees the new limits: position 80 becomes 50 after a
  // change from 0..100 to 0..50.
  SetPosition(Clamp(_position));
}

void KORVidCtlSlider::SetValue(int iPosition, bool iNotify) {
  SetPosition(Clamp(iPosition));
  // Depends on iNotify alone, so it also fires when the position stays the same.
  if (iNotify) DispatchEvent(ValueChanged());
}

void KORVidCtlSlider::SetPosition(int iPosition) { KORVidControlRules::Assign(this, _position, iPosition, "Position"); }

bool KORVidCtlSlider::UserSlide(int iPosition) {
  if (!KORVidControlRules::AcceptUserAction(this, "slide", std::to_string(iPosition))) return false;
  const int previous = _position;
  SetPosition(Clamp(iPosition));
  // Sliding to 150 at the end of a 0..100 range clamps back to 100: the action is accepted, but no
  // event follows.
  if (_position != previous) DispatchEvent(ValueChanged());
  return true;
}

KORUnicodeString KORVidCtlSlider::GetDumpValue() const {
  // Gives, for example, "30 in 0..100".
  return KORUnicodeString::FromNum(_position) + " in " + KORUnicodeString::FromNum(_minimum) + ".." +
         KORUnicodeString::FromNum(_maximum);
}
