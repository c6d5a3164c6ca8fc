/*
 * Turns property values into the text scripts see, and decides whether a word in a script states a
 * given value. Numbers are compared after parsing the word; other types are compared by their
 * text.
 */
#include "VqmValueText.h"

#include <cmath>
#include <cstdio>

#include "kor/KORVidWidget.h"
#include "visquality/VisQualityJournal.h"

std::string VqmValueText::Print(const KORSYPValue& iValue) {
  switch (iValue.GetType()) {
    case KORSYPValueType::String:
    case KORSYPValueType::UnicodeString: return VisQualityJournal::Quote(iValue.ToText().str());
    case KORSYPValueType::Widget: {
      KORVidWidget* widget = iValue.ToWidget();
      return widget ? std::string(widget->IsA()) + ":" + widget->GetName().str() : "null";
    }
    case KORSYPValueType::None: return "none";
    default: return iValue.ToText().str();
  }
}

bool VqmValueText::Matches(const KORSYPValue& iValue, const std::string& iWord) {
  switch (iValue.GetType()) {
    case KORSYPValueType::Int: {
      int expected = 0;
      // A word that does not parse as an integer is no match, not an error.
      return KORSYPValue(KORUnicodeString(iWord)).ToInt(expected) && [&] {
        int actual = 0;
        return iValue.ToInt(actual) && actual == expected;
      }();
    }
    case KORSYPValueType::Double: {
      double expected = 0, actual = 0;
      if (!KORUnicodeString(iWord).ConvertToNum(expected, "%le") || !iValue.ToDouble(actual)) return false;
      char a[64], b[64];
      // Both sides are rounded to six significant digits and compared as text: 0.1234567 prints as
      // 0.123457, so the word 0.123457 matches it.
      std::snprintf(a, sizeof a, "%.6g", actual);
      std::snprintf(b, sizeof b, "%.6g", expected);
      return std::string(a) == b;
    }
    case KORSYPValueType::String:
    case KORSYPValueType::UnicodeString:
    // Strings are compared bare, without the quotes Print puts around them.
    case KORSYPValueType::Bool: return iValue.ToText().str() == iWord;
    // A widget matches its printed form, class and name joined by a colon, or "null" when there is
    // none.
    default: return Print(iValue) == iWord;
  }
}
