/*
 * Checks what the quality repository stores, what it answers from the catalogue when nothing is
 * stored, and when it announces a change. The repository is reached through static calls and
 * shared by the whole process, so the fixture moves it to memory before and after using a file.
 * Tests write through the setters, reopen the file by way of memory, and read back, so that the
 * answers come from disk. Where a second user of the file is needed, a store object is opened on
 * it directly. The last test needs a process of its own and a forked child, because it changes the
 * user id.
 */
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../../platform/visquality/src/VisQualityRepositoryStore.h"
#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORGetEnv.h"
#include "support/OwnProcess.h"
#include "support/TestScratchPath.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepositoryTransaction.h"

namespace {

// Gives each test a fresh repository in memory, an unused file path named after the test, and a
// count of modification notices. A test that needs the file opens it itself.
class VisQualityRepositoryStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(SmallCatalog());
    _path = TestScratchPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
    RemoveFiles();
    // Subscribing comes after the fresh repository is set up, so the count starts at zero for the
    // test; opening a file later in the test adds one.
    _subscriber.AddCallbackFunction(
        VisQualityRepository::GetRepository(), KORSettingRepository::Repository_Modified,
        [this](const char*, KORBaseUnknown*, KORNotification*, void*, int) { ++_modified; });
  }
  void TearDown() override {
    // The switch to memory lets go of the file, so that its database and journal files can be
    // removed together.
    VisQualityRepository::Open(":memory:");
    RemoveFiles();
  }
  void RemoveFiles() const {
    // The journal files go with the database, because a journal left behind would belong to a file
    // that no longer exists. Removing a file that is not there is no error, so this also serves
    // before the first use.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path + suffix);
  }
  // Returns the raw bytes for a before and after comparison; a missing file reads as an empty
  // string.
  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Going through memory first closes the file, so what is read next was really stored. A failed
  // ASSERT leaves only this function, not the test that called it.
  void Reopen() {
    VisQualityRepository::Open(":memory:");
    ASSERT_TRUE(VisQualityRepository::Open(_path));
  }

  std::string _path;
  KOREventSubscriber _subscriber;
  // Notices received so far. Tests compare it with an earlier value, since opening a repository
  // counts as well as saving.
  int _modified = 0;
};

VisQualityData Values(std::initializer_list<std::pair<const char*, const char*>> entries) {
  VisQualityData data;
  for (const auto& [name, value] : entries) data.SetValue(name, value);
  return data;
}

}  // namespace

