#include "kor/KORVidCtlSimpleComboLinePool.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
using Lines = KORVidCtlSimpleComboLinePool::Lines;
// By a hash of the lines; each copy erases its entry when its last holder lets it go.
using Table = std::unordered_multimap<std::size_t, std::pair<const Lines*, std::weak_ptr<const Lines>>>;

// Never destroyed: combos may outlive the statics at exit.
Table& SharedLines() {
  static Table* table = new Table;
  return *table;
}

// Of the count and the ends only: lists of one hash are compared whole anyway.
std::size_t HashOf(const Lines& iLines) {
  if (iLines.empty()) return 0;
  const std::hash<std::string> hash;
  return (iLines.size() * 31 + hash(iLines.front().str())) * 31 + hash(iLines.back().str());
}
}  // namespace

std::shared_ptr<const Lines> KORVidCtlSimpleComboLinePool::Share(const Lines& iLines) {
  Table& table = SharedLines();
  const std::size_t hash = HashOf(iLines);
  auto [first, last] = table.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (*it->second.first == iLines) return it->second.second.lock();
  std::shared_ptr<const Lines> shared(new Lines(iLines), [hash](const Lines* iGone) {
    Table& entries = SharedLines();
    auto [from, to] = entries.equal_range(hash);
    for (auto it = from; it != to; ++it)
      if (it->second.first == iGone) {
        entries.erase(it);
        break;
      }
    delete iGone;
  });
  table.emplace(hash, std::make_pair(shared.get(), std::weak_ptr<const Lines>(shared)));
  return shared;
}
