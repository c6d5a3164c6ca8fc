// Value sets large enough to be held in several shared runs: each copy keeps its own values
// whatever the other changes, and the differences between two sets are found whether or not
// they share runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "visquality/VisQualityData.h"

namespace {
using Model = std::map<std::string, std::string>;

std::string NameOf(int iIndex) { return "Param_" + std::to_string(1000 + iIndex); }

Model Contents(const VisQualityData& iData) {
  Model contents;
  for (const auto& [name, value] : iData) {
    EXPECT_TRUE(contents.empty() || contents.rbegin()->first < name.str()) << "out of order at " << name.str();
    contents[name.str()] = value.str();
  }
  EXPECT_EQ(static_cast<int>(contents.size()), iData.Size());
  return contents;
}

std::vector<std::string> Differences(const VisQualityData& iOne, const VisQualityData& iOther) {
  std::vector<std::string> names;
  VisQualityData::ForEachDifference(iOne, iOther, [&](const KORUnicodeString& iName) { names.push_back(iName.str()); });
  return names;
}

// 300 names set in a shuffled order, so that the runs are cut at other places than in a set
// filled in name order.
VisQualityData Shuffled(Model& oModel, unsigned iSeed) {
  std::vector<int> order(300);
  for (int i = 0; i < 300; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(iSeed));
  VisQualityData data;
  for (int i : order) {
    data.SetValue(NameOf(i), std::to_string(i));
    oModel[NameOf(i)] = std::to_string(i);
  }
  return data;
}
}  // namespace

TEST(VisQualityData, CopiesKeepTheirOwnValuesInNameOrder) {
  Model model;
  const VisQualityData original = Shuffled(model, 7);
  EXPECT_EQ(Contents(original), model);

  VisQualityData copy = original;
  copy.SetValue(NameOf(5), "changed");
  copy.SetValue(NameOf(150), "changed");
  copy.SetValue("Param_0999", "first");
  copy.SetValue("Param_9999", "last");
  copy.RemoveValue(NameOf(299));
  EXPECT_EQ(Contents(original), model) << "a change of the copy reached the original";
  Model changed = model;
  changed[NameOf(5)] = changed[NameOf(150)] = "changed";
  changed["Param_0999"] = "first";
  changed["Param_9999"] = "last";
  changed.erase(NameOf(299));
  EXPECT_EQ(Contents(copy), changed);
  ASSERT_NE(copy.Find(NameOf(150)), nullptr);
  EXPECT_EQ(*copy.Find(NameOf(150)), "changed");
  EXPECT_EQ(copy.Find(NameOf(299)), nullptr);
  EXPECT_NE(copy, original);

  // Emptied name by name, in yet another order, the set follows the model down to nothing.
  std::vector<std::string> names;
  for (const auto& [name, value] : changed) names.push_back(name);
  std::shuffle(names.begin(), names.end(), std::mt19937(3));
  for (const std::string& name : names) {
    copy.RemoveValue(name);
    changed.erase(name);
    ASSERT_EQ(copy.Size(), static_cast<int>(changed.size()));
  }
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(copy.begin(), copy.end());
  EXPECT_EQ(copy, VisQualityData());
}

TEST(VisQualityData, DifferencesAreFoundWithSharedRunsAndWithout) {
  Model model;
  const VisQualityData original = Shuffled(model, 11);
  Model sameModel;
  const VisQualityData sameValuesOtherRuns = Shuffled(sameModel, 12);
  EXPECT_EQ(original, sameValuesOtherRuns);
  EXPECT_TRUE(Differences(original, sameValuesOtherRuns).empty());

  VisQualityData edited = original;
  EXPECT_TRUE(Differences(original, edited).empty());
  edited.SetValue(NameOf(40), "changed");
  edited.SetValue(NameOf(41), "41");  // the value it had: no difference
  edited.SetValue("Param_5000", "new");
  edited.RemoveValue(NameOf(260));
  const std::vector<std::string> expected = {NameOf(40), NameOf(260), "Param_5000"};
  EXPECT_EQ(Differences(original, edited), expected);
  EXPECT_EQ(Differences(edited, original), expected);
  EXPECT_EQ(Differences(sameValuesOtherRuns, edited), expected);
  EXPECT_EQ(Differences(VisQualityData(), edited).size(), 300u);
}
