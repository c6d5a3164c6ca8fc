/*
 * Converts numbers to text and back for a small fixed set of printf and scanf patterns, matched as
 * whole strings. The work is done by std::to_chars and std::from_chars, so the decimal point is a
 * dot whatever the locale. An unsupported pattern or a failed conversion returns false and leaves
 * the target as it was; FromNum drops that result and hands back a default-constructed string
 * instead.
 */
#include "kor/KORUnicodeString.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// Returns -1 for null or unlisted patterns; zero is a real answer, for "%.0f", hence the >= 0 test
// in BuildFromNum.
int DecimalsOf(const char* format) {
  if (!format) return -1;
  if (std::strcmp(format, "%.1f") == 0) return 1;
  if (std::strcmp(format, "%.2f") == 0) return 2;
  if (std::strcmp(format, "%.3f") == 0) return 3;
  if (std::strcmp(format, "%.0f") == 0) return 0;
  return -1;
}

bool IsDoubleScanFormat(const char* format) {
  return format && (std::strcmp(format, "%le") == 0 || std::strcmp(format, "%lf") == 0 ||
                    std::strcmp(format, "%f") == 0 || std::strcmp(format, "%lg") == 0);
}

const char* SkipBlanks(const char* text, const char* end) {
  while (text < end && (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')) ++text;
  return text;
}
}  // namespace

bool KORUnicodeString::BuildFromNum(int number, const char* format) {
  if (!format || std::strcmp(format, "%d") != 0) return false;
  _text = std::to_string(number);
  return true;
}

bool KORUnicodeString::BuildFromNum(double number, const char* format) {
  // The largest double has 309 integer digits, so with sign, point and three decimals it needs 314
  // characters.
  char buffer[512];
  std::to_chars_result result{};
  const int decimals = DecimalsOf(format);
  if (decimals >= 0) {
    result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
  } else if (format && std::strcmp(format, "%le") == 0) {
    // Six decimals is printf's default for this pattern: 1234.5 becomes 1.234500e+03.
    result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific, 6);
  } else {
    return false;
  }
  if (result.ec != std::errc()) return false;
  std::string text(buffer, result.ptr);
  // A value that rounds to zero prints without a sign ("0.00", not printf's "-0.00"), so that
  // one value has one canonical text.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  _text = std::move(text);
  return true;
}

KORUnicodeString KORUnicodeString::FromNum(int number, const char* format) {
  KORUnicodeString text;
  text.BuildFromNum(number, format);
  return text;
}

KORUnicodeString KORUnicodeString::FromNum(double number, const char* format) {
  KORUnicodeString text;
  text.BuildFromNum(number, format);
  return text;
}

bool KORUnicodeString::ConvertToNum(int& number, const char* format) const {
  if (!format || std::strcmp(format, "%d") != 0) return false;
  const char* end = _text.data() + _text.size();
  const char* begin = SkipBlanks(_text.data(), end);
  // std::from_chars refuses a leading plus sign, so it is stepped over here.
  if (begin < end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Text after the number is ignored, so "12abc" yields 12; empty, non-numeric or out-of-range
  // text fails before number is touched.
  if (ec != std::errc() || ptr == begin) return false;
  number = value;
  return true;
}

bool KORUnicodeString::ConvertToNum(double& number, const char* format) const {
  if (!IsDoubleScanFormat(format)) return false;
  const char* end = _text.data() + _text.size();
  const char* begin = SkipBlanks(_text.data(), end);
  if (begin < end && *begin == '+') ++begin;
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec != std::errc() || ptr == begin) return false;
  number = value;
  return true;
}
