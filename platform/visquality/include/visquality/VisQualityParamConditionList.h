#pragma once
// The conditions of one parameter. Each condition holds while all its (parameter, value) pairs
// hold; its effect then hides or disables the parameter. Positions are 0-based.
#include <utility>
#include <vector>

#include "kor/KORUnicodeString.h"

class VisQualityParamConditionList {
 public:
  enum EEffect : unsigned int { Hide = 0, Disable = 1 };

  struct ConditionList {
    std::vector<std::pair<KORUnicodeString, KORUnicodeString>> pairs;
    unsigned int effect = Hide;
  };

  int Size() const { return static_cast<int>(_conditions.size()); }
  const ConditionList& operator[](int iPosition) const { return _conditions.at(iPosition); }
  void Append(ConditionList iCondition) { _conditions.push_back(std::move(iCondition)); }

  std::vector<ConditionList>::const_iterator begin() const { return _conditions.begin(); }
  std::vector<ConditionList>::const_iterator end() const { return _conditions.end(); }

 private:
  std::vector<ConditionList> _conditions;
};
