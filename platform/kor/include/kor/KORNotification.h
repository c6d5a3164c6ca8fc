#pragma once
// The object handed to notification callbacks; publishers may derive to carry data.
#include "kor/KORBaseUnknown.h"

class KORNotification : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORNotification)
 public:
  KORNotification() = default;
};
