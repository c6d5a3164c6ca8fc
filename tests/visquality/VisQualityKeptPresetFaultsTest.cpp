// An import that cannot reach the repository file is refused with one clear error, the session
// going on in memory for what it reads and for its own settings.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/TestFullDisk.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetImporter.h"

namespace {

constexpr VisQuality::RenderMode kMode = VisQuality::StaticMode;

// One user preset, its values complete for the catalogue in force.
VisQualityPresetFile OneUserPreset(const char* iName) {
  VisQualityData values;
  values.SetValue("AllowSSAO", "true");
  values.SetValue("GroundReflMode", "Off");
  values.SetValue("LODQuality", "0.7");
  VisQualityPresetFile file;
  file.presets.push_back({VisQualityPresetFile::UserPreset, iName, VisQuality::Invalid, values});
  return file;
}

// Imports with an empty request, so nothing is replaced. Success comes back as the word "imported"
// and a refusal as the importer's message.
std::string ImportError(const VisQualityPresetFile& iFile) {
  VisQualityPresetImporter::Result result;
  std::string error;
  if (VisQualityPresetImporter::Import(iFile, {}, result, error)) return "imported";
  return error;
}

// Each test gets a folder named after itself, so the repository files of two tests do not meet.
// The repository starts out fresh; a test opens _path itself when it needs the file.
class KeptPresetFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(TestFixturePath("catalog/preset-file-quality.json"));
    _folder =
        FreshScratchFolder(std::string("kept-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    _path = _folder + "/quality.sqlite";
  }
  void TearDown() override {
    // Leaves the file before its folder is removed, and gives the next test a repository that is
    // not bound to it.
    VisQualityRepository::Open(":memory:");
    std::filesystem::remove_all(_folder);
  }
  std::string _folder;
  std::string _path;
};

}  // namespace

TEST_F(KeptPresetFaults, AReadOnlyFileRefusesAnImportAndKeepsTheSessionsOwnSettingsInMemory) {
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  ASSERT_TRUE(VisQualityRepository::SetLastPreset(VisQuality::Low, kMode));
  // Lets go of the file once Low is stored, so the child below has to open it anew under the
  // changed permissions.
  VisQualityRepository::Open(":memory:");
  // Group and others keep the right to read, because the child runs under another user and must
  // still find the stored Low.
  std::filesystem::permissions(_path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
  // Root writes any file: the check runs as nobody.
  const pid_t pid = fork();
  // The child works on its own copy of the process, so the changed user and repository do not
  // reach the parent. It reports through its exit code, a different one for each failed step, and
  // leaves by _exit so that the parent's clean-up does not run twice.
  if (pid == 0) {
    // The group goes first: once the user is no longer root, setgid would be refused.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    KORCapturingFailureSink sink;
    if (VisQualityRepository::Open(_path)) _exit(1);
    if (VisQualityRepository::GetInMemoryReason().find("(it is read-only)") == std::string::npos) {
      // A failure noted here stays in the child's memory; the exit code after it is what fails the
      // test in the parent.
      ADD_FAILURE() << VisQualityRepository::GetInMemoryReason();
      _exit(2);
    }
    const std::string error = ImportError(OneUserPreset("Walk"));
    if (error.find("\"" + _path + "\" cannot be used (it is read-only); the settings of this session reach no file") ==
        std::string::npos)
      _exit(3);
    if (VisQualityRepository::GetIsActive(VisQuality::User1, kMode)) _exit(4);
    // Low can only come from the file, so the session in memory has taken over what the file held.
    if (VisQualityRepository::GetLastPreset(kMode) != VisQuality::Low) _exit(5);
    if (!VisQualityRepository::SetLastPreset(VisQuality::High, kMode) ||
        VisQualityRepository::GetLastPreset(kMode) != VisQuality::High)
      _exit(6);
    // The refusal is the importer's error alone; the report is the one of the opening.
    if (sink.Reports().size() != 1) _exit(7);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Tells a child that ended by a signal from one that exited, whose code is meaningful.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(KeptPresetFaults, AFullDiskRefusesAnImportWithOneErrorAndNoReport) {
  TestFullDisk disk;
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  // Filled only after the opening, so the shortage meets the import's commit and not the creation
  // of the file.
  disk.Fill();
  {
    KORCapturingFailureSink sink;
    const std::string error = ImportError(OneUserPreset("Walk"));
    EXPECT_NE(error.find("quality repository commit failed, nothing of it is stored: database or disk is full"),
              std::string::npos)
        << error;
    // The streamed part is evaluated only when the check fails, that is when there is a first
    // report to show.
    EXPECT_TRUE(sink.Reports().empty()) << sink.Reports()[0].condition;
    EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User1, kMode));
    // The session's own settings still tell their failure themselves.
    EXPECT_FALSE(VisQualityRepository::SetLastPreset(VisQuality::High, kMode));
    EXPECT_TRUE(sink.Has("quality repository commit failed, nothing of it is stored: database or disk is full"));
  }
  disk.Free();
  // The failed commit must not leave the repository stuck: the same import goes through once there
  // is room.
  EXPECT_EQ(ImportError(OneUserPreset("Walk")), "imported");
  VisQualityRepository::Open(":memory:");
  // Opened again after a turn in memory, so the name must come from the file.
  ASSERT_TRUE(VisQualityRepository::Open(_path));
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User1, kMode), "Walk");
}
