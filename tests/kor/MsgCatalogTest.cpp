#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORResourcePath.h"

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

TEST(ResourcesInChild, LocaleFallsBackToEnglishThenToTheDefault) {
  EXPECT_TRUE(RunTestInChildProcess("ResourcesInChild.DISABLED_FrenchLocale", {{"VQM_LOCALE", "fr"}}));
}

TEST(ResourcesInChild, DISABLED_FrenchLocale) {
  EXPECT_EQ(KORResourcePath::GetLocale(), "fr");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Greeting", "dflt"), "Bonjour");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Farewell", "dflt"), "Goodbye");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCatalog", "Nope", "dflt"), "dflt");
}

TEST(ResourcesInChild, PathAndLocaleDefaults) {
  EXPECT_TRUE(RunTestInChildProcess("ResourcesInChild.DISABLED_Defaults",
                                    {{"VQM_RESOURCE_PATH", ""}, {"VQM_LOCALE", nullptr}}));
}

TEST(ResourcesInChild, DISABLED_Defaults) {
  EXPECT_EQ(KORResourcePath::GetLocale(), "en");
  const auto& directories = KORResourcePath::GetDirectories();
  ASSERT_EQ(directories.size(), 2u);
  EXPECT_EQ(std::filesystem::path(directories[0]).filename(), "resources");
  EXPECT_EQ(KORResourcePath::Find("msg/en/TplCatalog.json"), "");  // test fixtures are not on it
}

TEST(ResourcesInChild, PathIsSearchedInOrderAndReadAtFirstUse) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("kor_path_" + std::to_string(getpid()));
  for (const char* dir : {"a/msg/en", "b/msg/en"}) std::filesystem::create_directories(root / dir);
  std::ofstream(root / "a/msg/en/TplOrder.json") << R"({"Which": "a"})";
  std::ofstream(root / "b/msg/en/TplOrder.json") << R"({"Which": "b", "OnlyB": "b"})";
  std::ofstream(root / "b/msg/en/TplOnlyB.json") << R"({"Which": "b"})";
  const std::string path = (root / "missing").string() + "::" + (root / "a").string() + ":" + (root / "b").string();
  EXPECT_TRUE(RunTestInChildProcess("ResourcesInChild.DISABLED_Order", {{"VQM_RESOURCE_PATH", path.c_str()}}));
  std::filesystem::remove_all(root);
}

TEST(ResourcesInChild, DISABLED_Order) {
  // The test sets the variable again after the library loaded: the first use reads it.
  const std::string path = std::getenv("VQM_RESOURCE_PATH");
  setenv("VQM_RESOURCE_PATH", (path + ":/elsewhere").c_str(), 1);
  EXPECT_EQ(KORResourcePath::GetDirectories().size(), 4u);
  // The first file found is the catalog: no merging with later directories.
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOrder", "Which", ""), "a");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOrder", "OnlyB", "none"), "none");
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplOnlyB", "Which", ""), "b");
}
