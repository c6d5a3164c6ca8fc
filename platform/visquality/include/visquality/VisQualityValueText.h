#pragma once
// The text forms of parameter values and ranges. A value is held in the canonical text of its
// type: "true"/"false", "%d" (a power of two for PowerInt), "%.1f", "%.2f", "%.3f", or an entry
// of the range list for Enum. A numeric range is "MIN;MAX"; an Enum range lists its entries
// separated by ";".
#include <string>

#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"

class VisQualityValueText {
 public:
  static constexpr const char* ListSeparator = ";";

  // False, outputs untouched, unless the text is exactly two finite numbers around one ";".
  static bool ParseRange(const KORUnicodeString& text, int& min, int& max);
  static bool ParseRange(const KORUnicodeString& text, double& min, double& max);
  // Entries in order, empty ones kept; an empty text gives an empty list.
  static KORListValKORUnicodeString Split(const KORUnicodeString& text, const KORUnicodeString& separator);

  static bool IsNumeric(VisQuality::ParamType type);
  static bool IsDecimal(VisQuality::ParamType type);
  // Whether the type carries a value in a preset (groups carry a preset name, labels nothing).
  static bool HoldsValue(VisQuality::ParamType type);
  // Checks that a range text fits the type (empty for Bool, Label and Group); why says what is
  // wrong. A decimal range must be countable in int steps of its last decimal (bounds and width).
  static bool CheckRange(VisQuality::ParamType type, const KORUnicodeString& range, std::string& why);
  // Checks that value is canonical for the type and lies within range.
  static bool CheckValue(VisQuality::ParamType type, const KORUnicodeString& range, const KORUnicodeString& value,
                         std::string& why);
  // As CheckValue for a value in a preset's value set, where a group entry names the preset its
  // values come from (an id name, or "Invalid").
  static bool CheckPresetValue(VisQuality::ParamType type, const KORUnicodeString& range, const KORUnicodeString& value,
                               std::string& why);
  // Whether the inner range lies within the outer one (both already valid for the type).
  static bool RangeWithin(VisQuality::ParamType type, const KORUnicodeString& inner, const KORUnicodeString& outer);
};
