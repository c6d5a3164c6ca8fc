// Cost tables read from a file: what a sound file gives, and each fault refused with its JSON path.
#include <gtest/gtest.h>

#include <string>

#include "visquality/VisQualityCostFile.h"

namespace {

using V = VisQuality;

// The device and the costs go in as raw JSON, so a caller passes whole objects, while the date
// goes in between quotes and is passed as bare text. A fault can thus be placed in one of the
// three with the rest left as it is.
std::string FileWith(const std::string& iDevice, const std::string& iCosts, const std::string& iDate = "2027-01-02") {
  return R"({"format": 1, "device": )" + iDevice + R"(, "scene": "built-in", "date": ")" + iDate + R"(", "costs": )" +
         iCosts + "}";
}

// A sound device for the cases whose fault lies elsewhere, so that the device cannot be what the
// reader refuses.
const std::string kDevice = R"({"renderer": "Desktop GPU", "driver": "Vendor 1.0", "videoMemoryMiB": 8192})";

TEST(VisQualityCostFile, ReadsDeviceSceneDateAndCosts) {
  VisQualityCostFile file;
  std::string error;
  // The sample also holds the permitted edges: a whole number for a time, a videoMiB of 0 and a
  // render mode without presets.
  ASSERT_TRUE(VisQualityCostFile::ReadText(
      FileWith(kDevice, R"({"StaticMode": {"High": {"frameMs": 9.8, "videoMiB": 900}, "Default": )"
                        R"({"frameMs": 4, "videoMiB": 0}}, "VRMode": {}})"),
      file, error))
      << error;
  EXPECT_EQ(file.key.renderer, "Desktop GPU");
  EXPECT_EQ(file.key.driver, "Vendor 1.0");
  EXPECT_EQ(file.key.scene, "built-in");
  EXPECT_EQ(file.measured.date, "2027-01-02");
  EXPECT_EQ(file.videoMemoryMiB, 8192);
  ASSERT_TRUE(file.measured.table.Find(V::StaticMode, V::High));
  EXPECT_DOUBLE_EQ(file.measured.table.Find(V::StaticMode, V::High)->frameMs, 9.8);
  EXPECT_DOUBLE_EQ(file.measured.table.Find(V::StaticMode, V::Default)->videoMiB, 0);

  // The same object is read into again, so the assertions below also show that the second read
  // clears the memory size and the costs left by the first. "videoMemoryMiB" may be absent, and
  // then the field stays empty.
  ASSERT_TRUE(
      VisQualityCostFile::ReadText(FileWith(R"({"renderer": "llvmpipe", "driver": "Mesa"})", "{}"), file, error));
  EXPECT_FALSE(file.videoMemoryMiB);
  EXPECT_TRUE(file.measured.table.IsEmpty());
}

TEST(VisQualityCostFile, RefusesAFaultyFileWithTheFaultsPath) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"not JSON", "{", "malformed JSON"},
      {"another format", R"({"format": 2})", "$.format: must be 1"},
      {"unknown key", FileWith(kDevice, "{}").replace(1, 0, R"("extra": 1, )"), "$.extra: unknown key"},
      {"no driver", FileWith(R"({"renderer": "R"})", "{}"), "$.device: missing key \"driver\""},
      {"empty renderer", FileWith(R"({"renderer": "", "driver": "D"})", "{}"), "$.device.renderer: must not be empty"},
      {"control in a name", FileWith(R"({"renderer": "R\n", "driver": "D"})", "{}"),
       "$.device.renderer: holds a control character"},
      {"memory of zero", FileWith(R"({"renderer": "R", "driver": "D", "videoMemoryMiB": 0})", "{}"),
       "$.device.videoMemoryMiB: must be a positive number of MiB"},
      {"a day of another form", FileWith(kDevice, "{}", "2 January"), "$.date: must be a day as YYYY-MM-DD"},
      {"a ray-tracing mode", FileWith(kDevice, R"({"GIStaticMode": {}})"),
       "$.costs.GIStaticMode: \"GIStaticMode\" is not a rasterizer render mode"},
      {"no render mode", FileWith(kDevice, R"({"Fast": {}})"), "$.costs.Fast: \"Fast\" is not a render mode"},
      {"not a preset", FileWith(kDevice, R"({"StaticMode": {"Best": {"frameMs": 1, "videoMiB": 1}}})"),
       "$.costs.StaticMode.Best: \"Best\" is not a preset"},
      {"a control character in a key is not shown",
       FileWith(kDevice, R"({"StaticMode": {"\u001b[2J": {"frameMs": 1, "videoMiB": 1}}})"),
       "$.costs.StaticMode.?[2J: \"?[2J\" is not a preset"},
      {"Modified is no preset", FileWith(kDevice, R"({"StaticMode": {"Modified": {"frameMs": 1, "videoMiB": 1}}})"),
       "$.costs.StaticMode.Modified: \"Modified\" is not a preset"},
      {"a time as text", FileWith(kDevice, R"({"StaticMode": {"High": {"frameMs": "fast", "videoMiB": 1}}})"),
       "$.costs.StaticMode.High.frameMs: must be a positive number of milliseconds"},
      {"a time of zero", FileWith(kDevice, R"({"StaticMode": {"High": {"frameMs": 0, "videoMiB": 1}}})"),
       "$.costs.StaticMode.High.frameMs: must be a positive number of milliseconds"},
      {"negative memory", FileWith(kDevice, R"({"VRMode": {"Low": {"frameMs": 1, "videoMiB": -1}}})"),
       "$.costs.VRMode.Low.videoMiB: must be a number of MiB"},
      {"no memory", FileWith(kDevice, R"({"VRMode": {"Low": {"frameMs": 1}}})"),
       "$.costs.VRMode.Low: missing key \"videoMiB\""},
      {"a key twice", FileWith(kDevice, R"({"VRMode": {}, "VRMode": {}})"), "appears twice"},
      {"too large", std::string(VisQualityCostFile::MaxFileBytes + 1, ' '), "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisQualityCostFile file;
    // A mark set beforehand: a refused read must leave the caller's object as it was, so the name
    // has to survive the call.
    file.key.renderer = "untouched";
    std::string error;
    EXPECT_FALSE(VisQualityCostFile::ReadText(c.text, file, error));
    // Searched for anywhere in the message, since a case such as "appears twice" gives only a part
    // of it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(file.key.renderer, "untouched");
  }
}

}  // namespace
