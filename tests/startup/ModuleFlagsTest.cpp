// Each case in a process started with the environment it is about.
#include <gtest/gtest.h>

#include <cstdlib>

#include "VisQualityManagementUIModule.h"
#include "support/OwnProcess.h"

// Started with GIDYNAMIC_ACTIVATE="" and GIBATCH_ACTIVATE=0.
TEST(ModuleFlagsInOwnProcess, ADefinedVariableSetsItsFlagWhateverItsValue) {
  VQM_NEEDS_OWN_PROCESS("GIDYNAMIC_ACTIVATE", "GIBATCH_ACTIVATE");
  EXPECT_TRUE(VisQualityManagementUIModule::GIDynamicActivated());
  EXPECT_TRUE(VisQualityManagementUIModule::GIBatchActivated());
}

// Started without either variable.
TEST(ModuleFlagsInOwnProcess, AreReadOnceAtLoad) {
  VQM_NEEDS_OWN_PROCESS();
  setenv("GIDYNAMIC_ACTIVATE", "1", 1);
  setenv("GIBATCH_ACTIVATE", "1", 1);
  EXPECT_FALSE(VisQualityManagementUIModule::GIDynamicActivated());
  EXPECT_FALSE(VisQualityManagementUIModule::GIBatchActivated());
}

// Started with the resource path of fixtures/module-texts, whose catalogs hold two of the texts;
// the others have no default.
TEST(ModuleTextsInOwnProcess, AreReadAtLoadFromTheResourcePathOfTheEnvironment) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  const auto& texts = VisQualityManagementUIModule::Texts();
  EXPECT_EQ(texts.saveIconEnable.str(), "Save the edited values as a preset");
  EXPECT_EQ(texts.warningBtnHQAO.str(), "High-quality ambient occlusion is on");
  EXPECT_TRUE(texts.deletePresetLbl.IsEmpty());
}
