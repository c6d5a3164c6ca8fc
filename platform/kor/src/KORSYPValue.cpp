/*
 * Holds one value of several types and converts between them. The To methods that return bool
 * report failure that way and leave the output untouched, while ConvertTo and FromText turn
 * failure into a none value. Numbers and booleans reach text through ToText, which ToBool also
 * uses to read whatever is neither bool nor int.
 */
#include "kor/KORSYPValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

KORSYPValueType KORSYPValue::GetType() const {
  // The case numbers are positions in the variant's type list, so both must change together.
  switch (_value.index()) {
    case 1: return KORSYPValueType::Bool;
    case 2: return KORSYPValueType::Int;
    case 3: return KORSYPValueType::Double;
    case 4: return KORSYPValueType::String;
    case 5: return KORSYPValueType::UnicodeString;
    case 6: return KORSYPValueType::Widget;
    default: return KORSYPValueType::None;
  }
}

bool KORSYPValue::ToBool(bool& out) const {
  if (auto* b = std::get_if<bool>(&_value)) return out = *b, true;
  if (auto* i = std::get_if<int>(&_value)) return out = *i != 0, true;
  // A double goes through its text as well: 1.0 gives "1" and is true, 0.5 gives "0.5" and is
  // refused.
  const KORUnicodeString text = ToText();
  if (text == "true" || text == "1") return out = true, true;
  if (text == "false" || text == "0") return out = false, true;
  return false;
}

bool KORSYPValue::ToInt(int& out) const {
  if (auto* i = std::get_if<int>(&_value)) return out = *i, true;
  if (auto* b = std::get_if<bool>(&_value)) return out = *b ? 1 : 0, true;
  if (auto* d = std::get_if<double>(&_value)) {
    // Checked before rounding, because a value outside the int range could not be cast back.
    // Within it, halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite(*d) || *d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
      return false;
    return out = static_cast<int>(std::lround(*d)), true;
  }
  if (std::get_if<KORString>(&_value) || std::get_if<KORUnicodeString>(&_value)) {
    // Whole text only: a template or script constant "3x" is an error, not 3, and one past the
    // int range is an error, not a wrapped value.
    const std::string text = ToText().str();
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // from_chars does not accept a leading plus, so it is skipped here. In "+-5" it stays and
    // makes the parse fail, rather than reading -5.
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-') ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Requiring the parse to stop at the end also refuses trailing spaces, though leading ones
    // were skipped.
    if (error != std::errc() || stop != end) return false;
    return out = value, true;
  }
  return false;
}

bool KORSYPValue::ToDouble(double& out) const {
  if (auto* d = std::get_if<double>(&_value)) return out = *d, true;
  if (auto* i = std::get_if<int>(&_value)) return out = *i, true;
  if (auto* b = std::get_if<bool>(&_value)) return out = *b ? 1.0 : 0.0, true;
  if (std::get_if<KORString>(&_value) || std::get_if<KORUnicodeString>(&_value)) {
    const KORUnicodeString text = ToText();
    double value = 0;
    // Text that reads as infinity or NaN is refused, though a double already held is returned as
    // it is.
    if (!text.ConvertToNum(value, "%le") || !std::isfinite(value)) return false;
    return out = value, true;
  }
  return false;
}

KORUnicodeString KORSYPValue::ToText() const {
  if (auto* b = std::get_if<bool>(&_value)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&_value)) return KORUnicodeString::FromNum(*i);
  if (auto* d = std::get_if<double>(&_value)) {
    char buffer[64];
    // Keeps six significant digits, so 1234567.0 becomes "1.23457e+06" and does not convert back
    // exactly.
    std::snprintf(buffer, sizeof buffer, "%.6g", *d);
    return buffer;
  }
  if (auto* s = std::get_if<KORString>(&_value)) return *s;
  if (auto* u = std::get_if<KORUnicodeString>(&_value)) return *u;
  return "";
}

KORVidWidget* KORSYPValue::ToWidget() const {
  auto* w = std::get_if<KORVidWidget*>(&_value);
  // Null either for another type or for a widget value that is itself null.
  return w ? *w : nullptr;
}

KORSYPValue KORSYPValue::ConvertTo(KORSYPValueType type) const {
  // A value already of the wanted type is returned unchanged, so no precision is lost on a detour
  // through text.
  if (GetType() == type) return *this;
  switch (type) {
    case KORSYPValueType::Bool: {
      bool b = false;
      return ToBool(b) ? KORSYPValue(b) : KORSYPValue();
    }
    case KORSYPValueType::Int: {
      int i = 0;
      return ToInt(i) ? KORSYPValue(i) : KORSYPValue();
    }
    case KORSYPValueType::Double: {
      double d = 0;
      return ToDouble(d) ? KORSYPValue(d) : KORSYPValue();
    }
    case KORSYPValueType::String:
      // ToText gives an empty text for a widget or none, which would look like a real value; they
      // are refused here instead.
      return GetType() == KORSYPValueType::Widget || IsNone() ? KORSYPValue() : KORSYPValue(KORString(ToText()));
    case KORSYPValueType::UnicodeString:
      return GetType() == KORSYPValueType::Widget || IsNone() ? KORSYPValue() : KORSYPValue(ToText());
    default: return KORSYPValue();
  }
}

KORSYPValue KORSYPValue::FromText(KORSYPValueType type, const std::string& text) {
  // For Int, "12" gives 12 and "3x" gives none. No text converts to a widget.
  return KORSYPValue(KORUnicodeString(text)).ConvertTo(type);
}

const char* KORSYPValue::TypeName(KORSYPValueType type) {
  switch (type) {
    case KORSYPValueType::Bool: return "bool";
    case KORSYPValueType::Int: return "int";
    case KORSYPValueType::Double: return "double";
    case KORSYPValueType::String: return "KORString";
    case KORSYPValueType::UnicodeString: return "KORUnicodeString";
    case KORSYPValueType::Widget: return "KORVidWidget";
    default: return "none";
  }
}
