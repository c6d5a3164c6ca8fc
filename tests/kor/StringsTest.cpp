/*
 * Checks number formatting, number parsing and the string list. Formatting and parsing return
 * false on failure and leave the target as it was, which the tests prove by giving it a known
 * value first. The list counts from 1 and answers an index outside its range with an empty string.
 */
#include <gtest/gtest.h>

#include "kor/KORListValKORUnicodeString.h"

TEST(Strings, BuildFromNumFormats) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {0.35, "%.2f", "0.35"},    {2.0, "%.1f", "2.0"},       {0.0005, "%.3f", "0.001"},
      {-0.0001, "%.2f", "0.00"}, {1234.5, "%.1f", "1234.5"},
  };
  // Covers rounding, as 0.0005 with three places becomes 0.001, and the dropped minus sign, as
  // -0.0001 with two places becomes 0.00.
  for (const auto& c : cases) {
    KORUnicodeString text;
    ASSERT_TRUE(text.BuildFromNum(c.value, c.format)) << c.format;
    EXPECT_EQ(text.str(), c.text) << c.value << " " << c.format;
  }
  KORUnicodeString integer;
  ASSERT_TRUE(integer.BuildFromNum(-42, "%d"));
  EXPECT_EQ(integer.str(), "-42");
  // A format that is not for numbers is refused, and the text keeps its earlier -42.
  EXPECT_FALSE(integer.BuildFromNum(1.0, "%s"));
  EXPECT_EQ(integer.str(), "-42");
}

TEST(Strings, ConvertToNumReadsThePrefixAndFailsWithoutOne) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } ints[] = {{"42", true, 42},   {" -7", true, -7}, {"3.7", true, 3},          {"12abc", true, 12},
              {"abc", false, 99}, {"", false, 99},   {"99999999999", false, 99}};
  for (const auto& c : ints) {
    // Failing rows expect 99 again, so a failed read must not write. One of them is 99999999999,
    // which is too large for an int.
    int value = 99;
    EXPECT_EQ(KORUnicodeString(c.text).ConvertToNum(value, "%d"), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double d = -1;
  EXPECT_TRUE(KORUnicodeString("0.35").ConvertToNum(d, "%le"));
  EXPECT_DOUBLE_EQ(d, 0.35);
  // The exponent belongs to the number and the x ends it, so 1000 is read.
  EXPECT_TRUE(KORUnicodeString("1e3x").ConvertToNum(d, "%le"));
  EXPECT_DOUBLE_EQ(d, 1000.0);
  d = -1;
  EXPECT_FALSE(KORUnicodeString("x1").ConvertToNum(d, "%le"));
  EXPECT_FALSE(KORUnicodeString("1").ConvertToNum(d, "%q"));
  EXPECT_DOUBLE_EQ(d, -1);
}

TEST(Strings, ListIsOneBasedAndKeepsDuplicates) {
  KORListValKORUnicodeString list{"Low", "High", "Low"};
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1].str(), "Low");
  EXPECT_EQ(list[3].str(), "Low");
  EXPECT_TRUE(list[0].IsEmpty());
  EXPECT_TRUE(list[4].IsEmpty());
  EXPECT_EQ(list.Locate("High"), 2);
  EXPECT_EQ(list.Locate("Ultra"), 0);

  // Removes the first match only: Low, High, Low becomes High, Low.
  EXPECT_TRUE(list.RemoveValue("Low"));
  EXPECT_EQ(list, (KORListValKORUnicodeString{"High", "Low"}));
  EXPECT_FALSE(list.RemoveValue("Ultra"));

  // Grows the list from two entries to four with empty strings. Setting entry 4 then works, while
  // entry 9 lies past the end and is ignored without growing the list.
  list.Resize(4);
  list.Set(4, "Custom");
  list.Set(9, "ignored");
  EXPECT_EQ(list, (KORListValKORUnicodeString{"High", "Low", "", "Custom"}));
  list.Empty();
  EXPECT_EQ(list.Size(), 0);
}
