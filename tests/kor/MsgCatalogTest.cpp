#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "kor/KORCapturingFailureSink.h"
#include "kor/KORGetEnv.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORResourcePath.h"
#include "support/OwnProcess.h"

TEST(MsgCatalog, TextOrDefault) {
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Greeting", "dflt"), "Hello");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Nope", "dflt"), "dflt");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplNoSuchCatalog", "Greeting", "dflt"), "dflt");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplNoSuchCatalog", "Greeting"), "");
}

TEST(MsgCatalog, MalformedFileIsReportedOnceWithItsLineAndCountsAsEmpty) {
  KORCapturingFailureSink sink;
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplBroken", "Good", "dflt"), "dflt");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplBroken", "Bad", "dflt"), "dflt");
  ASSERT_EQ(sink.Reports().size(), 1u);
  EXPECT_EQ(sink.Reports()[0].condition, "msg/en/TplBroken.json:3: malformed message catalog");
}

// Started with VQM_LOCALE=fr.
TEST(ResourcesInOwnProcess, FrenchLocaleFallsBackToEnglishThenToTheDefault) {
  VQM_NEEDS_OWN_PROCESS("VQM_LOCALE");
  EXPECT_EQ(KORResourcePath::GetLocale(), "fr");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Greeting", "dflt"), "Bonjour");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Farewell", "dflt"), "Goodbye");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Nope", "dflt"), "dflt");
}

// Started with both variables empty.
TEST(ResourcesInOwnProcess, PathAndLocaleDefaults) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH", "VQM_LOCALE");
  EXPECT_EQ(KORResourcePath::GetLocale(), "en");
  const auto& directories = KORResourcePath::GetDirectories();
  ASSERT_EQ(directories.size(), 2u);
  EXPECT_EQ(std::filesystem::path(directories[0]).filename(), "resources");
  EXPECT_EQ(KORResourcePath::Find("msg/en/TplCatalog.json"), "");  // test fixtures are not on it
}

// Started with a missing folder, an empty entry, then the folders a and b of
// fixtures/resource-order.
TEST(ResourcesInOwnProcess, PathIsSearchedInOrderAndReadAtFirstUse) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  // The test sets the variable again after the library loaded: the first use reads it.
  setenv("VQM_RESOURCE_PATH", (std::string(KORGetEnv("VQM_RESOURCE_PATH")) + ":/elsewhere").c_str(), 1);
  EXPECT_EQ(KORResourcePath::GetDirectories().size(), 4u);
  // The first file found is the catalog: no merging with later directories.
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOrder", "Which", ""), "a");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOrder", "OnlyB", "none"), "none");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOnlyB", "Which", ""), "b");
}
