/*
 * Counts uses per type in one process-wide map and journals each use; asking about an unused type
 * gives 0 without adding an entry.
 */
#include "visquality/VisRenderingStatUsage.h"

#include <map>
#include <string>

#include "visquality/VisQualityJournal.h"

namespace {
std::map<int, int>& Counts() {
  static std::map<int, int> counts;
  return counts;
}
}  // namespace

void VisRenderingStatUsage::Use(int iType) {
  ++Counts()[iType];
  VisQualityJournal::Record("Use type=" + std::to_string(iType));
}

int VisRenderingStatUsage::GetCount(int iType) {
  const auto found = Counts().find(iType);
  return found == Counts().end() ? 0 : found->second;
}
