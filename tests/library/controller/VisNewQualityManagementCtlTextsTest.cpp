// The shipped texts: in every locale the ray-tracing list's "Custom" entry is the name the
// default catalogue gives Custom in GIStaticMode, so choosing it selects Custom; and every
// locale has the texts English has.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ControllerTestSupport.h"
#include "kor/KORResourcePath.h"

namespace {
nlohmann::json ReadJson(const std::filesystem::path& iPath) {
  std::ifstream in(iPath);
  return nlohmann::json::parse(in);
}

std::set<std::string> Keys(const nlohmann::json& iCatalog) {
  std::set<std::string> keys;
  for (const auto& item : iCatalog.items()) keys.insert(item.key());
  return keys;
}
}  // namespace

TEST(NewControllerShippedTexts, TheRayTracingCustomEntryIsCustomInEveryLocale) {
  const std::filesystem::path catalog = KORResourcePath::Find("catalog/default-quality.json");
  ASSERT_FALSE(catalog.empty());
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(catalog.string()));
  const std::filesystem::path messages = catalog.parent_path().parent_path() / "msg";
  const std::set<std::string> english = Keys(ReadJson(messages / "en" / "VisNewQualityManagementCtl.json"));
  int locales = 0;
  for (const auto& locale : std::filesystem::directory_iterator(messages)) {
    SCOPED_TRACE(locale.path().filename().string());
    const nlohmann::json texts = ReadJson(locale.path() / "VisNewQualityManagementCtl.json");
    ++locales;
    EXPECT_EQ(Keys(texts), english);
    ASSERT_TRUE(texts.contains("Custom"));
    const std::string custom = texts["Custom"].get<std::string>();
    EXPECT_EQ(VisQualityTools::GetPresetID(custom, VisQuality::GIStaticMode), VisQuality::Custom);
    EXPECT_EQ(VisQualityTools::GetPresetDisplayName(VisQuality::Custom, VisQuality::GIStaticMode).str(), custom);
  }
  EXPECT_GE(locales, 1);
}
