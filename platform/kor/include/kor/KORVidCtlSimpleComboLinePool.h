#pragma once
// The lines that combos are filled with, one copy for every combo filled with the same list: the
// combos of one parameter kind show the same lines, in every open panel. A shared copy is never
// changed (a combo that changes its lines makes its own first) and goes with its last holder.
#include <memory>
#include <vector>

#include "kor/KORUnicodeString.h"

class KORVidCtlSimpleComboLinePool {
 public:
  using Lines = std::vector<KORUnicodeString>;

  // The shared copy of those lines, made at the first ask.
  static std::shared_ptr<const Lines> Share(const Lines& iLines);
};
