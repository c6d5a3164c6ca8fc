#include <gtest/gtest.h>

#include <string>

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
