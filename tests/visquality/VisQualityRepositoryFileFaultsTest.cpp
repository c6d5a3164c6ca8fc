// Repository files that cannot serve: each is reported, the session goes on in memory with
// what could be read, and the file is never written.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/TestScratchPath.h"

namespace {

constexpr VisQuality::RenderMode kMode = VisQuality::StaticMode;

// Reads the bytes as they are, with no line-end translation, so two results can be compared to
// prove that a file was left alone. A missing file gives an empty string.
std::string Contents(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Works on a connection of its own, apart from the repository. A failed ASSERT here only leaves
// this function; the calling test goes on.
void RunSql(const std::string& iPath, const char* iSql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(iPath.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, iSql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Counts up from User1, so index 0 is User1 itself; this relies on the user presets having
// consecutive values.
VisQuality::PresetID UserPreset(int iIndex) { return static_cast<VisQuality::PresetID>(VisQuality::User1 + iIndex); }

// Long names, so that the rows fill several pages of the file.
KORUnicodeString LongName(int iIndex) { return std::string(600, static_cast<char>('a' + iIndex)); }

enum class User { Same, Unprivileged };

// Runs iBody in a child process and answers its exit code: 0 when every check there passed,
// else the number of the first that failed. An unprivileged child of root runs as nobody, so
// that file permissions hold for it.
int RunInChild(User iUser, const std::function<int()>& iBody) {
  // Checks made with EXPECT in the child would count in its copy of the test program and be lost,
  // so a body reports by its exit code alone.
  const pid_t pid = fork();
  if (pid == 0) {
    // The group has to go first: once the user id is dropped, the process may no longer change its
    // group. 100 stays clear of the small numbers the bodies return.
    if (iUser == User::Unprivileged && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // _exit ends the child here, without exit handlers or static destructors, and keeps it from
    // running on into the remaining tests.
    _exit(iBody());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal must not look like a pass or a numbered check: a segmentation fault,
  // signal 11, gives 211.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// Matches any part of a report's condition. The sink has to exist before the call whose report is
// looked for.
bool HasReport(const KORCapturingFailureSink& iSink, const std::string& iText) {
  for (const KORFailureReport& report : iSink.Reports())
    if (report.condition.find(iText) != std::string::npos) return true;
  return false;
}

class VisQualityRepositoryFileFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(SmallCatalog());
    // Each test has a folder of its own, so it can change the folder's permissions and drop it
    // with whatever journal files lie beside the database.
    _folder =
        FreshScratchFolder(std::string("faults-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    _path = _folder + "/quality.sqlite";
  }
  void TearDown() override {
    // The repository lets go of the file before the folder is deleted. Permissions come next,
    // since a test may have left the folder read-only and its entries could then not be removed.
    VisQualityRepository::Open(":memory:");
    std::filesystem::permissions(_folder, std::filesystem::perms::all);
    std::filesystem::remove_all(_folder);
  }
  // A repository file of `count` long names, its journal written back into it.
  void WriteRepository(int iCount) {
    ASSERT_TRUE(VisQualityRepository::Open(_path));
    for (int i = 0; i < iCount; ++i)
      ASSERT_TRUE(VisQualityRepository::SetPresetName(UserPreset(i), LongName(i), kMode));
    // SQLite copies the journal into the main file and deletes it when the last connection closes.
    // The tests snapshot or cut the main file alone, so rows still in the journal would be missing
    // there; the next line checks that it is gone.
    VisQualityRepository::Open(":memory:");
    ASSERT_FALSE(std::filesystem::exists(_path + "-wal"));
  }

  // Reading a file may leave an empty journal beside it; no write may land there.
  bool JournalIsEmpty() const {
    return !std::filesystem::exists(_path + "-wal") || std::filesystem::file_size(_path + "-wal") == 0;
  }

  std::string _folder;
  std::string _path;
};

}  // namespace

TEST_F(VisQualityRepositoryFileFaults, AFileTruncatedMidPageIsNeverWrittenAndItsSoundRowsServe) {
  WriteRepository(10);
  const auto size = std::filesystem::file_size(_path);
  // With SQLite's default page of 4096 bytes, 2048 fewer leaves half of the last page and keeps
  // the earlier ones whole, so some rows can still be read.
  std::filesystem::resize_file(_path, size - 2048);
  const std::string before = Contents(_path);

  KORCapturingFailureSink sink;
  EXPECT_FALSE(VisQualityRepository::Open(_path));
  ASSERT_EQ(sink.Reports().size(), 1u);
  const std::string report = sink.Reports()[0].condition;
  EXPECT_NE(report.find("it is damaged"), std::string::npos) << report;
  EXPECT_NE(report.find("kept in memory"), std::string::npos) << report;

  // How many names survive depends on how the rows lie in the pages, so the test counts those that
  // come back intact and then expects the report to give the same number.
  int served = 0;
  for (int i = 0; i < 10; ++i) {
    const KORUnicodeString name = VisQualityRepository::GetPresetName(UserPreset(i), kMode);
    if (name == LongName(i)) ++served;
  }
  EXPECT_GT(served, 0);
  EXPECT_NE(report.find("starting from the " + std::to_string(served) + " read back"), std::string::npos) << report;
  EXPECT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Low, kMode));
  EXPECT_EQ(VisQualityRepository::GetLastPreset(kMode), VisQuality::Low);
  // Closing comes before the comparison, because a write waiting in the journal would reach the
  // main file only then.
  VisQualityRepository::Open(":memory:");
  EXPECT_EQ(Contents(_path), before);
  EXPECT_TRUE(JournalIsEmpty());
}

TEST_F(VisQualityRepositoryFileFaults, AFileOfAnotherKindIsLeftAsItIs) {
  struct Case {
    const char* what;
    const char* sql;
    const char* problem;
  };
  // Each case is refused for a reason of its own: a version above 2, no setting table at all, and
  // a version that passes while a column is missing.
  const Case cases[] = {
      {"newer schema",
       "CREATE TABLE setting(kind TEXT, mode INTEGER, preset INTEGER, value TEXT); PRAGMA user_version = 7",
       "its schema version 7 is newer than 2"},
      {"another database", "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine')",
       "it holds another database"},
      // Found by fuzzing: the journal mode was switched, rewriting the header, before the
      // statements failed on the misnamed column.
      {"a setting table of another shape",
       "CREATE TABLE setting(kind TEXT, mode INTEGER, preset INTEGER, other TEXT); PRAGMA user_version = 1",
       "it holds another database (no such column: value)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the previous case has to go, or CREATE TABLE would run against its tables.
    std::filesystem::remove(_path);
    RunSql(_path, c.sql);
    const std::string before = Contents(_path);
    KORCapturingFailureSink sink;
    EXPECT_FALSE(VisQualityRepository::Open(_path));
    EXPECT_TRUE(HasReport(sink, c.problem));
    EXPECT_TRUE(VisQualityRepository::SetPresetName(VisQuality::User1, "Mine", kMode));
    EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, kMode), "Mine");
    VisQualityRepository::Open(":memory:");
    EXPECT_EQ(Contents(_path), before);
    EXPECT_TRUE(JournalIsEmpty());
  }
}

TEST_F(VisQualityRepositoryFileFaults, AReadOnlyFileOrFolderServesItsRowsFromMemory) {
  WriteRepository(3);
  const std::string before = Contents(_path);
  // One obstacle at a time: the first pass locks the file in an open folder, the second opens the
  // file and locks the folder, where SQLite has to create its journal files.
  for (const bool folderOnly : {false, true}) {
    SCOPED_TRACE(folderOnly ? "read-only folder" : "read-only file");
    std::filesystem::permissions(_path, folderOnly
                                            ? std::filesystem::perms::all
                                            : std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    std::filesystem::permissions(
        _folder, folderOnly ? std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                  std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                  std::filesystem::perms::others_exec
                            : std::filesystem::perms::all);
    // The folder keeps write permission for its owner, so only a child that has become another
    // user is refused, and only root can start one. The file pass has run by then.
    if (folderOnly && getuid() != 0) GTEST_SKIP() << "a read-only folder needs another user than the file's owner";
    // Giving up root cannot be undone, hence the child. The repository is in memory at this point,
    // so no connection to the file is carried across the fork, which SQLite forbids.
    const int failed = RunInChild(User::Unprivileged, [this] {
      KORCapturingFailureSink sink;
      if (VisQualityRepository::Open(_path)) return 1;
      if (!HasReport(sink, "kept in memory")) return 2;
      for (int i = 0; i < 3; ++i)
        if (VisQualityRepository::GetPresetName(UserPreset(i), kMode) != LongName(i)) return 3;
      if (!VisQualityRepository::SetPresetName(VisQuality::User1, "Changed", kMode)) return 4;
      if (VisQualityRepository::GetPresetName(VisQuality::User1, kMode) != "Changed") return 5;
      return 0;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Contents(_path), before);
    EXPECT_TRUE(JournalIsEmpty());
    // Side files left by the first pass would already be there in the second, where the read-only
    // folder is meant to prevent their creation.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(_path + suffix);
  }
}

TEST_F(VisQualityRepositoryFileFaults, AFileHeldExclusivelyByAnotherProgramIsReported) {
  WriteRepository(1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode, set
  // before the first access, shuts out readers too.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    KORCapturingFailureSink sink;
    EXPECT_FALSE(VisQualityRepository::Open(_path));
    EXPECT_TRUE(HasReport(sink, "it is locked by another program"));
    EXPECT_TRUE(VisQualityRepository::SetPresetName(VisQuality::User1, "Mine", kMode));
    EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, kMode), "Mine");
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  // The long name comes from the file; "Mine" was accepted while the file was locked and lived
  // only in memory.
  EXPECT_EQ(VisQualityRepository::GetPresetName(UserPreset(0), kMode), LongName(0));
}

TEST_F(VisQualityRepositoryFileFaults, AFullDiskRefusesTheSaveAndKeepsTheFileWhole) {
  WriteRepository(2);
  const int failed = RunInChild(User::Same, [this] {
    // By default this signal kills a process that writes past its file size limit. Ignored, the
    // write fails with an error instead, which SQLite handles much as it would a full disk.
    signal(SIGXFSZ, SIG_IGN);
    // The journal and its index may grow to what they need for opening, not for a large save.
    const rlimit limit{64 * 1024, 64 * 1024};
    // The hard limit is lowered as well, and an ordinary process cannot raise it again, so this is
    // done in the child only.
    setrlimit(RLIMIT_FSIZE, &limit);
    KORCapturingFailureSink sink;
    if (!VisQualityRepository::Open(_path)) return 1;
    // 256 KiB cannot fit under the limit of 64 KiB, so the save must answer false.
    if (VisQualityRepository::SetPresetName(VisQuality::User3, std::string(256 * 1024, 'x'), kMode)) return 2;
    if (!HasReport(sink, "quality repository commit failed")) return 3;
    if (VisQualityRepository::GetPresetName(UserPreset(0), kMode) != LongName(0)) return 4;
    // The connection's statements serve again after the failed commit: a save that fits is stored.
    if (!VisQualityRepository::SetPresetName(VisQuality::User4, "Fits", kMode)) return 5;
    return 0;
  });
  EXPECT_EQ(failed, 0);
  // The child left through _exit without closing its connection, so its journal is still there and
  // is recovered by this one.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
  char* verdict = nullptr;
  // The text passed to the callback is valid only during the call, so it is copied, and the copy
  // is released with sqlite3_free. If no row comes, verdict stays null and the comparison fails
  // without a crash.
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<char**>(out) = sqlite3_mprintf("%s", values[0]);
        return 0;
      },
      &verdict, nullptr);
  EXPECT_STREQ(verdict, "ok");
  sqlite3_free(verdict);
  sqlite3_close(db);
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(VisQualityRepository::GetPresetName(UserPreset(i), kMode), LongName(i));
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User3, kMode), "");
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User4, kMode), "Fits");
}

TEST_F(VisQualityRepositoryFileFaults, TextThatIsNotUtf8IsRefusedNotThrown) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  // 0xE9 opens a three-byte sequence in UTF-8, but the string ends there, so the text is invalid.
  const std::string broken = "caf\xe9";
  VisQualityData data;
  data.SetValue("AllowSSAO", broken);
  KORCapturingFailureSink sink;
  // The value set and the name list are refused separately, each with its own report, and the
  // getters below must then find nothing stored.
  EXPECT_FALSE(VisQualityRepository::SetPresetData(VisQuality::User1, data, kMode));
  EXPECT_FALSE(VisQualityRepository::SetOverrideParameters({"LODQuality", KORUnicodeString(broken)}, kMode));
  EXPECT_TRUE(HasReport(sink, "quality repository refuses a value set that is not UTF-8 text"));
  EXPECT_TRUE(HasReport(sink, "quality repository refuses a name list that is not UTF-8 text"));
  EXPECT_TRUE(VisQualityRepository::GetPresetData(VisQuality::User1, kMode).IsEmpty());
  EXPECT_EQ(VisQualityRepository::GetOverrideParameters(kMode).Size(), 0);
}
