// Catalogues that are hostile or damaged: each is refused whole, with the JSON path of its
// first fault, and never takes the process down.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/TestScratchPath.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityCatalogLoader.h"

namespace {

// A sound catalogue around one Float parameter, its range and its preset value.
std::string WithFloat(const std::string& iRange, const std::string& iValue, const std::string& iRoot = "") {
  // iRoot lands between "format" and "parameters", so a non-empty one must be a whole member
  // ending in a comma. The range and the value are quoted here, which lets a text such as nan or
  // inf reach the loader's own number check instead of failing as JSON.
  return R"({"format": 1, )" + iRoot + R"("parameters": [{"name": "Radius", "type": "Float", "modes": ["StaticMode"],
    "range": ")" +
         iRange + R"("}], "presets": [{"id": "Default", "values": {"StaticMode": {"Radius": ")" + iValue + R"("}}}]})";
}

// Folds both results into one string, so a test can compare a success and a refusal in the same
// way.
std::string Refusal(const std::string& iText) {
  std::string error;
  const auto catalog = VisQualityCatalogLoader::LoadText(iText, error);
  return catalog ? "loaded" : error;
}

}  // namespace

// Shows that the helper's text loads as it stands; otherwise a refusal below could come from the
// template and not from the fault put into it.
TEST(VisQualityHostileCatalog, TheSoundBaseLoads) { EXPECT_EQ(Refusal(WithFloat("0.0;10.0", "2.5")), "loaded"); }

TEST(VisQualityHostileCatalog, EachFaultIsRefusedWithItsPath) {
  struct Case {
    const char* what;
    std::string text;
    std::string error;
  };
  // A reader that called itself once for each bracket would go 50000 calls deep here, so the limit
  // on levels has to stop it long before the end.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // Several numbers sit just past a limit. 4294967303 is 2^32 + 7 and would become 7 if cut to 32
  // bits. The width of -1e308;1e308 is 2e308, more than a double holds. 214748365.0 is 2147483650
  // in tenths, above the int maximum of 2147483647, although that range is only 1.0 wide.
  const Case cases[] = {
      {"deep nesting", R"({"format": 1, "parameters": )" + deep + "}",
       "$.parameters[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
       "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper "
       "than 64 levels"},
      {"duplicate root key", R"({"format": 1, "format": 1, "parameters": [], "presets": []})",
       R"($: key "format" appears twice)"},
      {"duplicate nested key",
       R"({"format": 1, "parameters": [{"name": "A", "type": "Bool", "modes": ["StaticMode"]}],
          "presets": [{"id": "Default", "values": {"StaticMode": {"A": "true", "A": "false"}}}]})",
       R"($.presets[0].values.StaticMode: key "A" appears twice)"},
      {"number past a double", WithFloat("0.0;10.0", "2.5", R"("qualityManagerVersion": 1e400, )"),
       "malformed JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"version past the int range", WithFloat("0.0;10.0", "2.5", R"("qualityManagerVersion": 4294967303, )"),
       "$.qualityManagerVersion: must be an integer from 0 to 2147483647"},
      {"negative version", WithFloat("0.0;10.0", "2.5", R"("qualityManagerVersion": -1, )"),
       "$.qualityManagerVersion: must be an integer from 0 to 2147483647"},
      {"no video memory for the denoiser", WithFloat("0.0;10.0", "2.5", R"("denoiserVideoMemoryMiB": 0, )"),
       "$.denoiserVideoMemoryMiB: must be an integer from 1 to 2147483647"},
      {"fractional video memory", WithFloat("0.0;10.0", "2.5", R"("denoiserVideoMemoryMiB": 1.5, )"),
       "$.denoiserVideoMemoryMiB: must be an integer from 1 to 2147483647"},
      {"nan value", WithFloat("0.0;10.0", "nan"),
       R"($.presets[0].values.StaticMode.Radius: "nan" is not a number in "%.1f" form)"},
      {"infinite value", WithFloat("0.0;10.0", "inf"),
       R"($.presets[0].values.StaticMode.Radius: "inf" is not a number in "%.1f" form)"},
      {"infinite range", WithFloat("-inf;inf", "0.0"), R"($.parameters[0].range: "-inf;inf" is not a range)"},
      {"half infinite range", WithFloat("0.0;inf", "0.0"), R"($.parameters[0].range: "0.0;inf" is not a range)"},
      {"nan range", WithFloat("nan;1.0", "0.0"), R"($.parameters[0].range: "nan;1.0" is not a range)"},
      {"range wider than a control", WithFloat("-1e308;1e308", "0.0"),
       R"($.parameters[0].range: "-1e308;1e308" is wider than a control can show)"},
      {"range bound past a control", WithFloat("214748364.0;214748365.0", "214748364.0"),
       R"($.parameters[0].range: "214748364.0;214748365.0" is wider than a control can show)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = Refusal(c.text);
    // rfind from position 0 succeeds only when the message starts with the expected text, so the
    // path has to come first; any detail after it is left open.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(VisQualityHostileCatalog, ARangeAsWideAsAControlShowsLoads) {
  // 214748364.7 is the int range counted in tenths.
  EXPECT_EQ(Refusal(WithFloat("-107374182.0;107374182.0", "0.0")), "loaded");
  // The first range is 214748364.0 wide, which is 2147483640 tenths and just fits an int. This one
  // reaches the same number through its upper bound, so width and bound are both tried at the
  // limit.
  EXPECT_EQ(Refusal(WithFloat("0.0;214748364.0", "0.0")), "loaded");
}

TEST(VisQualityHostileCatalog, AFileLargerThanTheCapIsRefusedUnread) {
  const std::string path = TestScratchPath("large-catalogue.json");
  {
    // The inner scope closes the stream, which puts all bytes on disk before LoadFile looks at the
    // size.
    std::ofstream file(path, std::ios::binary);
    // Trailing blanks are valid JSON, so the content stays sound and the size alone can be the
    // reason for the refusal.
    file << WithFloat("0.0;10.0", "2.5") << std::string(VisQualityCatalogLoader::kMaxFileSize, ' ');
  }
  std::string error;
  // The checks are EXPECT and not ASSERT, so a failure still reaches the removal of this large
  // file.
  EXPECT_FALSE(VisQualityCatalogLoader::LoadFile(path, error));
  EXPECT_EQ(error, path + ": larger than 4194304 bytes");
  std::remove(path.c_str());
}
