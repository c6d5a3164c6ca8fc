#pragma once
// The implementation side of a viewer's support: where its rendering results live.
#include <memory>

#include "visquality/KORVisInfiniteEnvironment.h"

class l_KORSupport {
 public:
  // The infinite environment in use, null when there is none.
  KORVisInfiniteEnvironment* GetResultInfEnv() const { return _environment.get(); }
  void SetResultInfEnv(std::unique_ptr<KORVisInfiniteEnvironment> iEnvironment) {
    _environment = std::move(iEnvironment);
  }

 private:
  std::unique_ptr<KORVisInfiniteEnvironment> _environment;
};
