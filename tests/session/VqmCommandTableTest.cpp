// A command name is registered once: a second registration is a programming error.
#include <gtest/gtest.h>

#include <sstream>

#include "VqmCommandTable.h"
#include "VqmSession.h"
#include "VqmSessionHost.h"
#include "kor/KORCapturingFailureSink.h"
#include "visquality/VisQualityRepository.h"

// Checks that a taken name is refused, first on a bare table and then through a session host,
// whose construction must print nothing. The two commands write different words to one string, so
// running the entry that is found tells which registration survived.
TEST(VqmCommandTable, ASecondCommandUnderATakenNameIsReportedAndTheFirstStays) {
  // Handed to nothing, it captures reports simply by existing, so it must be constructed before
  // the second Add.
  KORCapturingFailureSink reports;
  VqmCommandTable table;
  std::string ran;
  ASSERT_TRUE(table.Add(
      "viewer", [&](VqmSession&, const VqmCommandTable::Arguments&) { ran = "first"; }, true));
  EXPECT_FALSE(table.Add("viewer", [&](VqmSession&, const VqmCommandTable::Arguments&) { ran = "second"; }));
  ASSERT_EQ(reports.Reports().size(), 1u);
  EXPECT_EQ(reports.Reports()[0].condition, "a second command registered as 'viewer'");

  const VqmCommandTable::Entry* entry = table.Find("viewer");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->recorded);
  std::ostringstream out;
  VqmSession session(out, false, false);
  // Finding an entry does not show whose it is; only running its command does.
  entry->command(session, {});
  EXPECT_EQ(ran, "first");
}

TEST(VqmCommandTable, EveryCommandGroupOfTheSessionRegistersItsNamesOnce) {
  ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
  std::ostringstream out, errors;
  { VqmSessionHost host(out, errors, false); }
  // The session prints each report it receives.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(errors.str(), "");
}
