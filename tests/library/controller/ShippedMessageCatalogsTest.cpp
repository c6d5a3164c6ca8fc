// The shipped message catalogs: every language beside English has every English text of every
// catalog, as a text of its own, with the same placeholders and the same trailing blank (a text
// a name is appended to), so that no panel of that language falls back to an English word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "kor/KORResourcePath.h"

namespace {
nlohmann::json ReadJson(const std::filesystem::path& iPath) {
  std::ifstream in(iPath);
  return nlohmann::json::parse(in, nullptr, false);
}

// Qt-style and printf-style markers and template references, in their order.
std::vector<std::string> Placeholders(const std::string& iText) {
  static const std::regex marker(R"(%[0-9]+|%[sdfu]|\{[^}]*\})");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(iText.begin(), iText.end(), marker); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

std::filesystem::path MessagesFolder() {
  const std::filesystem::path catalog = KORResourcePath::Find("catalog/default-quality.json");
  return catalog.empty() ? std::filesystem::path() : catalog.parent_path().parent_path() / "msg";
}
}  // namespace

TEST(ShippedMessageCatalogs, EveryLanguageHasEveryEnglishTextWithItsPlaceholders) {
  const std::filesystem::path messages = MessagesFolder();
  ASSERT_FALSE(messages.empty());
  int languages = 0;
  for (const auto& folder : std::filesystem::directory_iterator(messages)) {
    if (folder.path().filename() == "en") continue;
    ++languages;
    for (const auto& english : std::filesystem::directory_iterator(messages / "en")) {
      const std::string catalog = english.path().filename().string();
      SCOPED_TRACE(folder.path().filename().string() + "/" + catalog);
      const nlohmann::json source = ReadJson(english.path());
      const nlohmann::json texts = ReadJson(folder.path() / catalog);
      ASSERT_TRUE(texts.is_object()) << "missing or malformed";
      for (const auto& [key, value] : source.items()) {
        ASSERT_TRUE(texts.contains(key) && texts[key].is_string()) << "no text for " << key;
        const std::string text = texts[key].get<std::string>();
        const std::string original = value.get<std::string>();
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
        EXPECT_EQ(text.back() == ' ', original.back() == ' ') << key;
      }
      for (const auto& [key, value] : texts.items())
        EXPECT_TRUE(source.contains(key)) << key << " is not an English key";
    }
  }
  EXPECT_GE(languages, 1);
}
