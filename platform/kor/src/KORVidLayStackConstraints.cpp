/*
 * Copies stack constraints into a new object that the caller owns.
 */
#include "kor/KORVidLayStackConstraints.h"

std::unique_ptr<KORVidLayConstraints> KORVidLayStackConstraints::Clone() const {
  return std::make_unique<KORVidLayStackConstraints>(*this);
}
