#pragma once
// The viewer's infinite environment (its background), as far as quality cares.
#include "kor/KORString.h"

class KORVisInfiniteEnvironment {
 public:
  explicit KORVisInfiniteEnvironment(KORString iRootName) : _rootName(std::move(iRootName)) {}

  const KORString& GetRootName() const { return _rootName; }
  // Non-zero when the environment renders bloom.
  int GetBloomType() const { return _bloomType; }
  void SetBloomType(int iBloomType) { _bloomType = iBloomType; }

 private:
  KORString _rootName;
  int _bloomType = 0;
};
