// Where the two generations' sliders part ways; what they share is pinned through the widgets.
#include <gtest/gtest.h>

#include "VisQualitySliderRange.h"

namespace {
using Range = VisQualitySliderRange;
using Generation = Range::Generation;

// The first pair of bounds is the full range and the second the soft one, so 1.0 falls inside both
// while 3.0 lies only in the full range.
Range TwoDecimals(const char* iName, Generation iGeneration) {
  return Range(iName, VisQuality::TwoDecimalFloat, "0.00;4.00", "0.01;2.00", iGeneration);
}

// An int type's bounds and a decimal type's share their room: each kind reads zeros for the other.
TEST(VisQualitySliderRange, EachTypeReadsTheBoundsOfItsOwnKindOnly) {
  const struct {
    VisQuality::ParamType type;
    int intMinimum;
    int intMaximum;
    double minimum;
    double maximum;
  } cases[] = {
      {VisQuality::Int, 2, 64, 0, 0},       {VisQuality::PowerInt, 2, 64, 0, 0},
      {VisQuality::Float, 0, 0, 2.5, 64.5}, {VisQuality::ThreeDecimalFloat, 0, 0, 2.5, 64.5},
      {VisQuality::Bool, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const bool isInt = c.type == VisQuality::Int || c.type == VisQuality::PowerInt;
    // The text follows the kind under test. Bool takes the decimal text too, yet must read zeros
    // on both sides, so bounds text alone does not give a type its bounds.
    const Range range("Plain", c.type, isInt ? "2;64" : "2.5;64.5", isInt ? "4;32" : "4.5;32.5", Generation::Old);
    SCOPED_TRACE(VisQuality::Convert(c.type).str());
    EXPECT_EQ(range.IntBounds().minimum, c.intMinimum);
    EXPECT_EQ(range.IntBounds().maximum, c.intMaximum);
    // Exact comparison holds because 2.5 and 64.5 have exact binary forms.
    EXPECT_EQ(range.Min(), c.minimum);
    EXPECT_EQ(range.Max(), c.maximum);
  }
}

TEST(VisQualitySliderRange, SomeLogarithmicTwoDecimalParametersOfTheNewGenerationAreLinearInTheOld) {
  // MaxSampleLuminance is logarithmic in both: the reference for the new generation's scale.
  Range::RangeChoice referenceChoice;
  const Range::Placement reference =
      TwoDecimals("MaxSampleLuminance", Generation::New).ShowTwoDecimals(3.0, referenceChoice);
  // A placement without a range marks the logarithmic scale; a linear one brings its own slider
  // bounds.
  ASSERT_FALSE(reference.range);

  for (const char* name : {"WavefrontCausticPhotonsRadius", "RoughnessThreshold"}) {
    SCOPED_TRACE(name);
    Range::RangeChoice choice;
    const Range::Placement placement = TwoDecimals(name, Generation::New).ShowTwoDecimals(3.0, choice);
    EXPECT_FALSE(placement.range);
    // Same bounds and same value, so an equal position means the same scale as the reference.
    EXPECT_EQ(placement.position, reference.position);

    const Range old = TwoDecimals(name, Generation::Old);
    Range::RangeChoice oldChoice;
    const Range::Placement linear = old.ShowTwoDecimals(3.0, oldChoice);
    // Must stop the test here on failure, since the next lines dereference the range.
    ASSERT_TRUE(linear.range);
    EXPECT_EQ(linear.range->minimum, 0);
    // Linear positions count hundredths: the full maximum 4.00 gives 400, 3.0 sits at 300, and
    // position 150 reads back as 1.5.
    EXPECT_EQ(linear.range->maximum, 400);
    EXPECT_EQ(linear.position, 300);
    EXPECT_DOUBLE_EQ(old.TwoDecimalsAt(150, oldChoice), 1.5);
  }
}

TEST(VisQualitySliderRange, TheOldSamplingFactorScaleStartsAtTheSoftMinimumWithZeroAtTheBottom) {
  const Range fresh = TwoDecimals("SamplingFactor", Generation::New);
  const Range old = TwoDecimals("SamplingFactor", Generation::Old);
  // 3.00 lies outside the soft range: the full scales are in force.
  Range::RangeChoice freshChoice;
  Range::RangeChoice oldChoice;
  EXPECT_FALSE(fresh.ShowTwoDecimals(3.0, freshChoice).range);
  EXPECT_FALSE(old.ShowTwoDecimals(3.0, oldChoice).range);

  // A logarithmic scale cannot reach zero by itself, so the bottom position has to give exactly 0,
  // not merely something near it.
  EXPECT_EQ(old.TwoDecimalsAt(0, oldChoice), 0.0);
  // Both scales end at 4.0, so it is the halfway position that tells the generations apart.
  EXPECT_GT(old.TwoDecimalsAt(50, oldChoice), fresh.TwoDecimalsAt(50, freshChoice));
  EXPECT_NEAR(old.TwoDecimalsAt(100, oldChoice), 4.0, 1e-9);
  EXPECT_NEAR(fresh.TwoDecimalsAt(100, freshChoice), 4.0, 1e-9);

  Range::RangeChoice zeroChoice;
  // The way back from value to position: zero returns to the bottom, matching the reading at
  // position 0 above.
  EXPECT_EQ(old.ShowTwoDecimals(0.0, zeroChoice).position, 0);
  // Inside the soft range the bottom is the soft minimum.
  Range::RangeChoice softChoice;
  // Called only to fill softChoice, which TwoDecimalsAt needs to know the range in force. With 1.0
  // inside 0.01 to 2.00, position 0 now reads 0.01, where oldChoice gave 0.
  old.ShowTwoDecimals(1.0, softChoice);
  EXPECT_NEAR(old.TwoDecimalsAt(0, softChoice), 0.01, 1e-9);
}

TEST(VisQualitySliderRange, OnlyTheOldGenerationMovesALogarithmicDecimalSliderAlreadyInPlace) {
  const struct {
    VisQuality::ParamType type;
    const char* name;
    bool oldMovesInPlace;
  } cases[] = {
      {VisQuality::Float, "PhotonRadius", true},
      {VisQuality::ThreeDecimalFloat, "RayOffset", true},
      {VisQuality::TwoDecimalFloat, "MaxSampleLuminance", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (Generation generation : {Generation::New, Generation::Old}) {
      const Range range(c.name, c.type, "0.000;4.000", "0.010;2.000", generation);
      Range::RangeChoice choice;
      // Each decimal type has its own show method; 1.0 is within the soft range for all three.
      const Range::Placement placement = c.type == VisQuality::Float ? range.ShowOneDecimal(1.0, choice)
                                         : c.type == VisQuality::ThreeDecimalFloat
                                             ? range.ShowThreeDecimals(1.0, choice)
                                             : range.ShowTwoDecimals(1.0, choice);
      // Asked about the very position it holds, a placement still demands a move only for the old
      // one- and three-decimal sliders.
      EXPECT_EQ(placement.MovesFrom(placement.position), generation == Generation::Old && c.oldMovesInPlace);
      // A slider standing anywhere else has to move in either generation.
      EXPECT_TRUE(placement.MovesFrom(placement.position + 1));
    }
  }
}
}  // namespace
