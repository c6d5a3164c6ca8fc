/*
 * Keeps one KORString for each distinct name, so that equal names share an address and can be
 * compared by pointer. Entries are never removed. Hash and equality also accept views, so finding
 * a known name builds no string.
 */
#include "kor/KORNameTable.h"

#include <functional>
#include <unordered_set>

namespace {
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view iName) const { return std::hash<std::string_view>{}(iName); }
  // Must give the same hash as the view form for equal text, or find would search the wrong
  // bucket.
  std::size_t operator()(const KORString& iName) const { return (*this)(std::string_view(iName.str())); }
};

struct NameEqual {
  using is_transparent = void;
  static std::string_view View(std::string_view iName) { return iName; }
  static std::string_view View(const KORString& iName) { return iName.str(); }
  template <class Left, class Right>
  bool operator()(const Left& iLeft, const Right& iRight) const {
    return View(iLeft) == View(iRight);
  }
};
}  // namespace

const KORString& KORNameTable::Intern(std::string_view iName) {
  static const KORString empty;
  if (iName.empty()) return empty;
  // Nodes never move: the references handed out stay valid as the table grows.
  static std::unordered_set<KORString, NameHash, NameEqual> names;
  auto it = names.find(iName);
  if (it == names.end()) it = names.emplace(std::string(iName)).first;
  return *it;
}
