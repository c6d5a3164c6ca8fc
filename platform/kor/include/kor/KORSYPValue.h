#pragma once
// A property value as introspection passes it around. Properties declared as "int seen as
// bool" travel as Bool; their getters and setters still take 0 or 1.
#include <string>
#include <variant>

#include "kor/KORString.h"
#include "kor/KORUnicodeString.h"

class KORVidWidget;

enum class KORSYPValueType { None, Bool, Int, Double, String, UnicodeString, Widget };

class KORSYPValue {
 public:
  KORSYPValue() = default;
  KORSYPValue(bool v) : _value(v) {}                           // NOLINT
  KORSYPValue(int v) : _value(v) {}                            // NOLINT
  KORSYPValue(double v) : _value(v) {}                         // NOLINT
  KORSYPValue(const KORString& v) : _value(v) {}               // NOLINT
  KORSYPValue(const KORUnicodeString& v) : _value(v) {}        // NOLINT
  KORSYPValue(const char* v) : _value(KORUnicodeString(v)) {}  // NOLINT
  KORSYPValue(KORVidWidget* v) : _value(v) {}                  // NOLINT

  KORSYPValueType GetType() const;
  bool IsNone() const { return _value.index() == 0; }

  // Converted reads: numbers and booleans convert among themselves, texts parse, so a binding
  // between an int property and a double control works. Each returns false when the value
  // does not convert (a text that is not a number, a NaN given as an int).
  bool ToBool(bool& out) const;
  bool ToInt(int& out) const;
  bool ToDouble(double& out) const;
  KORUnicodeString ToText() const;  // the form scripts and dumps print
  KORVidWidget* ToWidget() const;

  // The value converted to `type`, or None when it does not convert.
  KORSYPValue ConvertTo(KORSYPValueType type) const;
  // Parses a template or script text into `type`; None when it does not parse.
  static KORSYPValue FromText(KORSYPValueType type, const std::string& text);
  static const char* TypeName(KORSYPValueType type);

  friend bool operator==(const KORSYPValue& a, const KORSYPValue& b) { return a._value == b._value; }
  friend bool operator!=(const KORSYPValue& a, const KORSYPValue& b) { return !(a == b); }

 private:
  std::variant<std::monostate, bool, int, double, KORString, KORUnicodeString, KORVidWidget*> _value;
};
