#pragma once
// The values of one preset: parameter name to value text, ordered by name. Copies share their
// values until one of them changes (a value set is copied far more often than it is changed),
// and they share them in runs of a few dozen names: a change copies the run it falls in, not the
// whole set, so an edit costs the same in a small catalogue and in a large one.
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "kor/KORUnicodeString.h"

class VisQualityData {
  using Run = std::map<KORUnicodeString, KORUnicodeString>;
  using Runs = std::vector<std::shared_ptr<Run>>;

 public:
  using Entry = Run::value_type;

  // Walks the values in name order.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    reference operator*() const { return *_entry; }
    pointer operator->() const { return &*_entry; }
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& iOther) const { return _run == iOther._run && _entry == iOther._entry; }
    bool operator!=(const const_iterator& iOther) const { return !(*this == iOther); }

   private:
    friend class VisQualityData;
    const_iterator(Runs::const_iterator iRun, Runs::const_iterator iEnd);
    Runs::const_iterator _run;
    Runs::const_iterator _end;
    Run::const_iterator _entry;
  };

  // Both answer 0 on success; GetValue answers 1 and leaves iValue alone for an absent name,
  // SetValue answers 1 for an empty name.
  int SetValue(const KORUnicodeString& iName, const KORUnicodeString& iValue);
  int GetValue(const KORUnicodeString& iName, KORUnicodeString& oValue) const;
  bool HasValue(const KORUnicodeString& iName) const { return Find(iName) != nullptr; }
  // The value of that name, read in place; null for an absent name.
  const KORUnicodeString* Find(const KORUnicodeString& iName) const;
  void RemoveValue(const KORUnicodeString& iName);
  void Clear() { _values.reset(); }
  int Size() const { return _values ? _values->size : 0; }
  bool IsEmpty() const { return Size() == 0; }

  const_iterator begin() const;
  const_iterator end() const;

  friend bool operator==(const VisQualityData& a, const VisQualityData& b);
  friend bool operator!=(const VisQualityData& a, const VisQualityData& b) { return !(a == b); }

  // Calls iVisit, in name order, with each name whose value differs between the two sets (held
  // by one set only included). The runs both sets still share are passed over unread, so the
  // cost follows what changed since one was copied from the other.
  static void ForEachDifference(const VisQualityData& iOne, const VisQualityData& iOther,
                                const std::function<void(const KORUnicodeString&)>& iVisit);

  // "{A=1,B=true}", the form journal lines and the command-line host use.
  KORUnicodeString ToText() const;
  // Reads that form back; false (and oData untouched) for text of another shape.
  static bool FromText(const KORUnicodeString& iText, VisQualityData& oData);

 private:
  struct Values {
    Runs runs;  // never an empty run
    int size = 0;
  };
  // The run a name is in or would go into: the last one starting at or before it, else the first.
  static std::size_t RunOf(const Runs& iRuns, const KORUnicodeString& iName);
  // The run to change, copied first (and the list of runs too) while another set shares it.
  Run& Own(std::size_t iRun);
  Values& OwnValues();

  std::shared_ptr<Values> _values;  // null when empty
};
