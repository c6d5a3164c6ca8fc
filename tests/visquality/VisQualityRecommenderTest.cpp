// The starting preset of a rasterizer mode from measured costs, and the reason given for it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "visquality/VisQualityRecommender.h"

namespace {

using V = VisQuality;

// One measured preset in a case. Rows are written as {id, frame time, memory}, so the order of
// these fields matters to every brace list in kCases.
struct Measured {
  V::PresetID id;
  // Fractional, so that a row can sit exactly on a limit: 8.0 * 1000 / 900 is about 8.89 ms, which
  // is 0.8 of the 90 Hz budget of 1000 / 90, about 11.11 ms.
  double frameMs;
  // Also fractional for the edge cases: 0.9 of 1024 MiB is 921.6, which must fit, while 921.7 must
  // not.
  double videoMiB;
};

// Fills in costs for iMode alone. A preset left out of iCosts is never set, which is how cases
// express gaps such as Low and High without Medium.
VisQualityCostTable TableOf(V::RenderMode iMode, const std::vector<Measured>& iCosts) {
  VisQualityCostTable table;
  for (const Measured& cost : iCosts) table.Set(iMode, cost.id, {cost.frameMs, cost.videoMiB});
  return table;
}

// One row of kCases, initialised by position, so a new or moved field means changing every row.
struct Case {
  const char* what;
  V::RenderMode mode;
  std::vector<Measured> costs;
  // With nullopt the memory limit is skipped: 99999 MiB does not hold Ultra back, and the reason
  // must say that memory was not checked.
  std::optional<double> videoMemoryMiB;
  // Low when candidates were measured but none fits, even if Low itself was not measured; Invalid
  // when no candidate was measured at all.
  V::PresetID expected;
  // The complete expected text, so rounding counts too. Times normally show one decimal, but 30.01
  // ms against a 30.00 ms limit needs two, or both would read 30.0.
  const char* reason;
};

// Budgets of 60, 30 and 90 Hz: still 16.7 ms (fits to 15.0, Ultra to 13.3), moving 33.3 ms
// (30.0, 26.7), virtual reality 11.1 ms (10.0, 8.9).
const Case kCases[] = {
    {"the highest that fits, with the next one's time",
     V::StaticMode,
     {{V::Low, 3, 100}, {V::Medium, 6, 200}, {V::High, 9.8, 300}, {V::Ultra, 21, 400}},
     8192,
     V::High,
     "High: 9.8 ms of a 16.7 ms budget, 300 MiB of 8192 MiB video memory; Ultra would take 21.0 ms"},
    {"a frame time of exactly 0.9 of the budget fits",
     V::StaticMode,
     {{V::Low, 3, 100}, {V::High, 15.0, 300}},
     8192,
     V::High,
     "High: 15.0 ms of a 16.7 ms budget, 300 MiB of 8192 MiB video memory"},
    {"just past 0.9 of the budget does not",
     V::DynamicMode,
     {{V::Low, 10, 100}, {V::Medium, 30.01, 200}},
     8192,
     V::Low,
     "Low: 10.0 ms of a 33.3 ms budget, 100 MiB of 8192 MiB video memory; Medium would take 30.01 ms, more than its "
     "30.00 ms limit (0.9 of the 33.3 ms budget)"},
    {"Ultra within 0.9 but past 0.8 of the budget does not fit",
     V::StaticMode,
     {{V::High, 10, 300}, {V::Ultra, 13.4, 400}},
     8192,
     V::High,
     "High: 10.0 ms of a 16.7 ms budget, 300 MiB of 8192 MiB video memory; Ultra would take 13.4 ms, more than its "
     "13.3 ms limit (0.8 of the 16.7 ms budget)"},
    {"Ultra at exactly 0.8 of the budget fits",
     V::VRMode,
     {{V::High, 5, 300}, {V::Ultra, 8.0 * 1000 / 900, 400}},
     8192,
     V::Ultra,
     "Ultra: 8.9 ms of a 11.1 ms budget, 400 MiB of 8192 MiB video memory"},
    {"video memory of exactly 0.9 of the device's fits, more does not",
     V::StaticMode,
     {{V::Low, 2, 400}, {V::Medium, 3, 921.6}, {V::High, 4, 921.7}},
     1024,
     V::Medium,
     "Medium: 3.0 ms of a 16.7 ms budget, 921.6 MiB of 1024 MiB video memory; High would need 921.7 MiB, more than "
     "0.9 "
     "of the 1024 MiB video memory"},
    {"too slow and too large at once",
     V::StaticMode,
     {{V::Low, 2, 100}, {V::Medium, 20, 2000}},
     1024,
     V::Low,
     "Low: 2.0 ms of a 16.7 ms budget, 100 MiB of 1024 MiB video memory; Medium would take 20.0 ms and need 2000 MiB, "
     "more than 0.9 of the 1024 MiB video memory"},
    {"video memory unknown: not checked, and said",
     V::StaticMode,
     {{V::High, 5, 99999}, {V::Ultra, 6, 99999}},
     std::nullopt,
     V::Ultra,
     "Ultra: 6.0 ms of a 16.7 ms budget; video memory unknown, not checked"},
    {"nothing fits the frame time: Low",
     V::VRMode,
     {{V::Low, 12, 100}, {V::Medium, 14, 200}},
     8192,
     V::Low,
     "Low: no preset fits; Low would take 12.0 ms of a 11.1 ms budget"},
    {"nothing fits the memory: Low, named by the lowest measured",
     V::StaticMode,
     {{V::Medium, 2, 1000}, {V::Ultra, 3, 2000}},
     1024,
     V::Low,
     "Low: no preset fits; Medium would need 1000 MiB, more than 0.9 of the 1024 MiB video memory"},
    {"Default, Immersive, user and saved presets are never recommended",
     V::StaticMode,
     {{V::Low, 10, 100}, {V::Default, 1, 10}, {V::Immersive, 1, 10}, {V::User1, 1, 10}, {V::VQMPreset1, 1, 10}},
     8192,
     V::Low,
     "Low: 10.0 ms of a 16.7 ms budget, 100 MiB of 8192 MiB video memory"},
    {"a mode with no candidate measured has no recommendation",
     V::StaticMode,
     {{V::Default, 1, 10}},
     8192,
     V::Invalid,
     "not measured on this device and scene"},
};

TEST(VisQualityRecommender, ChoosesTheHighestPresetThatFitsAndSaysWhy) {
  for (const Case& c : kCases) {
    // All rows share the same checks below, so a failure needs this text to show which row it came
    // from.
    SCOPED_TRACE(c.what);
    // The empty braces take the default budgets, on which the expected presets and the times in
    // the reasons depend.
    const VisQualityRecommender recommender({}, c.videoMemoryMiB);
    const VisQualityRecommender::Recommendation recommendation =
        recommender.Recommend(TableOf(c.mode, c.costs), c.mode);
    // Must hold even when the preset is Invalid.
    EXPECT_EQ(recommendation.mode, c.mode);
    EXPECT_EQ(recommendation.preset, c.expected);
    EXPECT_EQ(recommendation.reason, c.reason);
  }
}

TEST(VisQualityRecommender, EachModeIsJudgedByItsOwnBudgetAndCosts) {
  VisQualityCostTable table;
  // 12 ms is within the still and moving budgets' margins, not virtual reality's.
  for (V::RenderMode mode : {V::StaticMode, V::DynamicMode, V::VRMode}) table.Set(mode, V::High, {12, 100});
  // Gives still and virtual reality a lower choice. Virtual reality needs it here, as 12 ms
  // exceeds its 10.0 ms limit and 1 ms fits; still needs it only for the 120 Hz check at the end.
  table.Set(V::StaticMode, V::Low, {1, 100});
  table.Set(V::VRMode, V::Low, {1, 100});
  const auto recommendations = VisQualityRecommender({}, 8192).RecommendAll(table);
  // An assertion that stops the test, because the indexing below would run past the end of a
  // shorter result.
  ASSERT_EQ(recommendations.size(), 3u);
  EXPECT_EQ(recommendations[0].mode, V::StaticMode);
  EXPECT_EQ(recommendations[0].preset, V::High);
  EXPECT_EQ(recommendations[1].preset, V::High);
  EXPECT_EQ(recommendations[2].mode, V::VRMode);
  EXPECT_EQ(recommendations[2].preset, V::Low);

  // A budget of the options' choosing: still at 120 Hz leaves 7.5 ms.
  VisQualityRecommender::Budgets budgets;
  // 1000 / 120 is about 8.33 ms, and 0.9 of that is 7.5 ms, so High at 12 ms no longer fits and
  // Low at 1 ms does.
  budgets.stillHz = 120;
  // Uses the same table as above, so the change from High to Low comes from the budget alone.
  EXPECT_EQ(VisQualityRecommender(budgets, 8192).Recommend(table, V::StaticMode).preset, V::Low);
}

}  // namespace
