// Measured costs in the repository file: by device and scene, replaced whole, kept across
// sessions, and added to a file of the settings-only schema without touching its settings.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityMeasurements.h"

namespace {

using V = VisQuality;

// The three parts are renderer, driver and scene, and a lookup has to match all of them.
const VisQualityMeasurementKey kDesktop{"Desktop GPU", "Vendor 1.0", "built-in"};

// Fills two render modes with one cost each, the time first and the memory second, so a later save
// with a single cost can show whether old entries survive.
VisQualityMeasured Measured(double iHighMs, const char* iDate) {
  VisQualityMeasured measured;
  measured.table.Set(V::StaticMode, V::High, {iHighMs, 900});
  measured.table.Set(V::VRMode, V::Immersive, {3.5, 400});
  measured.date = iDate;
  return measured;
}

// Reads the version through a connection of its own, independent of the repository's code. A
// result of -1 means that no row came back. The statement is finalized before the close, because
// sqlite3_close refuses while one is still open.
int SchemaVersion(const std::string& iPath) {
  sqlite3* db = nullptr;
  sqlite3_open(iPath.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

class VisQualityMeasurementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A file left by a run that was cut short would otherwise bring its tables and measurements
    // into this one.
    std::filesystem::remove(_path);
    UseCatalogAndFreshRepository(SmallCatalog());
  }
  void TearDown() override {
    // The repository lets go of the file before it is deleted. The -wal and -shm files are the
    // ones SQLite keeps beside a database in write-ahead mode; remove does not mind when they are
    // absent.
    VisQualityRepository::Open(":memory:");
    std::filesystem::remove(_path);
    std::filesystem::remove(_path + "-wal");
    std::filesystem::remove(_path + "-shm");
  }

  const std::string _path = TestScratchPath("measurements.sqlite");
};

TEST_F(VisQualityMeasurementsTest, AreFoundOnlyForTheDeviceAndSceneTheyWereMeasuredOn) {
  ASSERT_TRUE(VisQualityMeasurements::Save(kDesktop, Measured(9.8, "2027-01-02")));
  const auto found = VisQualityMeasurements::Load(kDesktop);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->date, "2027-01-02");
  ASSERT_TRUE(found->table.Find(V::StaticMode, V::High));
  EXPECT_DOUBLE_EQ(found->table.Find(V::StaticMode, V::High)->frameMs, 9.8);
  EXPECT_DOUBLE_EQ(found->table.Find(V::VRMode, V::Immersive)->videoMiB, 400);
  // A pair that was not measured has no entry, as distinct from an entry with a cost of zero.
  EXPECT_FALSE(found->table.Find(V::DynamicMode, V::High));

  // Each key differs from kDesktop in exactly one part, so a lookup that ignored the renderer, the
  // driver or the scene would fail on one of them.
  for (const VisQualityMeasurementKey& other : {VisQualityMeasurementKey{"Other GPU", "Vendor 1.0", "built-in"},
                                                VisQualityMeasurementKey{"Desktop GPU", "Vendor 2.0", "built-in"},
                                                VisQualityMeasurementKey{"Desktop GPU", "Vendor 1.0", "mine.gltf"}}) {
    SCOPED_TRACE(other.renderer + " " + other.driver + " " + other.scene);
    EXPECT_FALSE(VisQualityMeasurements::Load(other));
  }
}

TEST_F(VisQualityMeasurementsTest, ANewMeasurementReplacesTheOldOneWholeAndIsJournaled) {
  ASSERT_TRUE(VisQualityMeasurements::Save(kDesktop, Measured(9.8, "2027-01-02")));
  VisQualityMeasured again;
  again.table.Set(V::StaticMode, V::Low, {2, 100});
  again.date = "2027-01-03";
  // Cleared after the first save, so the journal must hold the line of the second alone. Its
  // costs=1 counts the entries of the new table.
  VisQualityJournal::Clear();
  ASSERT_TRUE(VisQualityMeasurements::Save(kDesktop, again));
  EXPECT_EQ(VisQualityJournal::Lines(),
            std::vector<std::string>{"Repository SetMeasurements renderer=\"Desktop GPU\" driver=\"Vendor 1.0\" "
                                     "scene=\"built-in\" date=2027-01-03 costs=1"});
  const auto found = VisQualityMeasurements::Load(kDesktop);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->date, "2027-01-03");
  EXPECT_TRUE(found->table.Find(V::StaticMode, V::Low));
  // High was in the first table only; finding it here would mean that the two had been merged.
  EXPECT_FALSE(found->table.Find(V::StaticMode, V::High));
}

TEST_F(VisQualityMeasurementsTest, AreKeptInTheRepositoryFileAcrossSessions) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  ASSERT_TRUE(VisQualityMeasurements::Save(kDesktop, Measured(9.8, "2027-01-02")));
  VisQualityRepository::Open(":memory:");
  // The store in memory knows nothing of the measurement, so the load after the next opening can
  // only be answered from the file.
  EXPECT_FALSE(VisQualityMeasurements::Load(kDesktop));
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  EXPECT_TRUE(VisQualityMeasurements::Load(kDesktop));
  EXPECT_EQ(SchemaVersion(_path), 2);
}

// Builds a file of schema version 1 by hand, holding one named preset. Opening it has to raise the
// version to 2 and add what measurements need, while the stored name stays readable.
TEST_F(VisQualityMeasurementsTest, AFileOfTheSettingsOnlySchemaGainsTheTableAndKeepsItsSettings) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE setting(kind TEXT NOT NULL, mode INTEGER NOT NULL, preset INTEGER NOT NULL,"
                         " value TEXT NOT NULL, PRIMARY KEY(kind, mode, preset)) WITHOUT ROWID;"
                         " INSERT INTO setting VALUES('preset_name', 1, 8, 'Walk'); PRAGMA user_version = 1",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The test's own connection is closed first, so it cannot hold a lock when the repository
  // changes the schema.
  sqlite3_close(db);

  KORCapturingFailureSink sink;
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  // Bringing an older file up to date is ordinary work and must not be reported as a failure.
  EXPECT_TRUE(sink.Reports().empty());
  EXPECT_EQ(VisQualityRepository::GetPresetName(V::User1, V::StaticMode), "Walk");
  EXPECT_EQ(SchemaVersion(_path), 2);
  EXPECT_TRUE(VisQualityMeasurements::Save(kDesktop, Measured(9.8, "2027-01-02")));
  EXPECT_TRUE(VisQualityMeasurements::Load(kDesktop));
}

}  // namespace
