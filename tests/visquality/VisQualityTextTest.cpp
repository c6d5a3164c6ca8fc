/*
 * Pins the text forms that the quality code reads and writes: enumerator names, message keys,
 * ranges, separated lists, parameter values and the brace form of a value set. The tests share no
 * fixture and load no catalogue. Two checks recur: text converted back must give the starting
 * value, and a refused conversion must leave the caller's output as it was.
 */
#include <gtest/gtest.h>

#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityParamList.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityValueText.h"

TEST(VisQualityConvert, EveryPresetIdRoundTripsThroughItsEnumeratorName) {
  for (int i = 0; i < VisQuality::PresetIDCount; ++i) {
    const VisQuality::PresetID id = VisQuality::AllPresetIDs[i];
    EXPECT_EQ(VisQuality::Convert(VisQuality::Convert(id)), id) << VisQuality::Convert(id).str();
  }
  EXPECT_EQ(VisQuality::Convert(VisQuality::VQMPreset3), "VQMPreset3");
  EXPECT_EQ(VisQuality::Convert(VisQuality::OptInterior), "OptInterior");
  EXPECT_EQ(VisQuality::Convert(VisQuality::Invalid), "Invalid");
  // Invalid is both a real name and the answer for unknown text, so a caller cannot tell the two
  // apart by the result. Matching is case-sensitive: "high" is not High.
  EXPECT_EQ(VisQuality::Convert(KORUnicodeString("Invalid")), VisQuality::Invalid);
  EXPECT_EQ(VisQuality::Convert(KORUnicodeString("high")), VisQuality::Invalid);
  EXPECT_EQ(VisQuality::Convert(static_cast<VisQuality::PresetID>(20)), "Invalid");
  EXPECT_EQ(VisQuality::PresetIDCount, 31);
}

TEST(VisQualityConvert, UseCasesGiveDistinctMessageKeysThatConvertBack) {
  const VisQuality::UseCaseGI useCases[] = {VisQuality::UseCaseStandard, VisQuality::UseCaseOptInterior,
                                            VisQuality::UseCaseOptCaustics};
  EXPECT_EQ(VisQuality::Convert(VisQuality::UseCaseStandard), "UseCaseGI.Standard");
  for (VisQuality::UseCaseGI useCase : useCases) {
    VisQuality::UseCaseGI back = VisQuality::UseCaseStandard;
    ASSERT_TRUE(VisQuality::Convert(VisQuality::Convert(useCase), back));
    EXPECT_EQ(back, useCase);
  }
  // The output starts at a value other than UseCaseStandard, so a wrong write would show. The bare
  // name is refused because the key needs its "UseCaseGI." prefix.
  VisQuality::UseCaseGI untouched = VisQuality::UseCaseOptCaustics;
  EXPECT_FALSE(VisQuality::Convert(KORUnicodeString("Standard"), untouched));
  EXPECT_EQ(untouched, VisQuality::UseCaseOptCaustics);
}

TEST(VisQualityConvert, RenderModesAndLinkModesRoundTrip) {
  for (int m = 0; m < VisQuality::RenderModeCount; ++m) {
    VisQuality::RenderMode back = VisQuality::NoMode;
    ASSERT_TRUE(VisQuality::Convert(VisQuality::Convert(static_cast<VisQuality::RenderMode>(m)), back));
    EXPECT_EQ(back, m);
  }
  // This bound is a literal and has to grow with the link modes, unlike the loop above, which
  // follows RenderModeCount.
  for (int l = 0; l <= 4; ++l) {
    VisQualityParamList::ELinkMode back = VisQualityParamList::Independent;
    ASSERT_TRUE(VisQualityParamList::Convert(
        VisQualityParamList::Convert(static_cast<VisQualityParamList::ELinkMode>(l)), back));
    EXPECT_EQ(back, l);
  }
}

TEST(VisQualityServicesText, GetMinMaxReadsIntegerAndDecimalRanges) {
  int min = -1, max = -1;
  EXPECT_TRUE(VisQualityServices::GetMinMax("0;1000", min, max));
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 1000);
  EXPECT_TRUE(VisQualityServices::GetMinMax("-5;5", min, max));
  EXPECT_EQ(min, -5);
  double low = -1, high = -1;
  EXPECT_TRUE(VisQualityServices::GetMinMax("0.01;2.50", low, high));
  EXPECT_DOUBLE_EQ(low, 0.01);
  EXPECT_DOUBLE_EQ(high, 2.5);

  // Anything else leaves the outputs alone.
  for (const char* bad : {"", "5", "1;", ";2", "1;2;3", "a;b", "1.5;2"}) {
    // 7 and 8 occur in none of the bad texts, so a partial write would be seen, such as 1 and 2
    // taken from "1;2;3". The type of the outputs picks the rule: "1.5;2" fails here because they
    // are int.
    int a = 7, b = 8;
    EXPECT_FALSE(VisQualityServices::GetMinMax(bad, a, b)) << bad;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
  }
  EXPECT_FALSE(VisQualityServices::GetMinMax("x;1.0", low, high));
  EXPECT_DOUBLE_EQ(low, 0.01);
}

