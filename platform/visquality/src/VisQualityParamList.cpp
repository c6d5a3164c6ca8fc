/*
 * Converts link modes to their names and back through one table.
 */
#include "visquality/VisQualityParamList.h"

#include <iterator>

namespace {
// The position is the numeric value of the ELinkMode, so the order must follow that enum.
const char* const kLinkModeNames[] = {"Independent", "FollowStaticDisabled", "EnabledIfStaticTrue",
                                      "FollowStaticHidden", "VisibleIfStaticTrue"};
}

KORUnicodeString VisQualityParamList::Convert(ELinkMode mode) {
  // A value outside the table gives an empty string.
  return mode >= 0 && mode < static_cast<int>(std::size(kLinkModeNames)) ? kLinkModeNames[mode] : "";
}

bool VisQualityParamList::Convert(const KORUnicodeString& name, ELinkMode& mode) {
  for (int i = 0; i < static_cast<int>(std::size(kLinkModeNames)); ++i) {
    if (name == kLinkModeNames[i]) {
      mode = static_cast<ELinkMode>(i);
      return true;
    }
  }
  // An unknown name leaves mode unchanged.
  return false;
}
