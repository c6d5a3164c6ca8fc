#pragma once
// The values of one preset: parameter name to value text, ordered by name. Copies share their
// values until one of them changes (a value set is copied far more often than it is changed).
#include <map>
#include <memory>

#include "kor/KORUnicodeString.h"

class VisQualityData {
 public:
  using Map = std::map<KORUnicodeString, KORUnicodeString>;

  // Both answer 0 on success; GetValue answers 1 and leaves iValue alone for an absent name,
  // SetValue answers 1 for an empty name.
  int SetValue(const KORUnicodeString& iName, const KORUnicodeString& iValue);
  int GetValue(const KORUnicodeString& iName, KORUnicodeString& oValue) const;
  bool HasValue(const KORUnicodeString& iName) const { return Values().count(iName) != 0; }
  // The value of that name, read in place; null for an absent name.
  const KORUnicodeString* Find(const KORUnicodeString& iName) const;
  void RemoveValue(const KORUnicodeString& iName);
  void Clear() { _values.reset(); }
  int Size() const { return static_cast<int>(Values().size()); }
  bool IsEmpty() const { return Values().empty(); }

  Map::const_iterator begin() const { return Values().begin(); }
  Map::const_iterator end() const { return Values().end(); }

  friend bool operator==(const VisQualityData& a, const VisQualityData& b) {
    return a._values == b._values || a.Values() == b.Values();
  }
  friend bool operator!=(const VisQualityData& a, const VisQualityData& b) { return !(a == b); }

  // "{A=1,B=true}", the form journal lines and the command-line host use.
  KORUnicodeString ToText() const;
  // Reads that form back; false (and oData untouched) for text of another shape.
  static bool FromText(const KORUnicodeString& iText, VisQualityData& oData);

 private:
  const Map& Values() const;
  // The values to change, copied first while another set shares them.
  Map& Own();

  std::shared_ptr<Map> _values;  // null when empty
};
