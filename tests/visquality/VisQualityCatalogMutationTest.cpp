// The loader against damaged catalogues: two thousand small corruptions of the default one,
// each either loaded whole or refused with a reason; never a crash, never half a catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityCatalogLoader.h"

namespace {
std::string DefaultCatalogText() {
  std::ifstream in(std::string(VQM_RESOURCE_DIR_FOR_TESTS) + "/catalog/default-quality.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(VisQualityCatalogMutation, EveryCorruptionLoadsWholeOrIsRefusedWithAReason) {
  const std::string original = DefaultCatalogText();
  ASSERT_FALSE(original.empty());
  std::string error;
  ASSERT_NE(VisQualityCatalogLoader::LoadText(original, error), nullptr) << error;

  std::mt19937 random(20261222);  // fixed: the same corruptions every run
  const char* const replacements[] = {"",     "\"",      "{",         "}",       "[",     "]",
                                      ",",    ":",       "0",         "-1",      "1e999", "null",
                                      "true", "\"Low\"", "\"Group\"", "\\u0000", "\xff",  "9999999999"};
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      const size_t at = random() % text.size();
      const size_t length = random() % 8;
      text.replace(at, std::min(length, text.size() - at), replacements[random() % std::size(replacements)]);
    }
    error.clear();
    auto catalog = VisQualityCatalogLoader::LoadText(text, error);
    if (!catalog) {
      ++refused;
      EXPECT_FALSE(error.empty()) << "refused without a reason, round " << round;
    } else {
      EXPECT_TRUE(error.empty()) << "loaded with an error, round " << round << ": " << error;
    }
  }
  EXPECT_GT(refused, 0);
}
