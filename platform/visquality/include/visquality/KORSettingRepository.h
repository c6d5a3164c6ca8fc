#pragma once
// The host's setting repository as a publisher: Repository_Modified follows every change.
#include "kor/KOREventPublisher.h"

class KORSettingRepository : public KOREventPublisher {
  KOR_DECLARE_METACLASS(KORSettingRepository)
 public:
  static const char* const Repository_Modified;

  KORSettingRepository() = default;
};
