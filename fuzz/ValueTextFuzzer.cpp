// Range and value texts of arbitrary bytes, "RANGE\nVALUE", checked against every parameter
// type. What the checks accept must be what controls can show: finite numbers, decimal ranges
// countable in int steps.
#include <cmath>
#include <limits>
#include <string>

#include "kor/KORSYPValue.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityValueText.h"

namespace {
// The number of steps in one unit: 10 means steps of 0.1, 100 steps of 0.01. It is used for
// decimal types only, so the default stands for three decimals.
double StepsPerUnit(VisQuality::ParamType iType) {
  switch (iType) {
    case VisQuality::Float: return 10;
    case VisQuality::TwoDecimalFloat: return 100;
    default: return 1000;
  }
}

void Require(bool iHolds) {
  if (!iHolds) __builtin_trap();
}

// The range is judged first, and a refused one ends the check, since a value is only meaningful
// against a valid range.
void Check(VisQuality::ParamType iType, const std::string& iRange, const std::string& iValue) {
  std::string why;
  const bool rangeAccepted = VisQualityValueText::CheckRange(iType, iRange, why);
  Require(rangeAccepted == why.empty());  // a refusal always says why
  if (!rangeAccepted) return;
  if (VisQualityValueText::IsDecimal(iType)) {
    double min = 0, max = 0;
    Require(VisQualityValueText::ParseRange(iRange, min, max));
    // For Float the limit is 2147483647 / 10 = 214748364.7. The width is tested as well as both
    // ends: -200000000 to 200000000 has each end within the limit, but its width of 400000000 is
    // not.
    const double limit = std::numeric_limits<int>::max() / StepsPerUnit(iType);
    Require(std::isfinite(min) && std::isfinite(max) && min <= max && max - min <= limit && std::fabs(min) <= limit &&
            std::fabs(max) <= limit);
  }
  // The order matters: CheckValue runs only for types that hold a value, and only an accepted
  // decimal value must convert to a finite number.
  if (VisQualityValueText::HoldsValue(iType) && VisQualityValueText::CheckValue(iType, iRange, iValue, why) &&
      VisQualityValueText::IsDecimal(iType)) {
    double value = 0;
    Require(KORUnicodeString(iValue).ConvertToNum(value, "%le") && std::isfinite(value));
  }
  // The value text is tried as a second range, so RangeWithin receives two ranges that have both
  // passed CheckRange.
  std::string ignored;
  if (VisQualityValueText::IsNumeric(iType) && VisQualityValueText::CheckRange(iType, iValue, ignored))
    VisQualityValueText::RangeWithin(iType, iValue, iRange);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  // Only the first newline separates: "A\nB\nC" gives the range "A" and the value "B\nC". Without
  // a newline the whole text is the range and the value is empty.
  const std::size_t newline = text.find('\n');
  const std::string range = text.substr(0, newline);
  const std::string value = newline == std::string::npos ? "" : text.substr(newline + 1);
  // Relies on ThreeDecimalFloat having the highest number; a type added after it would not be
  // reached.
  for (int type = 0; type <= VisQuality::ThreeDecimalFloat; ++type)
    Check(static_cast<VisQuality::ParamType>(type), range, value);
  VisQualityValueText::Split(text, ";");
  VisQualityData data;
  // Text that was read successfully is also written back, to exercise both directions.
  if (VisQualityData::FromText(text, data)) data.ToText();
  for (KORSYPValueType type : {KORSYPValueType::Bool, KORSYPValueType::Int, KORSYPValueType::Double}) {
    const KORSYPValue converted = KORSYPValue::FromText(type, value);
    double number = 0;
    // A text may fail to convert, but a double that does come out must be finite.
    if (type == KORSYPValueType::Double && converted.ToDouble(number)) Require(std::isfinite(number));
  }
  return 0;
}
