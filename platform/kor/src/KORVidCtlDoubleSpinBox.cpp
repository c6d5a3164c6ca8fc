/*
 * A spin box for doubles whose precision is a number of decimals. _decimals drives the step, the
 * rounding of user input and the formatted text, so the three stay consistent. The rest of the
 * number handling comes from the KORVidCtlNumberBox template, which the integer box uses too.
 */
#include "kor/KORVidCtlDoubleSpinBox.h"

#include <charconv>
#include <cmath>

#include "kor/KORDictionary.h"

KOR_DEFINE_METACLASS(KORVidCtlDoubleSpinBox, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlDoubleSpinBoxSYPMetaClassBuilder",
                             &KORVidCtlDoubleSpinBox::CreateSYPMetaClassBuilder),
     true);
}

KORSYPEvent* KORVidCtlDoubleSpinBox::ValueChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlDoubleSpinBox>("ValueChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlDoubleSpinBox::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlDoubleSpinBox;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlDoubleSpinBox", "KORVidCtl");
  AddNumberProperties<C>(builder);
  builder->AddProperty<C>("Decimals", &C::GetDecimals, &C::SetDecimals);
  builder->AddEvent("ValueChanged", &C::ValueChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlDoubleSpinBox::KORVidCtlDoubleSpinBox(KORBaseUnknown* iParent, const KORString& iName)
    : KORVidCtlNumberBox<double>(iParent, iName, 100.0) {}

void KORVidCtlDoubleSpinBox::SetDecimals(int iDecimals) {
  // Out-of-range values are pulled in: 9 becomes 6 and -1 becomes 0.
  KORVidControlRules::Assign(this, _decimals, std::clamp(iDecimals, 0, 6), "Decimals");
}

// Two decimals give a step of 0.01, zero decimals a step of 1.
double KORVidCtlDoubleSpinBox::GetStep() const { return std::pow(10.0, -_decimals); }

double KORVidCtlDoubleSpinBox::RoundUserInput(double iValue) const {
  const double scale = std::pow(10.0, _decimals);
  // With two decimals 3.14159 becomes 314.159, then 314, then 3.14; std::round takes halves away
  // from zero.
  return std::round(iValue * scale) / scale;
}

KORUnicodeString KORVidCtlDoubleSpinBox::FormatValue(double iValue) const {
  char buffer[400];  // room for the widest double in fixed notation
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, iValue, std::chars_format::fixed, _decimals);
  // A failed conversion yields an empty range and so an empty string.
  return KORUnicodeString(std::string(buffer, result.ec == std::errc() ? result.ptr : buffer));
}
