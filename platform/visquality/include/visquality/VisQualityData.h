#pragma once
// The values of one preset: parameter name to value text, ordered by name.
#include <map>

#include "kor/KORUnicodeString.h"

class VisQualityData {
 public:
  using Map = std::map<KORUnicodeString, KORUnicodeString>;

  // Both answer 0 on success; GetValue answers 1 and leaves iValue alone for an absent name,
  // SetValue answers 1 for an empty name.
  int SetValue(const KORUnicodeString& iName, const KORUnicodeString& iValue);
  int GetValue(const KORUnicodeString& iName, KORUnicodeString& oValue) const;
  bool HasValue(const KORUnicodeString& iName) const { return _values.count(iName) != 0; }
  void RemoveValue(const KORUnicodeString& iName) { _values.erase(iName); }
  void Clear() { _values.clear(); }
  int Size() const { return static_cast<int>(_values.size()); }
  bool IsEmpty() const { return _values.empty(); }

  Map::const_iterator begin() const { return _values.begin(); }
  Map::const_iterator end() const { return _values.end(); }

  friend bool operator==(const VisQualityData& a, const VisQualityData& b) { return a._values == b._values; }
  friend bool operator!=(const VisQualityData& a, const VisQualityData& b) { return !(a == b); }

  // "{A=1,B=true}", the form journal lines and the command-line host use.
  KORUnicodeString ToText() const;
  // Reads that form back; false (and oData untouched) for text of another shape.
  static bool FromText(const KORUnicodeString& iText, VisQualityData& oData);

 private:
  Map _values;
};
