#pragma once
// How a parameter's dynamic value follows its static one, with the names the catalogue uses.
#include "kor/KORUnicodeString.h"

class VisQualityParamList {
 public:
  enum ELinkMode {
    Independent = 0,
    FollowStaticDisabled = 1,
    EnabledIfStaticTrue = 2,
    FollowStaticHidden = 3,
    VisibleIfStaticTrue = 4
  };

  static KORUnicodeString Convert(ELinkMode mode);
  static bool Convert(const KORUnicodeString& name, ELinkMode& mode);
};