TEST_F(VisQualityRepositoryStorage, EverythingWrittenIsThereAfterReopeningTheFile) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  const VisQualityData user = Values({{"AllowSSAO", "true"}, {"LODQuality", "1.2"}});
  const VisQualityData custom = Values({{"Denoiser", "false"}});
  const VisQualityData overrides = Values({{"LODQuality", "0.7"}});
  ASSERT_TRUE(VisQualityRepository::SetPresetData(VisQuality::User1, user, VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetPresetName(VisQuality::User1, "Mine", VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetIsActive(VisQuality::User1, true, VisQuality::StaticMode));
  // The writes use different modes and presets on purpose, so that a row stored under the wrong
  // key shows when it is read back.
  ASSERT_TRUE(VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset2, true, VisQuality::GIStaticMode));
  ASSERT_TRUE(VisQualityRepository::SetVQMPresetName(VisQuality::VQMPreset2, "Saved", VisQuality::GIStaticMode));
  ASSERT_TRUE(VisQualityRepository::SetCustomPresetData(VisQuality::GIStaticMode, custom, VisQuality::Custom));
  ASSERT_TRUE(VisQualityRepository::SetCustomProfilePresetID(VisQuality::GIStaticMode, VisQuality::OptCaustics));
  ASSERT_TRUE(VisQualityRepository::SetPresetLinked(VisQuality::StaticMode, false));
  ASSERT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Ultra, VisQuality::DynamicMode));
  ASSERT_TRUE(VisQualityRepository::SetOverrideData(VisQuality::StaticMode, overrides));
  ASSERT_TRUE(VisQualityRepository::SetOverrideParameters({"LODQuality", "AllowSSAO"}, VisQuality::StaticMode));
  EXPECT_EQ(_modified, 12);  // eleven setters and the opening

  Reopen();
  EXPECT_EQ(VisQualityRepository::GetPath(), _path);
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::User1, VisQuality::StaticMode), user);
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, VisQuality::StaticMode), "Mine");
  EXPECT_TRUE(VisQualityRepository::GetIsActive(VisQuality::User1, VisQuality::StaticMode));
  EXPECT_TRUE(VisQualityRepository::GetIsVQMPresetActive(VisQuality::VQMPreset2, VisQuality::GIStaticMode));
  // A name set through SetVQMPresetName is read with the same getter as a user preset's name.
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::VQMPreset2, VisQuality::GIStaticMode), "Saved");
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
  // Custom values belong to one mode: storing them for GIStaticMode leaves StaticMode unset.
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::StaticMode));
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::Custom, VisQuality::GIStaticMode), custom);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIStaticMode), VisQuality::OptCaustics);
  EXPECT_FALSE(VisQualityRepository::GetPresetLinked(VisQuality::StaticMode));
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::DynamicMode), VisQuality::Ultra);
  EXPECT_EQ(VisQualityRepository::GetOverrideData(VisQuality::StaticMode), overrides);
  EXPECT_EQ(VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode),
            (KORListValKORUnicodeString{"LODQuality", "AllowSSAO"}));
}

TEST_F(VisQualityRepositoryStorage, AnswersFromTheCatalogueWhereNothingIsStored) {
  // No file is opened here and nothing is written, so each answer comes from the small catalogue:
  // it names User2 and makes it active, and has nothing for User3.
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User2, VisQuality::StaticMode), "Review");
  EXPECT_TRUE(VisQualityRepository::GetIsActive(VisQuality::User2, VisQuality::StaticMode));
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User3, VisQuality::StaticMode));
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User3, VisQuality::StaticMode), "");
  EXPECT_TRUE(VisQualityRepository::GetPresetData(VisQuality::User3, VisQuality::StaticMode).IsEmpty());
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::High);
  // Asking without a real mode still gets a preset, the same High as for StaticMode.
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::NoMode), VisQuality::High);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIStaticMode), VisQuality::Standard);
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(VisQuality::StaticMode));
  EXPECT_FALSE(VisQualityRepository::GetPresetLinked(VisQuality::GIStaticMode));
  EXPECT_TRUE(VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode).Size() == 0);
  // The initial preset's values with the catalogue's override values.
  EXPECT_EQ(
      VisQualityRepository::GetOverrideData(VisQuality::StaticMode),
      Values({{"AllowSSAO", "false"}, {"GroundReflMode", "Planar"}, {"LODQuality", "1.5"}, {"ShadingGr", "High"}}));
}

