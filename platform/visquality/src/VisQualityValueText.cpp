/*
 * Parses and checks the text form of parameter ranges and values. Ranges are "MIN;MAX" for numeric
 * types and a list of entries for Enum. ParseRange and Split do the reading, while CheckRange and
 * CheckValue add the rules for each type and explain a refusal in the why text. CheckValue treats
 * a numeric range that does not parse as no limit, so ranges need their own CheckRange call.
 */
#include "visquality/VisQualityValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Whole text only, and for decimals finite only: "nan" and "inf" are no value a control shows.
template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  Number parsed{};
  // from_chars ignores the locale and accepts neither leading blanks nor a plus sign, so " 5" and
  // "+5" fail. For an int, "5x" stops before the end and "3000000000" is out of range; both are
  // refused.
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(parsed))) return false;
  number = parsed;
  return true;
}

template <class Number>
bool ParsePair(const KORUnicodeString& text, Number& min, Number& max) {
  const std::string& s = text.str();
  // The split is at the first semicolon, so "1;2;3" fails because "2;3" is not a whole number
  // text.
  const std::size_t separator = s.find(';');
  if (separator == std::string::npos) return false;
  Number low{};
  Number high{};
  // Both halves go into locals first, so a bad second half cannot leave the caller with a new
  // minimum and an old maximum.
  if (!ParseWhole(s.substr(0, separator), low) || !ParseWhole(s.substr(separator + 1), high)) return false;
  min = low;
  max = high;
  return true;
}

const char* DecimalFormat(VisQuality::ParamType type) {
  switch (type) {
    case VisQuality::Float: return "%.1f";
    case VisQuality::TwoDecimalFloat: return "%.2f";
    default: return "%.3f";
  }
}

// A power of two has a single bit set: 8 & 7 is 0, while 12 & 11 is 8. Testing for a positive
// value first excludes 0 and keeps the subtraction from overflowing.
bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

// Sliders and spin boxes count a decimal range in steps of its last decimal, as int positions.
double StepsPerUnit(VisQuality::ParamType type) {
  switch (type) {
    case VisQuality::Float: return 10;
    case VisQuality::TwoDecimalFloat: return 100;
    default: return 1000;
  }
}

bool FitsControls(VisQuality::ParamType type, double min, double max) {
  // For Float the limit is 2147483647 / 10, about 214748364.7. The width is tested as well as the
  // bounds: -200000000 to 200000000 has bounds that fit but a width of 400000000 that does not.
  const double limit = std::numeric_limits<int>::max() / StepsPerUnit(type);
  return std::fabs(min) <= limit && std::fabs(max) <= limit && max - min <= limit;
}

}  // namespace

// Reads the two numbers without checking their order, so "5;1" parses; CheckRange is where MIN <=
// MAX is enforced.
bool VisQualityValueText::ParseRange(const KORUnicodeString& text, int& min, int& max) {
  return ParsePair(text, min, max);
}

bool VisQualityValueText::ParseRange(const KORUnicodeString& text, double& min, double& max) {
  return ParsePair(text, min, max);
}

KORListValKORUnicodeString VisQualityValueText::Split(const KORUnicodeString& text, const KORUnicodeString& separator) {
  KORListValKORUnicodeString list;
  const std::string& s = text.str();
  // Empty text gives no entries rather than one empty entry, which lets CheckRange tell a missing
  // Enum list from a malformed one.
  if (s.empty()) return list;
  // An empty separator would be found at the start position again and again without moving on, so
  // the whole text becomes one entry.
  if (separator.IsEmpty()) {
    list.Append(text);
    return list;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t found = s.find(separator.str(), start);
    // Empty pieces are kept: "a;b;" split at ";" gives "a", "b" and an empty entry.
    list.Append(s.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) return list;
    start = found + separator.str().size();
  }
}

bool VisQualityValueText::IsDecimal(VisQuality::ParamType type) {
  return type == VisQuality::Float || type == VisQuality::TwoDecimalFloat || type == VisQuality::ThreeDecimalFloat;
}

bool VisQualityValueText::IsNumeric(VisQuality::ParamType type) {
  return type == VisQuality::Int || type == VisQuality::PowerInt || IsDecimal(type);
}

bool VisQualityValueText::HoldsValue(VisQuality::ParamType type) {
  return type == VisQuality::Bool || type == VisQuality::Enum || IsNumeric(type);
}

