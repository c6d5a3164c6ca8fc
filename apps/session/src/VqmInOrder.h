#pragma once
// The ordered expectations: items matching the wanted words come in the words' order, other
// items between them allowed.
#include <string>
#include <vector>

class VqmInOrder {
 public:
  // The index of the first word matched by no item after the previous word's item; the word
  // count when every word is matched.
  template <class Items, class Matches>
  static size_t FirstMissing(const Items& iItems, const std::vector<std::string>& iWords, Matches iMatches) {
    auto item = iItems.begin();
    for (size_t i = 0; i < iWords.size(); ++i, ++item) {
      while (item != iItems.end() && !iMatches(*item, iWords[i])) ++item;
      if (item == iItems.end()) return i;
    }
    return iWords.size();
  }

  // What an expectation failing at word iMissing found ("no journal line containing \"B\" after \"A\"").
  static std::string Failure(const std::string& iWhat, const std::vector<std::string>& iWords, size_t iMissing) {
    std::string text = "no " + iWhat + " \"" + iWords[iMissing] + "\"";
    return iMissing == 0 ? text : text + " after \"" + iWords[iMissing - 1] + "\"";
  }
};