TEST(VisQualityServicesText, GetListFromStringKeepsOrderAndEmptyEntries) {
  const KORListValKORUnicodeString list = VisQualityServices::GetListFromString("Off;Planar;;Ray traced", ";");
  // The list counts from 1. An empty entry between separators keeps its place, but an empty text
  // gives an empty list.
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(list[1], "Off");
  EXPECT_EQ(list[3], "");
  EXPECT_EQ(list[4], "Ray traced");
  EXPECT_EQ(VisQualityServices::GetListFromString("", ";").Size(), 0);
  EXPECT_EQ(VisQualityServices::GetListFromString("a, b", ", ").Size(), 2);
}

TEST(VisQualityValueText, OnlyTheCanonicalTextOfTheTypeWithinItsRangeIsAValue) {
  struct Case {
    VisQuality::ParamType type;
    const char* range;
    const char* value;
    bool accepted;
  };
  // A number has one accepted spelling: 07 and +7 mean 7 but are refused. PowerInt wants a power
  // of two, so 1024 passes and 1000 fails. The float types fix the decimals at one, two or three.
  const Case cases[] = {
      {VisQuality::Bool, "", "true", true},
      {VisQuality::Bool, "", "True", false},
      {VisQuality::Bool, "", "1", false},
      {VisQuality::Int, "0;10", "7", true},
      {VisQuality::Int, "0;10", "07", false},
      {VisQuality::Int, "0;10", "+7", false},
      {VisQuality::Int, "0;10", "11", false},
      {VisQuality::Int, "-3;3", "-3", true},
      {VisQuality::PowerInt, "256;8192", "1024", true},
      {VisQuality::PowerInt, "256;8192", "1000", false},
      {VisQuality::Float, "0.0;2.0", "1.5", true},
      {VisQuality::Float, "0.0;2.0", "1.50", false},
      {VisQuality::Float, "0.0;2.0", "1", false},
      {VisQuality::Float, "0.0;2.0", "2.1", false},
      {VisQuality::TwoDecimalFloat, "0.00;1.00", "0.35", true},
      {VisQuality::TwoDecimalFloat, "0.00;1.00", "0.3", false},
      {VisQuality::ThreeDecimalFloat, "0.001;1.000", "0.010", true},
      {VisQuality::ThreeDecimalFloat, "0.001;1.000", "1e-2", false},
      {VisQuality::Enum, "Off;Planar", "Planar", true},
      {VisQuality::Enum, "Off;Planar", "planar", false},
      {VisQuality::Label, "", "anything", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(VisQualityValueText::CheckValue(c.type, c.range, c.value, why), c.accepted)
        << VisQuality::Convert(c.type).str() << " " << c.value;
    // The reason stays empty exactly when the value is accepted.
    EXPECT_EQ(why.empty(), c.accepted) << c.value;
  }
}

TEST(VisQualityDataText, WritesAndReadsTheBraceForm) {
  VisQualityData data;
  EXPECT_EQ(data.SetValue("LODQuality", "1.5"), 0);
  EXPECT_EQ(data.SetValue("AllowSSAO", "true"), 0);
  EXPECT_EQ(data.SetValue("", "x"), 1);
  // Names come out sorted, not in the order they were set, and the refused empty name leaves no
  // entry.
  EXPECT_EQ(data.ToText(), "{AllowSSAO=true,LODQuality=1.5}");
  VisQualityData back;
  ASSERT_TRUE(VisQualityData::FromText(data.ToText(), back));
  EXPECT_EQ(back, data);
  KORUnicodeString value = "kept";
  EXPECT_EQ(back.GetValue("Missing", value), 1);
  EXPECT_EQ(value, "kept");
  // Reading replaces the content: the two entries held by back are gone after "{}".
  EXPECT_TRUE(VisQualityData::FromText("{}", back));
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_FALSE(VisQualityData::FromText("{A}", back));
  EXPECT_FALSE(VisQualityData::FromText("A=1", back));
}