// Writes why just when it returns false; on success the caller's text is left alone.
bool VisQualityValueText::CheckRange(VisQuality::ParamType type, const KORUnicodeString& range, std::string& why) {
  if (type == VisQuality::Enum) {
    const KORListValKORUnicodeString entries = Split(range, ListSeparator);
    for (const KORUnicodeString& entry : entries.Values()) {
      if (entry.IsEmpty()) {
        why = "\"" + range.str() + "\" is not a list of entries separated by \";\" (an entry is empty)";
        return false;
      }
    }
    if (entries.Size() == 0) why = "an Enum parameter needs a range listing its entries";
    return entries.Size() > 0;
  }
  // Types such as Bool and Group are valid with an empty range and nothing else.
  if (!IsNumeric(type)) {
    if (!range.IsEmpty()) why = "a " + VisQuality::Convert(type).str() + " parameter takes no range";
    return range.IsEmpty();
  }
  bool ordered = false;
  if (IsDecimal(type)) {
    double min = 0, max = 0;
    ordered = ParseRange(range, min, max) && min <= max;
    // Tested after the order, since the width makes sense only when min does not exceed max.
    if (ordered && !FitsControls(type, min, max)) {
      why = "\"" + range.str() + "\" is wider than a control can show: in steps of " +
            KORUnicodeString::FromNum(1 / StepsPerUnit(type), DecimalFormat(type)).str() +
            " its bounds and its width must stay within " + std::to_string(std::numeric_limits<int>::max()) + " steps";
      return false;
    }
  } else {
    int min = 0, max = 0;
    // Both bounds must be powers of two for PowerInt, so "1;8" passes and "0;8" does not.
    ordered = ParseRange(range, min, max) && min <= max &&
              (type != VisQuality::PowerInt || (IsPowerOfTwo(min) && IsPowerOfTwo(max)));
  }
  if (!ordered) {
    why = "\"" + range.str() + "\" is not a range \"MIN;MAX\" of " +
          (IsDecimal(type)                ? "numbers"
           : type == VisQuality::PowerInt ? "powers of two"
                                          : "integers") +
          " with MIN <= MAX";
  }
  return ordered;
}

bool VisQualityValueText::CheckValue(VisQuality::ParamType type, const KORUnicodeString& range,
                                     const KORUnicodeString& value, std::string& why) {
  const std::string quoted = "\"" + value.str() + "\"";
  switch (type) {
    case VisQuality::Bool:
      if (value == "true" || value == "false") return true;
      why = quoted + " is not \"true\" or \"false\"";
      return false;
    case VisQuality::Enum:
      if (Split(range, ListSeparator).Locate(value) != 0) return true;
      why = quoted + " is not an entry of \"" + range.str() + "\"";
      return false;
    case VisQuality::Int:
    case VisQuality::PowerInt: {
      int number = 0, min = 0, max = 0;
      // Writing the number back must give the same text, so each integer has one accepted
      // spelling: "007" and "-0" parse but are refused.
      if (!ParseWhole(value.str(), number) || KORUnicodeString::FromNum(number) != value) {
        why = quoted + " is not an integer in \"%d\" form";
        return false;
      }
      if (type == VisQuality::PowerInt && !IsPowerOfTwo(number)) {
        why = quoted + " is not a power of two";
        return false;
      }
      // A range that does not parse sets no limit, so the value passes on its form alone.
      if (ParseRange(range, min, max) && (number < min || number > max)) {
        why = quoted + " is outside the range \"" + range.str() + "\"";
        return false;
      }
      return true;
    }
    case VisQuality::Float:
    case VisQuality::TwoDecimalFloat:
    case VisQuality::ThreeDecimalFloat: {
      double number = 0, min = 0, max = 0;
      const char* format = DecimalFormat(type);
      // The text must have exactly the decimals of its type. For Float, "1.5" passes, while "2"
      // and "1.50" are refused because they would be written "2.0" and "1.5".
      if (!ParseWhole(value.str(), number) || KORUnicodeString::FromNum(number, format) != value) {
        why = quoted + " is not a number in \"" + format + "\" form";
        return false;
      }
      // Absorbs binary rounding at the bounds and grows with the number: for 100 it is about
      // 0.0000001.
      const double tolerance = 1e-9 * (1.0 + std::fabs(number));
      if (ParseRange(range, min, max) && (number < min - tolerance || number > max + tolerance)) {
        why = quoted + " is outside the range \"" + range.str() + "\"";
        return false;
      }
      return true;
    }
    default: why = "a " + VisQuality::Convert(type).str() + " parameter holds no value"; return false;
  }
}

bool VisQualityValueText::CheckPresetValue(VisQuality::ParamType type, const KORUnicodeString& range,
                                           const KORUnicodeString& value, std::string& why) {
  if (type != VisQuality::Group) return CheckValue(type, range, value, why);
  // Convert answers Invalid for unknown names too, so the literal text "Invalid" needs its own
  // test to be accepted as a name.
  if (VisQuality::Convert(value) != VisQuality::Invalid || value == "Invalid") return true;
  why = "\"" + value.str() + "\" is not a preset id name";
  return false;
}

// Equal bounds count as within, so "2;8" lies within "1;8". If either text does not parse, the
// answer is false.
bool VisQualityValueText::RangeWithin(VisQuality::ParamType type, const KORUnicodeString& inner,
                                      const KORUnicodeString& outer) {
  if (IsDecimal(type)) {
    double innerMin = 0, innerMax = 0, outerMin = 0, outerMax = 0;
    return ParseRange(inner, innerMin, innerMax) && ParseRange(outer, outerMin, outerMax) && innerMin >= outerMin &&
           innerMax <= outerMax;
  }
  int innerMin = 0, innerMax = 0, outerMin = 0, outerMax = 0;
  return ParseRange(inner, innerMin, innerMax) && ParseRange(outer, outerMin, outerMax) && innerMin >= outerMin &&
         innerMax <= outerMax;
}
