#pragma once
// Values as scripts print and compare them: integers in decimal, booleans true/false, doubles
// with up to 6 significant digits, strings verbatim in double quotes.
#include <string>

#include "kor/KORSYPValue.h"

class VqmValueText {
 public:
  static std::string Print(const KORSYPValue& iValue);
  // Whether a script word states this value: numbers compare as numbers (doubles to 6
  // significant digits), everything else as text.
  static bool Matches(const KORSYPValue& iValue, const std::string& iWord);
};
