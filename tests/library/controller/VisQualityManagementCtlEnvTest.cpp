// What the environment changes in the old quality manager. The flags are read once per process,
// so each case runs in a process started with its variable.
#include "OldControllerTestSupport.h"
#include "support/OwnProcess.h"

// Runs the old quality manager under one environment variable per test and checks which GI mode
// receives the edits and which controls appear. The fixture adds nothing to its base but a suite
// name of its own. Each test names its variable to VQM_NEEDS_OWN_PROCESS before Open() creates the
// controller.
class OldControllerInOwnProcess : public OldControllerTest {};

TEST_F(OldControllerInOwnProcess, WithGIBatchTheGIEditionWorksOnTheBatchMode) {
  VQM_NEEDS_OWN_PROCESS("GIBATCH_ACTIVATE");
  Open(true);
  ctl->SetEditGICustom(true);
  auto* editor = KORCast<VisQualityEditorFrame>(Child("GIPresetEditor"));
  EXPECT_EQ(editor->GetRenderMode(), VisQuality::GIBatchMode);
  EXPECT_TRUE(Shown("GIBatchModeLbl"));
  EXPECT_FALSE(Shown("StaticRBtn"));
  EXPECT_FALSE(Shown("GIDynamicRBtn"));
  ASSERT_TRUE(Click("GICustomPresetOKBtn"));
  // OK stores a Custom preset for the batch mode alone; the two checks below would catch an edit
  // that spilled into the other GI modes.
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIBatchMode));
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIDynamicMode));
}

TEST_F(OldControllerInOwnProcess, WithGIBatchTheDenoiserGoesToTheBatchMode) {
  VQM_NEEDS_OWN_PROCESS("GIBATCH_ACTIVATE");
  Open(true);
  ASSERT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->UserCheck(true));
  KORUnicodeString value;
  VisQualityRepository::GetPresetData(VisQuality::Custom, VisQuality::GIBatchMode).GetValue("Denoiser", value);
  // Preset values are held as text, and the toggle stores this one without any edition or OK
  // click.
  EXPECT_EQ(value.str(), "true");
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
}

TEST_F(OldControllerInOwnProcess, WithGIDynamicTheGIEditionOffersTheMovingView) {
  VQM_NEEDS_OWN_PROCESS("GIDYNAMIC_ACTIVATE");
  Open(true);
  // Checked before the edition too, since the variable alone must not show the button.
  EXPECT_FALSE(Shown("GIDynamicRBtn"));
  ctl->SetEditGICustom(true);
  EXPECT_TRUE(Shown("GIDynamicRBtn"));
  EXPECT_TRUE(Shown("GICostomPresetLinkBtn"));
  EXPECT_FALSE(Shown("GIBatchModeLbl"));
  ASSERT_TRUE(Click("GICostomPresetLinkBtn"));
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(VisQuality::GIStaticMode));
}

TEST_F(OldControllerInOwnProcess, WithTheGICustomButtonTheUserStartsTheGIEdition) {
  VQM_NEEDS_OWN_PROCESS("ENABLE_GI_CUST_BTN");
  Open(true);
  ASSERT_TRUE(Shown("EditGICustomBtn"));
  ASSERT_TRUE(Click("EditGICustomBtn"));
  // The click must do what SetEditGICustom(true) does in the tests above.
  EXPECT_TRUE(ctl->GetEditGICustom());
  EXPECT_TRUE(Shown("GIPresetEditor"));
  EXPECT_FALSE(Click("EditGICustomBtn"));  // disabled while the edition runs
}
