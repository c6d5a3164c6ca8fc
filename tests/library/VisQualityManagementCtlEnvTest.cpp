// What the environment changes in the old quality manager. The flags are read once per process,
// so each case runs only in a process started with its variable (tests/library/CMakeLists-o2.cmake).
#include "OldControllerTestSupport.h"

// The DISABLED_ prefix makes googletest skip these cases unless the process is started with
// --gtest_also_run_disabled_tests, so an ordinary run without the variable does not fail on them.
// The viewer is opened ray-traced because the GI controls show on no other. One edition then
// serves one mode: both radio buttons are hidden, and OK must store a custom preset for
// GIBatchMode and leave the other two GI modes without one.
TEST_F(OldControllerTest, DISABLED_WithGIBatchTheGIEditionWorksOnTheBatchMode) {
  Open(true);
  ctl->SetEditGICustom(true);
  auto* editor = KORCast<VisQualityEditorFrame>(Child("GIPresetEditor"));
  EXPECT_EQ(editor->GetRenderMode(), VisQuality::GIBatchMode);
  EXPECT_TRUE(Shown("GIBatchModeLbl"));
  EXPECT_FALSE(Shown("StaticRBtn"));
  EXPECT_FALSE(Shown("GIDynamicRBtn"));
  ASSERT_TRUE(Click("GICustomPresetOKBtn"));
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIBatchMode));
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIDynamicMode));
}

TEST_F(OldControllerTest, DISABLED_WithGIBatchTheDenoiserGoesToTheBatchMode) {
  Open(true);
  // No edition is running here: the global check box alone must write the Custom preset of the
  // batch mode.
  ASSERT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->UserCheck(true));
  KORUnicodeString value;
  VisQualityRepository::GetPresetData(VisQuality::Custom, VisQuality::GIBatchMode).GetValue("Denoiser", value);
  EXPECT_EQ(value.str(), "true");
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
}

TEST_F(OldControllerTest, DISABLED_WithGIDynamicTheGIEditionOffersTheMovingView) {
  Open(true);
  // Checked before and after the edition starts, so that the edition is proved to be what shows
  // the button.
  EXPECT_FALSE(Shown("GIDynamicRBtn"));
  ctl->SetEditGICustom(true);
  EXPECT_TRUE(Shown("GIDynamicRBtn"));
  EXPECT_TRUE(Shown("GICostomPresetLinkBtn"));
  EXPECT_FALSE(Shown("GIBatchModeLbl"));
  ASSERT_TRUE(Click("GICostomPresetLinkBtn"));
  // The link is recorded under the static mode, not under the dynamic mode that follows it.
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(VisQuality::GIStaticMode));
}

TEST_F(OldControllerTest, DISABLED_WithTheGICustomButtonTheUserStartsTheGIEdition) {
  Open(true);
  ASSERT_TRUE(Shown("EditGICustomBtn"));
  ASSERT_TRUE(Click("EditGICustomBtn"));
  EXPECT_TRUE(ctl->GetEditGICustom());
  EXPECT_TRUE(Shown("GIPresetEditor"));
  EXPECT_FALSE(Click("EditGICustomBtn"));  // disabled while the edition runs
}
