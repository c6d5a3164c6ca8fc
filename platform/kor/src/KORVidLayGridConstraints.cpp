/*
 * Copies grid constraints into a new object that the caller owns.
 */
#include "kor/KORVidLayGridConstraints.h"

std::unique_ptr<KORVidLayConstraints> KORVidLayGridConstraints::Clone() const {
  return std::make_unique<KORVidLayGridConstraints>(*this);
}
