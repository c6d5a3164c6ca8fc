/*
 * Checks the arithmetic that maps slider positions 0 to 100 to values and back, along a logarithm
 * shifted by an offset. ComputeLogOffset finds the offset for a pair of bounds, and a Scale built
 * from the three converts both ways. Bounds or values the logarithm cannot take, and numbers too
 * large for an int, must still give defined results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VisQualitySliderScale.h"

namespace {
using Scale = VisQualitySliderScale;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(VisQualitySliderScale, LogarithmicScaleOfZeroToAThousand) {
  const double offset = Scale::ComputeLogOffset(0, 1000, 1, 100);
  EXPECT_NEAR(offset, 26.98, 0.01);
  const Scale scale(0, 1000, offset);
  EXPECT_NEAR(scale.PositionToValue(1), 1.0, 0.001);
  // Halfway is the geometric mean of the shifted bounds: sqrt(26.98 * 1026.98) - 26.98 = 139.5.
  EXPECT_NEAR(scale.PositionToValue(50), 139.5, 0.05);
  EXPECT_NEAR(scale.PositionToValue(100), 1000, 1e-9);
  EXPECT_EQ(scale.ValueToPosition(500), 82);
  EXPECT_EQ(scale.ValueToPosition(0), 0);
}

TEST(VisQualitySliderScale, SearchEndsAgainstItsUpperBracket) {
  const double offset = Scale::ComputeLogOffset(1, 64, 1, 100);
  EXPECT_NEAR(offset, 64, 0.001);
  // The search closes in on 64 from below and never reaches it.
  EXPECT_LT(offset, 64);
  EXPECT_NEAR(Scale(1, 64, offset).PositionToValue(50), 27.2, 0.05);
}

struct DegenerateCase {
  const char* what;
  double low, high, offset;
  double value;
  int position;       // of the value
  int probe;          // a position
  double probeValue;  // what it reads back as
};

// Scales the logarithm cannot serve fall back to a linear spread of the same bounds, and
// values that are no numbers show at the bottom.
TEST(VisQualitySliderScale, DegenerateScalesStayDefined) {
  // Equal bounds make the logarithm of the ratio zero, a divisor; -10 with offset 0 has no
  // logarithm, nor has -30 + 26.98.
  const DegenerateCase cases[] = {
      {"min equals max", 5, 5, 5, 5, 0, 50, 5},
      {"non-positive logarithm argument", -10, 10, 0, 0, 50, 25, -5},
      {"non-finite offset", 0, 10, kNaN, 10, 100, 50, 5},
      {"NaN value", 0, 1000, 26.98, kNaN, 0, 0, 0},
      {"value below the logarithm's reach", 0, 1000, 26.98, -30, 0, 0, 0},
  };
  for (const DegenerateCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Scale scale(c.low, c.high, c.offset);
    EXPECT_EQ(scale.ValueToPosition(c.value), c.position);
    EXPECT_NEAR(scale.PositionToValue(c.probe), c.probeValue, 0.01);
  }
  EXPECT_TRUE(std::isfinite(Scale::ComputeLogOffset(5, 5, 1, 100)));
  EXPECT_TRUE(std::isfinite(Scale::ComputeLogOffset(-10, 10, 1, 100)));
  // Positions are not capped at 100: infinity saturates at the largest int.
  EXPECT_EQ(Scale(0, 1000, 26.98).ValueToPosition(kInf), std::numeric_limits<int>::max());
}

TEST(VisQualitySliderScale, TruncationsAndPowersOfTwoStayInTheIntRange) {
  EXPECT_EQ(Scale::Truncate(2.9), 2);
  EXPECT_EQ(Scale::Truncate(-2.9), -2);
  EXPECT_EQ(Scale::Truncate(kNaN), 0);
  // Converting such a double to int directly is undefined in C++, hence the saturation.
  EXPECT_EQ(Scale::Truncate(kInf), std::numeric_limits<int>::max());
  EXPECT_EQ(Scale::Truncate(-kInf), std::numeric_limits<int>::min());
  EXPECT_EQ(Scale::Round(14.5), 15);

  EXPECT_EQ(Scale::PowerOfTwo(0), 1);
  EXPECT_EQ(Scale::PowerOfTwo(10), 1024);
  EXPECT_EQ(Scale::PowerOfTwo(-1), 0);
  // 2^30 is the largest power of two an int holds, so larger exponents stop there.
  EXPECT_EQ(Scale::PowerOfTwo(40), 1 << 30);
  EXPECT_EQ(Scale::Log2(4096), 12);
  EXPECT_EQ(Scale::Log2(4095), 11);
  EXPECT_EQ(Scale::Log2(0), 0);

  // Zero and negatives go up to 1; above 2^30 the next power would overflow, so the result stays
  // at 2^30.
  const struct {
    int value, ceiling;
  } ceilings[] = {{5, 8}, {8, 8}, {3, 4}, {1, 1}, {0, 1}, {-7, 1}, {(1 << 30) + 1, 1 << 30}};
  for (const auto& c : ceilings) EXPECT_EQ(Scale::CeilPowerOfTwo(c.value), c.ceiling) << c.value;
  // The usual v & (v - 1) test alone would accept zero.
  EXPECT_FALSE(Scale::IsPowerOfTwo(0));
  EXPECT_FALSE(Scale::IsPowerOfTwo(6));
  EXPECT_TRUE(Scale::IsPowerOfTwo(1));
}
}  // namespace
