#pragma once
// Ordered list of texts with 1-based positions. Duplicates are kept; Locate and RemoveValue
// act on the first equal entry. Out-of-range access returns an empty text (never UB).
#include <initializer_list>
#include <vector>

#include "kor/KORUnicodeString.h"

class KORListValKORUnicodeString {
 public:
  KORListValKORUnicodeString() = default;
  KORListValKORUnicodeString(std::initializer_list<KORUnicodeString> values) : _values(values) {}

  int Size() const { return static_cast<int>(_values.size()); }
  // position in 1..Size
  const KORUnicodeString& operator[](int position) const;
  void Set(int position, const KORUnicodeString& value);
  // 1-based position of the first equal entry, 0 when absent.
  int Locate(const KORUnicodeString& value) const;
  void Append(const KORUnicodeString& value) { _values.push_back(value); }
  // Removes the first equal entry; returns whether one was found.
  bool RemoveValue(const KORUnicodeString& value);
  void RemovePosition(int position);
  void Empty() { _values.clear(); }
  // Grows with empty texts or shrinks from the end.
  void Resize(int size);

  const std::vector<KORUnicodeString>& Values() const { return _values; }
  friend bool operator==(const KORListValKORUnicodeString& a, const KORListValKORUnicodeString& b) {
    return a._values == b._values;
  }

 private:
  std::vector<KORUnicodeString> _values;
};
