#pragma once
// Framework text, held as UTF-8. Comparison is exact and case-sensitive.
//
// Numbers: BuildFromNum formats with "%d" (int) or "%.1f" / "%.2f" / "%.3f" / "%le" (double);
// ConvertToNum parses "%d" into an int and "%le" (also "%lf", "%f") into a double. Both are
// locale-independent ('.' decimal mark, no grouping); a value that rounds to zero has no sign. Parsing skips leading
// blanks and reads the longest valid prefix, as scanf does: "3.7" read with "%d" gives 3; a text with no valid prefix
// (empty, "abc") fails and leaves the number untouched. An unknown format fails.
#include <string>
#include <string_view>

#include "kor/KORString.h"

class KORUnicodeString {
 public:
  KORUnicodeString() = default;
  KORUnicodeString(const char* text) : _text(text ? text : "") {}  // NOLINT: implicit by design
  KORUnicodeString(std::string text) : _text(std::move(text)) {}   // NOLINT
  KORUnicodeString(const KORString& text) : _text(text.str()) {}   // NOLINT

  const char* ConvertToChar() const { return _text.c_str(); }
  const char* c_str() const { return _text.c_str(); }
  const std::string& str() const { return _text; }
  KORString ToKORString() const { return KORString(_text); }
  bool IsEmpty() const { return _text.empty(); }
  int GetLength() const { return static_cast<int>(_text.size()); }

  // Returns false (and leaves the text unchanged) for a format that does not fit the type.
  bool BuildFromNum(int number, const char* format = "%d");
  bool BuildFromNum(double number, const char* format);
  static KORUnicodeString FromNum(int number, const char* format = "%d");
  static KORUnicodeString FromNum(double number, const char* format);

  bool ConvertToNum(int& number, const char* format = "%d") const;
  bool ConvertToNum(double& number, const char* format = "%le") const;

  KORUnicodeString& operator+=(const KORUnicodeString& other) {
    _text += other._text;
    return *this;
  }
  friend KORUnicodeString operator+(KORUnicodeString a, const KORUnicodeString& b) { return a += b; }
  friend KORUnicodeString operator+(KORUnicodeString a, const char* b) { return a += KORUnicodeString(b); }
  friend bool operator==(const KORUnicodeString& a, const KORUnicodeString& b) { return a._text == b._text; }
  friend bool operator==(const KORUnicodeString& a, const char* b) { return a._text == (b ? b : ""); }
  friend bool operator<(const KORUnicodeString& a, const KORUnicodeString& b) { return a._text < b._text; }

 private:
  std::string _text;
};