// A write of the stored value is journaled and answers success, but neither writes nor
// announces; a value that only the catalogue answers is stored.
TEST_F(VisQualityRepositoryStorage, WritingTheStoredValueAgainChangesNothingButIsJournaled) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  const VisQualityData data = Values({{"AllowSSAO", "true"}});
  ASSERT_TRUE(VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, data, VisQuality::Custom));
  // The catalogue already answers true for User2, but no row exists yet, so this first write
  // stores one. Only the repeat below is a write of the stored value.
  ASSERT_TRUE(VisQualityRepository::SetIsActive(VisQuality::User2, true, VisQuality::StaticMode));
  const int before = _modified;
  // Cleared after the first writes, so the two lines counted below can only come from the two
  // repeats.
  VisQualityJournal::Clear();

  EXPECT_TRUE(VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, data, VisQuality::Custom));
  EXPECT_TRUE(VisQualityRepository::SetIsActive(VisQuality::User2, true, VisQuality::StaticMode));
  EXPECT_EQ(_modified, before);
  EXPECT_EQ(VisQualityJournal::Lines().size(), 2u);

  // The catalogue answers Linked=true for StaticMode without a row: the write stores the row.
  EXPECT_TRUE(VisQualityRepository::SetPresetLinked(VisQuality::StaticMode, true));
  EXPECT_EQ(_modified, before + 1);
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::DynamicMode));
  // An empty set is still a stored value: the mode counts as set afterwards, though there is
  // nothing in it.
  EXPECT_TRUE(VisQualityRepository::SetCustomPresetData(VisQuality::DynamicMode, {}, VisQuality::Custom));
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::DynamicMode));

  // Inside a transaction bound to roll back, an unchanged write fails as a write would.
  {
    KORCapturingFailureSink sink;
    VisQualityRepositoryTransaction transaction;
    // The refused Invalid marks the whole transaction as failed. The next call would succeed on
    // its own, as it did above, but answers false here because nothing in this transaction can be
    // kept.
    EXPECT_FALSE(VisQualityRepository::SetLastPreset(VisQuality::Invalid, VisQuality::StaticMode));
    EXPECT_FALSE(VisQualityRepository::SetIsActive(VisQuality::User2, true, VisQuality::StaticMode));
  }
  // The row stored before the transaction is untouched by the roll-back.
  EXPECT_TRUE(VisQualityRepository::GetIsActive(VisQuality::User2, VisQuality::StaticMode));
}

TEST_F(VisQualityRepositoryStorage, NamesWithQuotesAndNonAsciiComeBackExactly) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  // Quotes, accents and other scripts, text that reads like SQL, and a lone space: they have to be
  // stored as plain data, neither run, altered nor trimmed.
  const KORUnicodeString names[] = {"Réglage \"nuit\" d'été", "夜景 ✓", "back\\slash; DROP TABLE setting;--", " "};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(VisQualityRepository::SetPresetName(static_cast<VisQuality::PresetID>(VisQuality::User1 + i), names[i],
                                                    VisQuality::StaticMode));
  // Without reopening, the names might be answered without the file having kept them.
  Reopen();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(VisQualityRepository::GetPresetName(static_cast<VisQuality::PresetID>(VisQuality::User1 + i),
                                                  VisQuality::StaticMode),
              names[i]);
}

TEST_F(VisQualityRepositoryStorage, InvalidAndModifiedAreNeverStored) {
  const VisQualityData data = Values({{"AllowSSAO", "true"}});
  // One entry for each setter that takes a preset id, brought to a common form so that the same
  // checks run over all of them. The setters for the link and the overrides take no id and have no
  // place here.
  const std::function<bool(VisQuality::PresetID)> setters[] = {
      [&](VisQuality::PresetID id) { return VisQualityRepository::SetPresetData(id, data, VisQuality::StaticMode); },
      [](VisQuality::PresetID id) { return VisQualityRepository::SetPresetName(id, "x", VisQuality::StaticMode); },
      [](VisQuality::PresetID id) { return VisQualityRepository::SetIsActive(id, true, VisQuality::StaticMode); },
      [](VisQuality::PresetID id) {
        return VisQualityRepository::SetIsVQMPresetActive(id, true, VisQuality::StaticMode);
      },
      [](VisQuality::PresetID id) { return VisQualityRepository::SetVQMPresetName(id, "x", VisQuality::StaticMode); },
      [&](VisQuality::PresetID id) {
        return VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, data, id);
      },
      [](VisQuality::PresetID id) {
        return VisQualityRepository::SetCustomProfilePresetID(VisQuality::StaticMode, id);
      },
      [](VisQuality::PresetID id) { return VisQualityRepository::SetLastPreset(id, VisQuality::StaticMode); },
  };
  const int before = _modified;
  for (VisQuality::PresetID id : {VisQuality::Invalid, VisQuality::Modified}) {
    // The expected text is the checked expression itself, so rewording the check in a setter
    // changes what this test looks for.
    const std::string condition =
        id == VisQuality::Invalid ? "iID != VisQuality::Invalid" : "iID != VisQuality::Modified";
    for (const auto& setter : setters) {
      // A new sink for each call makes the expected count exactly one: each refusal is reported
      // once, not again at a deeper level.
      KORCapturingFailureSink sink;
      VisQualityJournal::Clear();
      EXPECT_FALSE(setter(id));
      EXPECT_EQ(sink.Count(condition), 1) << condition;
      // The refusal comes before the journal, so a rejected id leaves no line there.
      EXPECT_TRUE(VisQualityJournal::Lines().empty());
    }
  }
  EXPECT_EQ(_modified, before);
  // The catalogue's answers still stand, which shows that nothing was stored for either id.
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::High);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::StaticMode), VisQuality::High);
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::StaticMode));
}

