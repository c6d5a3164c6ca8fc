// A panel session whose repository cannot keep a preset (a disk that fills up, a file that
// cannot be used): edits still reach the viewer, whose state is not the repository's, and a save
// that cannot be stored says so once and lists nothing.
#include <filesystem>

#include "ControllerTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlLineEditor.h"
#include "support/TestFullDisk.h"
#include "support/TestScratchPath.h"

class StorageFaultSessionTest : public NewControllerTest {
 protected:
  void SetUp() override {
    NewControllerTest::SetUp();
    _path = TestScratchPath("full-disk-session.sqlite");
    RemoveFiles();
    ASSERT_TRUE(VisQualityRepository::Open(_path));
  }
  void TearDown() override {
    NewControllerTest::TearDown();
    VisQualityRepository::Open(":memory:");
    RemoveFiles();
  }
  void RemoveFiles() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path + suffix);
  }

  // As the user saves: the save button, the name, OK.
  void Save(const char* iName) const {
    ASSERT_TRUE(ChildOf<KORVidCtlButtonIcon>(Editor(), "SavePreset")->UserClick());
    KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
    ASSERT_TRUE(dialog);
    Find<KORVidCtlLineEditor>(dialog, [](auto*) { return true; })->UserType(iName);
    ASSERT_TRUE(dialog->UserPressButton(2));
    KORDelayedDestruction::Perform();
  }

  TestFullDisk disk;
  std::string _path;
};

TEST_F(StorageFaultSessionTest, EditsReachTheViewerAndAFailedSaveAddsAndSelectsNothing) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  disk.Fill();
  KORCapturingFailureSink sink;
  const std::string before = Applied(0);
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
  const std::string edited = "custom " + Editor()->GetPresetData(Q::StaticMode).ToText().str();
  EXPECT_NE(edited, before);
  EXPECT_EQ(Applied(0), edited);
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Custom");
  // The session's settings that did not reach the file are told once, not at every write.
  EXPECT_EQ(sink.Reports().size(), 1u);
  EXPECT_TRUE(sink.Has("quality repository commit failed, nothing of it is stored: database or disk is full"));

  sink.Clear();
  Save("Mine");
  ASSERT_EQ(sink.Reports().size(), 1u);
  EXPECT_EQ(sink.Reports()[0].condition,
            "nothing was saved: preset \"Mine\" did not reach the quality repository (quality repository commit "
            "failed, nothing of it is stored: database or disk is full)");
  for (const char* combo : {"StaticCombo", "DynamicCombo", "VRCombo"})
    EXPECT_EQ(Combo(combo)->GetItemsText().str(), "Low|High|Default|Custom") << combo;
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Custom");
  EXPECT_EQ(Applied(0), edited);
  EXPECT_FALSE(VisQualityRepository::GetIsVQMPresetActive(Q::VQMPreset1, Q::StaticMode));

  // Once the disk takes writes again, the same save goes through.
  disk.Free();
  sink.Clear();
  Save("Mine");
  EXPECT_TRUE(sink.Reports().empty());
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Mine");
  EXPECT_EQ(Applied(0), "preset VQMPreset1");
}

// A file that cannot be used (here a folder) leaves the session in memory: the edit applies, the
// save would not outlive the session and is refused.
TEST_F(StorageFaultSessionTest, ASaveOnASessionKeptInMemoryIsRefusedOnce) {
  std::filesystem::create_directories(_path + ".folder");
  {
    KORCapturingFailureSink opening;
    ASSERT_FALSE(VisQualityRepository::Open(_path + ".folder"));
  }
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
  EXPECT_EQ(Applied(0), "custom " + Editor()->GetPresetData(Q::StaticMode).ToText().str());
  KORCapturingFailureSink sink;
  Save("Kept");
  ASSERT_EQ(sink.Reports().size(), 1u);
  EXPECT_EQ(sink.Reports()[0].condition,
            "nothing was saved: preset \"Kept\" did not reach the quality repository "
            "(quality repository \"" +
                _path +
                ".folder\" cannot be used (unable to open database file); the settings "
                "of this session reach no file)");
  EXPECT_EQ(Combo("StaticCombo")->GetItemsText().str().find("Kept"), std::string::npos);
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Custom");
  std::filesystem::remove_all(_path + ".folder");
}
