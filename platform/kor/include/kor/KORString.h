/*
 * Wraps a std::string so that text passes to and from char* APIs without casts; a null pointer is
 * read as empty text when constructing, appending or comparing.
 */
#pragma once
// Narrow framework string: widget and window names, environment names, KORString properties.
#include <string>
#include <string_view>

class KORUnicodeString;

class KORString {
 public:
  KORString() = default;
  KORString(const char* text) : _text(text ? text : "") {}  // NOLINT: implicit by design
  KORString(std::string text) : _text(std::move(text)) {}   // NOLINT
  // Stays explicit because KORUnicodeString already converts implicitly from KORString; implicit
  // conversions both ways would make mixed expressions ambiguous.
  explicit KORString(const KORUnicodeString& text);

  const char* c_str() const { return _text.c_str(); }
  // The pointer is into this string's own buffer: it dies with the string or at its next change.
  operator const char*() const { return _text.c_str(); }  // NOLINT: the framework's char* APIs
  const std::string& str() const { return _text; }
  bool IsEmpty() const { return _text.empty(); }
  // Counts bytes, not characters: "é" in UTF-8 gives 2.
  int GetLength() const { return static_cast<int>(_text.size()); }

  KORString& operator+=(const KORString& other) {
    _text += other._text;
    return *this;
  }
  friend KORString operator+(KORString left, const KORString& right) { return left += right; }
  friend KORString operator+(KORString left, const char* right) { return left += KORString(right); }
  friend bool operator==(const KORString& a, const KORString& b) { return a._text == b._text; }
  friend bool operator==(const KORString& a, const char* b) { return a._text == (b ? b : ""); }
  friend bool operator<(const KORString& a, const KORString& b) { return a._text < b._text; }

 private:
  std::string _text;
};