TEST_F(VisQualityRepositoryStorage, AGroupedTransactionKeepsAllOrNothing) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  ASSERT_TRUE(VisQualityRepository::SetPresetName(VisQuality::User1, "Old", VisQuality::StaticMode));
  const int before = _modified;
  {
    // Declared before the transaction and therefore destroyed after it, so a report made while the
    // transaction is being ended is caught too.
    KORCapturingFailureSink sink;
    VisQualityRepositoryTransaction transaction;
    // Inside a transaction, true means only that this write was accepted so far. The Invalid below
    // spoils the group, Commit answers false, and both accepted writes are lost with it.
    EXPECT_TRUE(VisQualityRepository::SetPresetName(VisQuality::User1, "New", VisQuality::StaticMode));
    EXPECT_TRUE(VisQualityRepository::SetIsActive(VisQuality::User1, true, VisQuality::StaticMode));
    EXPECT_FALSE(VisQualityRepository::SetLastPreset(VisQuality::Invalid, VisQuality::StaticMode));
    EXPECT_FALSE(transaction.Commit());
  }
  EXPECT_EQ(_modified, before);
  Reopen();
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, VisQuality::StaticMode), "Old");
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User1, VisQuality::StaticMode));

  // Leaving the scope without committing keeps nothing either.
  {
    // No setter fails here; the missing Commit alone makes the destructor drop the name.
    VisQualityRepositoryTransaction abandoned;
    VisQualityRepository::SetPresetName(VisQuality::User1, "Lost", VisQuality::StaticMode);
  }
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, VisQuality::StaticMode), "Old");

  // A nested transaction joins the outer one; one notification for the whole.
  VisQualityJournal::Clear();
  const int beforeCommit = _modified;
  {
    VisQualityRepositoryTransaction outer;
    {
      VisQualityRepositoryTransaction inner;
      VisQualityRepository::SetPresetName(VisQuality::User1, "Row 1", VisQuality::StaticMode);
      // The inner commit answers true but ends nothing: the count has not moved by the time the
      // second name is set, and only the outer commit adds one for both names.
      EXPECT_TRUE(inner.Commit());
    }
    VisQualityRepository::SetPresetName(VisQuality::User2, "Row 2", VisQuality::StaticMode);
    EXPECT_EQ(_modified, beforeCommit);
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_EQ(_modified, beforeCommit + 1);
  // The batch lines enclose the journal entries of the whole group, the nested transaction
  // included.
  EXPECT_EQ(VisQualityJournal::Lines().front(), "Repository BeginBatch");
  EXPECT_EQ(VisQualityJournal::Lines().back(), "Repository CommitBatch");
  Reopen();
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, VisQuality::StaticMode), "Row 1");
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User2, VisQuality::StaticMode), "Row 2");
}

