// Run by CTest entries that start the process with a chosen environment (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>

#include "VisQualityManagementUIModule.h"

TEST(ModuleFlags, ADefinedVariableSetsItsFlagWhateverItsValue) {
  // Started with GIDYNAMIC_ACTIVATE="" and GIBATCH_ACTIVATE=0.
  EXPECT_TRUE(VisQualityManagementUIModule::GIDynamicActivated());
  EXPECT_TRUE(VisQualityManagementUIModule::GIBatchActivated());
}

TEST(ModuleFlags, AreReadOnceAtLoad) {
  // Started without either variable.
  setenv("GIDYNAMIC_ACTIVATE", "1", 1);
  setenv("GIBATCH_ACTIVATE", "1", 1);
  EXPECT_FALSE(VisQualityManagementUIModule::GIDynamicActivated());
  EXPECT_FALSE(VisQualityManagementUIModule::GIBatchActivated());
}

TEST(ModuleTexts, AreReadAtLoadFromTheResourcePathOfTheEnvironment) {
  // Started with the resource path of tests/startup-env/fixtures, whose catalogs hold two of
  // the texts; the others have no default.
  const auto& texts = VisQualityManagementUIModule::Texts();
  EXPECT_EQ(texts.saveIconEnable.str(), "Save the edited values as a preset");
  EXPECT_EQ(texts.warningBtnHQAO.str(), "High-quality ambient occlusion is on");
  EXPECT_TRUE(texts.deletePresetLbl.IsEmpty());
}
