// The rows --measure prints are read by scripts that split them at spaces.
#include <gtest/gtest.h>

#include "StudioMeasureRun.h"

// Formats savings whose names or numbers strain their columns and compares whole rows, so that
// spaces still part name, milliseconds and percent: an overlong name is kept whole and pushes the
// numbers right.
TEST(StudioMeasureRun, ASavingsRowKeepsItsColumnsApartHoweverWideItsValues) {
  struct Case {
    StudioParameterSavings::Saving saving;
    const char* row;
  };
  const Case cases[] = {
      {{"AllowSSAO", 0.55, 24.3}, "  AllowSSAO                          0.55   24.3"},
      {{"LightingGr", -14.58, -1033.7}, "  LightingGr                       -14.58 -1033.7"},
      {{"Gr", -123456.78, -99999.9}, "  Gr                           -123456.78 -99999.9"},
      {{"AParameterNameLongerThanItsColumn", 1.0, 10.0}, "  AParameterNameLongerThanItsColumn        1.00   10.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(StudioMeasureRun::SavingsRow(c.saving), c.row) << c.saving.parameter;
}