TEST_F(VisQualityRepositoryStorage, ADamagedFileIsReportedLeftUntouchedAndTheSessionGoesOn) {
  {
    std::ofstream file(_path, std::ios::binary);
    // Plain text has no SQLite header, so unlike a truncated repository it holds no rows to read
    // back.
    file << "these are somebody's notes, not a quality repository\n";
  }
  const std::string before = Contents(_path);
  KORCapturingFailureSink sink;
  EXPECT_FALSE(VisQualityRepository::Open(_path));
  // Exactly one report is expected, and the ASSERT protects the indexing below. The report names
  // the file, so that the user can find it.
  ASSERT_EQ(sink.Reports().size(), 1u);
  EXPECT_NE(sink.Reports()[0].condition.find(_path), std::string::npos);
  EXPECT_NE(sink.Reports()[0].condition.find("kept in memory"), std::string::npos) << sink.Reports()[0].condition;

  EXPECT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Low, VisQuality::StaticMode));
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Low);
  // The save above was accepted and can be read, yet the file has the same bytes and no journal
  // was started beside it.
  EXPECT_EQ(Contents(_path), before);
  EXPECT_FALSE(std::filesystem::exists(_path + "-wal"));
}

TEST_F(VisQualityRepositoryStorage, AFileAnotherInstanceIsWritingIsSharedNotLeft) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  ASSERT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Low, VisQuality::StaticMode));
  VisQualityRepository::Open(":memory:");

  // A separate store on the same file stands for another running instance, with a connection and
  // locks of its own.
  VisQualityRepositoryStore otherInstance;
  ASSERT_TRUE(otherInstance.Open(_path));
  ASSERT_TRUE(otherInstance.Begin());  // holds the write lock
  {
    KORCapturingFailureSink sink;
    // Opening and reading must not need the write lock. An Open that wrote regardless would run
    // into the other instance here and leave the file for memory.
    EXPECT_TRUE(VisQualityRepository::Open(_path));
    EXPECT_TRUE(sink.Reports().empty());
    EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Low);
  }
  // The roll-back releases the write lock, which the save on the next line needs.
  otherInstance.End(false);
  EXPECT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Ultra, VisQuality::StaticMode));
  Reopen();
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Ultra);
}

// Each connection keeps its own statements: two at once on one file, a roll-back of one between
// the other's writes, and a connection opened again on the file.
TEST_F(VisQualityRepositoryStorage, TwoConnectionsOnOneFileEachWriteWhatTheOtherReads) {
  VisQualityRepositoryStore first;
  VisQualityRepositoryStore second;
  ASSERT_TRUE(first.Open(_path));
  ASSERT_TRUE(second.Open(_path));
  EXPECT_TRUE(first.Write("preset_name", VisQuality::StaticMode, VisQuality::User1, "first"));
  // A write outside any transaction is complete when it returns, so the other connection sees it
  // at once.
  EXPECT_EQ(second.Read("preset_name", VisQuality::StaticMode, VisQuality::User1), "first");

  ASSERT_TRUE(first.Begin());
  EXPECT_TRUE(first.Write("preset_name", VisQuality::StaticMode, VisQuality::User1, "rolled back"));
  // End answers whether the writes were kept, so a roll-back gives false.
  EXPECT_FALSE(first.End(false));
  EXPECT_TRUE(second.Write("preset_name", VisQuality::StaticMode, VisQuality::User1, "second"));
  // The first connection must see what the second wrote, neither its own rolled back text nor the
  // value it read before.
  EXPECT_EQ(first.Read("preset_name", VisQuality::StaticMode, VisQuality::User1), "second");
  EXPECT_TRUE(first.Write("preset_name", VisQuality::StaticMode, VisQuality::User2, "after the roll-back"));

  // Opens the store again while it is still open. Its prepared statements belong to the old
  // connection, so the write below works only with statements made for the new one.
  ASSERT_TRUE(first.Open(_path));
  EXPECT_TRUE(first.Write("preset_name", VisQuality::StaticMode, VisQuality::User3, "reopened"));
  EXPECT_EQ(second.Read("preset_name", VisQuality::StaticMode, VisQuality::User2), "after the roll-back");
  EXPECT_EQ(second.Read("preset_name", VisQuality::StaticMode, VisQuality::User3), "reopened");
}

