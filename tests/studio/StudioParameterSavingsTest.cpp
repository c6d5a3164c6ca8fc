// Each lowered parameter's saving against the preset's frame time, biggest first.
#include <gtest/gtest.h>

#include "StudioParameterSavings.h"

namespace {
struct Case {
  const char* name;
  double presetMs;
  std::vector<StudioParameterSavings::Measured> lowered;
  std::vector<StudioParameterSavings::Saving> expected;
};
}  // namespace

TEST(StudioParameterSavings, SavingsInMillisecondsAndPercentOfThePresetBiggestFirst) {
  const std::vector<Case> cases = {
      {"sorted by saving, not by measuring order",
       20.0,
       {{"Shadows", 19.0}, {"AmbientOcclusion", 15.0}, {"Antialiasing", 18.0}},
       {{"AmbientOcclusion", 5.0, 25.0}, {"Antialiasing", 2.0, 10.0}, {"Shadows", 1.0, 5.0}}},
      // One at a time: together they save more than the whole frame, which is not an error.
      {"savings need not add up", 10.0, {{"A", 2.0}, {"B", 3.0}}, {{"A", 8.0, 80.0}, {"B", 7.0, 70.0}}},
      // Measuring noise can make a lowered parameter slower; it stays, last, as a negative saving.
      {"a slower frame is a negative saving, last",
       10.0,
       {{"A", 11.0}, {"B", 9.0}},
       {{"B", 1.0, 10.0}, {"A", -1.0, -10.0}}},
      {"equal savings by name", 10.0, {{"Z", 9.0}, {"M", 9.0}}, {{"M", 1.0, 10.0}, {"Z", 1.0, 10.0}}},
      {"no frame time gives no percentage", 0.0, {{"A", 0.0}}, {{"A", 0.0, 0.0}}},
      {"nothing lowered", 10.0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<StudioParameterSavings::Saving> savings = StudioParameterSavings::From(c.presetMs, c.lowered);
    ASSERT_EQ(savings.size(), c.expected.size());
    for (std::size_t i = 0; i < savings.size(); ++i) {
      EXPECT_EQ(savings[i].parameter, c.expected[i].parameter);
      EXPECT_DOUBLE_EQ(savings[i].ms, c.expected[i].ms);
      EXPECT_DOUBLE_EQ(savings[i].percent, c.expected[i].percent);
    }
  }
}
