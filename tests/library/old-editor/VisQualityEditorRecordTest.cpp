// Conditions and the recording warning under a real interaction record. The recorder and the
// group's record answer are once per process: each case runs in its own process.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OldEditorTestSupport.h"
#include "kor/KORRecord.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "support/OwnProcess.h"
#include "support/TestScratchPath.h"

namespace {
// Runs the old editor frame while the recorder captures or replays, and checks whether one
// parameter's condition acts on another. Each case starts the recorder on the scratch file first,
// then lets ConditionTakesEffect build a frame, switch ground reflection off and compare the
// dependent parameter's enabled state before and after. TearDown stops the recorder before the
// file is removed.
class OldEditorRecord : public OldEditorTest {
 protected:
  void TearDown() override {
    KORRecord::StopMain();
    std::filesystem::remove(_file);
  }
  void WriteRecord(const std::string& iText) { std::ofstream(_file) << iText; }
  std::string ReadRecord() const {
    std::ifstream in(_file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Ground reflection off disables the reflections between objects.
  bool ConditionTakesEffect() {
    auto frame = MakeFrame(VisQuality::StaticMode);
    VisQualityParamUI* inter = ParamOf(frame.get(), "InterObjReflMode");
    const bool before = PropertyText(inter, "IsEnabled") == "true";
    // Index 0 is the "Off" entry, so this selection is the edit that should disable
    // InterObjReflMode.
    NamedChild<KORVidCtlSimpleCombo>(ParamOf(frame.get(), "GroundReflMode"), "EnumCombo")->UserSelect(0);
    EXPECT_TRUE(before);
    auto* area = ParamOf(frame.get(), "AllowAreaLightShadows");
    EXPECT_FALSE(area->GetEnableFlag()) << "recording disables it";
    EXPECT_TRUE(NamedChild<KORVidCtlButton>(area, "WarningBtn")->GetVisibleFlag());
    // The area light expectations hold under capture and under every replayed record, so only this
    // result tells evaluated conditions from ignored ones.
    return PropertyText(inter, "IsEnabled") == "false";
  }

  std::string _file = TestScratchPath("old-editor.vqmrec");
};

TEST_F(OldEditorRecord, CaptureEvaluatesConditionsAndWritesTheLevel) {
  VQM_NEEDS_OWN_PROCESS();
  ASSERT_TRUE(KORRecord::StartCapture(_file));
  EXPECT_TRUE(ConditionTakesEffect());
  // Stopped before the read, so the record is finished when ReadRecord opens it; TearDown then
  // stops the recorder a second time.
  KORRecord::StopMain();
  EXPECT_NE(ReadRecord().find("level 2018QM 1"), std::string::npos) << ReadRecord();
}

TEST_F(OldEditorRecord, ReplayOfAnOldEditorRecordEvaluatesConditions) {
  VQM_NEEDS_OWN_PROCESS();
  WriteRecord("level 2018QM 1\n");
  ASSERT_TRUE(KORRecord::StartReplay(_file));
  EXPECT_TRUE(ConditionTakesEffect());
}

TEST_F(OldEditorRecord, ReplayOfAnEarlierRecordKeepsTheRecordedStates) {
  VQM_NEEDS_OWN_PROCESS();
  for (const char* record : {"level 2018QM 0\n", "level NewQualityManager 2\n"}) {
    WriteRecord(record);
    ASSERT_TRUE(KORRecord::StartReplay(_file));
    EXPECT_FALSE(ConditionTakesEffect()) << record;
    KORRecord::StopMain();
  }
}
}  // namespace