TEST_F(VisQualityRepositoryStorage, TheDefaultFileIsPerUserAndNeverRelative) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // Built into a string straight away, because getpwuid returns shared storage that a later call
  // may overwrite.
  const std::string fromDatabase = std::string(entry->pw_dir) + "/.config/VisQualityManagementUI/quality.sqlite";
  struct Case {
    const char* config;  // null: unset
    const char* home;
    std::string path;
  };
  // The order of preference is an absolute XDG_CONFIG_HOME, then an absolute HOME with .config
  // added, then the password database. An empty or relative value counts as unset, so the last
  // case passes over both variables.
  const Case cases[] = {
      {"/tmp/vqm-config", "/home/someone", "/tmp/vqm-config/VisQualityManagementUI/quality.sqlite"},
      {nullptr, "/home/someone", "/home/someone/.config/VisQualityManagementUI/quality.sqlite"},
      // The base-directory rules ignore a relative folder.
      {"relative/config", "/home/someone", "/home/someone/.config/VisQualityManagementUI/quality.sqlite"},
      {"", "/home/someone", "/home/someone/.config/VisQualityManagementUI/quality.sqlite"},
      // Without HOME, the home folder of the password database, never the current folder.
      {nullptr, nullptr, fromDatabase},
      {nullptr, "", fromDatabase},
      {"relative/config", "relative/home", fromDatabase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", c.config}, std::pair{"HOME", c.home}}) {
      // A null removes the variable, while an empty string sets it to nothing; the two are
      // separate cases.
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
    // The environment changes from case to case within one process, so the path has to be worked
    // out anew at each call.
    EXPECT_EQ(VisQualityRepository::DefaultPath(), c.path);
  }
}

// As root the case runs under a user id the password database does not know, with no HOME and
// a relative XDG_CONFIG_HOME.
TEST(RepositoryLocationInOwnProcess, WithoutAHomeFolderTheSessionRunsInMemoryAndWritesNoFolder) {
  // The child looks at the first use of the repository, so no earlier test may have opened it in
  // this process.
  VQM_NEEDS_OWN_PROCESS("VQM_NO_HOME_FOLDER");
  if (getuid() != 0) GTEST_SKIP() << "only root can take a user id the password database does not know";
  // Only a starting point: the loop below counts up until it meets an id without an entry.
  uid_t unknown = 54321;
  while (getpwuid(unknown)) ++unknown;
  const std::string folder = TestScratchPath("no-home");
  std::filesystem::create_directories(folder);
  // The unknown user could write here, so finding the folder empty at the end means that nothing
  // was tried, not that permissions prevented it.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  // The user id changes in a child, which the folder is then removed after.
  const pid_t pid = fork();
  if (pid == 0) {
    // The current folder is set first, while still root. A path wrongly taken as relative would
    // then land in this folder and be noticed. Each exit code names the step that failed.
    if (chdir(folder.c_str()) != 0 || setuid(unknown) != 0) _exit(1);
    unsetenv("HOME");
    if (VisQualityRepository::DefaultPath()) _exit(2);
    // The sink has to be in place before the next call, which is the first to bring up the
    // repository and so causes the report.
    KORCapturingFailureSink sink;
    if (VisQualityRepository::GetInMemoryReason().find("quality repository has no configuration folder") ==
        std::string::npos)
      _exit(3);
    if (sink.Reports().size() != 1 ||
        sink.Reports()[0].condition.find("settings are kept in memory for this session") == std::string::npos)
      _exit(4);
    // Without a file the session still has to accept a setting and give it back.
    if (!VisQualityRepository::SetLastPreset(VisQuality::High, VisQuality::StaticMode) ||
        VisQualityRepository::GetLastPreset(VisQuality::StaticMode) != VisQuality::High)
      _exit(5);
    // Code 6 means that something was created in the current folder although the settings were to
    // stay in memory.
    _exit(std::filesystem::is_empty(folder) ? 0 : 6);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Only the child gave up root, so the parent can still remove the folder.
  std::filesystem::remove_all(folder);
}
