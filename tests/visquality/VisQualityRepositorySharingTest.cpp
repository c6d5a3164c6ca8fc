// Several processes on one repository file: two writing at once, and a writer killed at any
// point. Every save a process was told is done is found in the file afterwards.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "VisQualityTestSupport.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityRepositoryTransaction.h"

namespace {

using Key = std::pair<VisQuality::PresetID, VisQuality::RenderMode>;

const VisQuality::PresetID kIds[] = {VisQuality::User1,     VisQuality::User2, VisQuality::User3,
                                     VisQuality::User4,     VisQuality::User5, VisQuality::VQMPreset1,
                                     VisQuality::VQMPreset2};

// One save as a line: "ID MODE NAME", NAME being "w<writer>-<number>".
std::string SaveLine(const Key& iKey, const std::string& iName) {
  return std::to_string(iKey.first) + " " + std::to_string(iKey.second) + " " + iName + "\n";
}

// Saves names in a loop, alternately three in one transaction and one alone, and writes a line to iAcks for each
// save it was told is done; stops after iSaves saves (never, for a negative count). The child
// process never returns.
[[noreturn]] void Writer(const std::string& iPath, int iWriter, VisQuality::RenderMode iMode, int iSaves, int iAcks) {
  if (!VisQualityRepository::Open(iPath)) _exit(2);
  for (int save = 0, round = 0; iSaves < 0 || save < iSaves; ++round) {
    const int count = round % 2 == 0 ? 3 : 1;
    std::string lines;
    VisQualityRepositoryTransaction transaction;
    for (int k = 0; k < count; ++k, ++save) {
      const Key key{kIds[save % std::size(kIds)], iMode};
      const std::string name = "w" + std::to_string(iWriter) + "-" + std::to_string(save);
      if (!VisQualityRepository::SetPresetName(key.first, name, key.second)) _exit(3);
      lines += SaveLine(key, name);
    }
    if (!transaction.Commit()) _exit(4);
    if (write(iAcks, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) _exit(5);
  }
  _exit(0);
}

// "w<writer>-<number>" in the order the saves were made.
std::pair<int, int> SaveOrder(const std::string& iName) {
  std::pair<int, int> order{-1, -1};
  std::sscanf(iName.c_str(), "w%d-%d", &order.first, &order.second);
  return order;
}

struct Child {
  pid_t pid;
  int acks;  // read end of its pipe
};

Child StartWriter(const std::string& iPath, int iWriter, VisQuality::RenderMode iMode, int iSaves) {
  int ends[2];
  if (pipe(ends) != 0) return {-1, -1};
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    Writer(iPath, iWriter, iMode, iSaves, ends[1]);
  }
  close(ends[1]);
  return {pid, ends[0]};
}

// The last acknowledged name of each key, from the lines a writer sent.
void ReadAcks(int iAcks, std::map<Key, std::string>& ioLast, int& ioCount) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(iAcks, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(iAcks);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    int id = 0, mode = 0;
    char name[64] = {};
    if (std::sscanf(text.substr(start, end - start).c_str(), "%d %d %63s", &id, &mode, name) != 3) continue;
    ioLast[{static_cast<VisQuality::PresetID>(id), static_cast<VisQuality::RenderMode>(mode)}] = name;
    ++ioCount;
  }
}

std::string IntegrityOf(const std::string& iPath) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(iPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    // The first reader after a killed writer recovers its journal, which may briefly wait.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
      verdict = sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return verdict;
}

class VisQualityRepositorySharing : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(SmallCatalog());
    _path = TestScratchPath(std::string("sharing-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                            ".sqlite");
    RemoveFiles();
  }
  void TearDown() override {
    VisQualityRepository::Open(":memory:");
    RemoveFiles();
  }
  void RemoveFiles() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path + suffix);
  }
  // Every acknowledged save is there: each key holds its last acknowledged name or, from a
  // writer killed between its commit and its acknowledgement, a later one.
  void ExpectFound(const std::map<Key, std::string>& iLast) {
    ASSERT_TRUE(VisQualityRepository::Open(_path));
    for (const auto& [key, name] : iLast) {
      const std::string stored = VisQualityRepository::GetPresetName(key.first, key.second).str();
      EXPECT_GE(SaveOrder(stored), SaveOrder(name)) << stored << " in place of " << name;
    }
    VisQualityRepository::Open(":memory:");
  }

  std::string _path;
};

}  // namespace

TEST_F(VisQualityRepositorySharing, TwoWritersAtOnceBothKeepEverySave) {
  // Both start on a file that does not exist yet: either may create it.
  const int saves = 600;
  const Child first = StartWriter(_path, 1, VisQuality::StaticMode, saves);
  const Child second = StartWriter(_path, 2, VisQuality::GIStaticMode, saves);
  std::map<Key, std::string> last;
  int acknowledged = 0;
  ReadAcks(first.acks, last, acknowledged);
  ReadAcks(second.acks, last, acknowledged);
  for (const Child& child : {first, second}) {
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer stopped with " << status;
  }
  EXPECT_EQ(acknowledged, 2 * saves);
  EXPECT_EQ(IntegrityOf(_path), "ok");
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  for (const auto& [key, name] : last) EXPECT_EQ(VisQualityRepository::GetPresetName(key.first, key.second), name);
}

TEST_F(VisQualityRepositorySharing, AWriterKilledAtAnyPointLosesNoAcknowledgedSave) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  std::map<Key, std::string> last;
  const int kills = 300;
  int acknowledged = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const Child writer = StartWriter(_path, kill, VisQuality::StaticMode, -1);
    usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(writer.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer " << kill << " stopped by itself with " << status;
    ReadAcks(writer.acks, last, acknowledged);
    // A writer killed before it made the file leaves nothing to check (seen on a loaded machine).
    if (std::filesystem::exists(_path)) {
      ASSERT_EQ(IntegrityOf(_path), "ok") << "after kill " << kill;
    }
  }
  EXPECT_GT(acknowledged, 0);
  RecordProperty("acknowledged_saves", acknowledged);
  ExpectFound(last);
}
