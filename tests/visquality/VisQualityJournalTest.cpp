#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "visquality/VisQualityData.h"
#include "visquality/VisQualityJournal.h"

// A host that never reads its journal keeps only the newest lines, in order, and every line still
// reaches the listener.
TEST(VisQualityJournal, KeepsTheNewestLinesOfAHostThatNeverClearsIt) {
  VisQualityJournal::Clear();
  size_t heard = 0;
  VisQualityJournal::SetListener([&heard](const std::string&) { ++heard; });
  const size_t total = VisQualityJournal::KeptLines() * 3 + 7;
  for (size_t i = 0; i < total; ++i) VisQualityJournal::Record("line " + std::to_string(i));
  VisQualityJournal::SetListener({});

  const auto& lines = VisQualityJournal::Lines();
  EXPECT_EQ(heard, total);
  EXPECT_LE(lines.size(), VisQualityJournal::KeptLines());
  EXPECT_GE(lines.size(), VisQualityJournal::KeptLines() * 9 / 10);
  EXPECT_EQ(lines.back(), "line " + std::to_string(total - 1));
  EXPECT_EQ(lines.front(), "line " + std::to_string(total - lines.size()));
  VisQualityJournal::Clear();
}

// A line holding a value set reads as the values were when it was recorded, whether the journal
// is read at once, later, after the set changed, or after older lines went; a listener hears the
// same text at once.
TEST(VisQualityJournal, AValueSetLineReadsAsTheValuesWereWhenRecorded) {
  VisQualityJournal::Clear();
  VisQualityData data;
  data.SetValue("B", "true");
  data.SetValue("A", "1");
  std::vector<std::string> heard;
  VisQualityJournal::SetListener([&heard](const std::string& iLine) { heard.push_back(iLine); });
  VisQualityJournal::Record("Apply data=", data, " viewer=V1");
  VisQualityJournal::SetListener({});
  EXPECT_EQ(heard, std::vector<std::string>{"Apply data={A=1,B=true} viewer=V1"});

  VisQualityJournal::Record("Apply data=", data, " viewer=V2");
  data.SetValue("A", "2");
  VisQualityJournal::Record("plain");
  VisQualityJournal::Record("Apply data=", data, "");
  EXPECT_EQ(VisQualityJournal::Lines(),
            (std::vector<std::string>{"Apply data={A=1,B=true} viewer=V1", "Apply data={A=1,B=true} viewer=V2", "plain",
                                      "Apply data={A=2,B=true}"}));

  // Unread lines that outlive a trim of the oldest ones keep their places and texts.
  VisQualityJournal::Clear();
  const size_t total = VisQualityJournal::KeptLines() + 3;
  for (size_t i = 0; i < total; ++i) VisQualityJournal::Record(std::to_string(i) + " ", data, "");
  const auto& lines = VisQualityJournal::Lines();
  EXPECT_EQ(lines.back(), std::to_string(total - 1) + " {A=2,B=true}");
  EXPECT_EQ(lines.front(), std::to_string(total - lines.size()) + " {A=2,B=true}");
  VisQualityJournal::Record("after a read");
  EXPECT_EQ(VisQualityJournal::Lines().back(), "after a read");

  VisQualityJournal::Record("dropped ", data, "");
  VisQualityJournal::Clear();
  VisQualityJournal::Record("kept");
  EXPECT_EQ(VisQualityJournal::Lines(), std::vector<std::string>{"kept"});
  VisQualityJournal::Clear();
}
