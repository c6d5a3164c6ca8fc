/*
 * Reads the frame times and video memory measured on one device, per render mode and preset, from
 * JSON. ReadFile fetches the text and passes it to ReadText, which checks size and JSON and lets
 * ReadRoot build the result. The small helpers each turn one value into a checked one or leave
 * through Fail, whose Fault ReadText turns into an error text. The caller's object is written only
 * when everything has passed.
 */
#include "visquality/VisQualityCostFile.h"

#include <algorithm>
#include <cmath>

#include "VisQualityJsonFields.h"
#include "kor/KORInputFile.h"
#include "kor/KORJsonCheck.h"
#include "visquality/VisQualityRecommender.h"

namespace {

using namespace VisQualityJsonFields;

// Past these a figure is a mistake, not a measurement.
constexpr double kMaxFrameMs = 1e6;
constexpr double kMaxMiB = 1e9;

// A name kept in the repository and printed on one line: bounded, without controls.
std::string Name(const Json& value, const std::string& path) {
  std::string text = Text(value, path);
  if (text.empty()) Fail(path, "must not be empty");
  if (text.size() > VisQualityCostFile::MaxTextBytes)
    Fail(path, "longer than " + std::to_string(VisQualityCostFile::MaxTextBytes) + " bytes");
  // Taken as unsigned char, bytes from 0x80 up, as in UTF-8 text, pass. As signed values they
  // would be negative and count as below 0x20.
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    Fail(path, "holds a control character");
  return text;
}

// A key as it shows in a path: a control character never reaches the terminal the error goes to.
std::string Shown(std::string key) {
  // Works byte for byte, so the length stays the same: a tab becomes one question mark.
  std::replace_if(
      key.begin(), key.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
  return key;
}

double Figure(const Json& value, const std::string& path, bool zeroAllowed, double max, const char* what) {
  // Anything that is not a number becomes -1 and fails the same test as a negative figure, so one
  // message serves for all cases. The maximum itself still passes.
  const double figure = value.is_number() ? value.get<double>() : -1;
  if (!std::isfinite(figure) || figure < 0 || (!zeroAllowed && figure == 0) || figure > max)
    Fail(path, std::string("must be a ") + (zeroAllowed ? "" : "positive ") + "number of " + what + " up to " +
                   std::to_string(static_cast<long long>(max)));
  return figure;
}

std::string Date(const Json& value, const std::string& path) {
  std::string text = Text(value, path);
  // The length is tested first, so positions 4 and 7 are read only in a text of ten characters.
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  if (!shaped) Fail(path, "must be a day as YYYY-MM-DD");
  return text;
}

VisQuality::RenderMode RasterizerMode(const std::string& name, const std::string& path) {
  const VisQuality::RenderMode mode = ModeOf(name, path);
  // A name can be a known mode and still be refused, as only those in kModes get through. The
  // message spells them out, so it has to change together with kModes.
  if (std::find(std::begin(VisQualityRecommender::kModes), std::end(VisQualityRecommender::kModes), mode) ==
      std::end(VisQualityRecommender::kModes))
    Fail(path, Quoted(name) + " is not a rasterizer render mode (StaticMode, DynamicMode, VRMode)");
  return mode;
}

VisQuality::PresetID Preset(const std::string& name, const std::string& path) {
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(name));
  // Modified is a known id, but a cost file may not give a cost for it.
  if (id == VisQuality::Invalid || id == VisQuality::Modified) Fail(path, Quoted(name) + " is not a preset");
  return id;
}

VisQualityCostFile ReadRoot(const Json& root) {
  CheckKeys(root, "$", {"format", "device", "scene", "date", "costs"});
  const Json& format = Required(root, "$", "format");
  if (format != VisQualityCostFile::Format) Fail("$.format", "must be " + std::to_string(VisQualityCostFile::Format));
  VisQualityCostFile file;
  const Json& device = Required(root, "$", "device");
  CheckKeys(device, "$.device", {"renderer", "driver", "videoMemoryMiB"});
  file.key.renderer = Name(Required(device, "$.device", "renderer"), "$.device.renderer");
  file.key.driver = Name(Required(device, "$.device", "driver"), "$.device.driver");
  // A null is treated like a missing key and leaves videoMemoryMiB at its default; a given figure
  // must be above zero.
  if (const Json* memory = Member(device, "videoMemoryMiB"); memory && !memory->is_null())
    file.videoMemoryMiB = Figure(*memory, "$.device.videoMemoryMiB", false, kMaxMiB, "MiB");
  file.key.scene = Name(Required(root, "$", "scene"), "$.scene");
  file.measured.date = Date(Required(root, "$", "date"), "$.date");
  const Json& costs = Required(root, "$", "costs");
  if (!costs.is_object()) Fail("$.costs", "must be an object from render mode to its presets' costs");
  // An empty object, here or for a single mode, is accepted and adds no cost.
  for (const auto& [modeName, presets] : costs.items()) {
    const std::string modePath = "$.costs." + Shown(modeName);
    const VisQuality::RenderMode mode = RasterizerMode(Shown(modeName), modePath);
    if (!presets.is_object()) Fail(modePath, "must be an object from preset to cost");
    for (const auto& [presetName, cost] : presets.items()) {
      const std::string path = modePath + "." + Shown(presetName);
      const VisQuality::PresetID id = Preset(Shown(presetName), path);
      CheckKeys(cost, path, {"frameMs", "videoMiB"});
      // Braces evaluate from left to right, so a bad frameMs is reported before a bad videoMiB.
      // Zero is allowed for memory but not for time.
      file.measured.table.Set(
          mode, id,
          {Figure(Required(cost, path, "frameMs"), path + ".frameMs", false, kMaxFrameMs, "milliseconds"),
           Figure(Required(cost, path, "videoMiB"), path + ".videoMiB", true, kMaxMiB, "MiB")});
    }
  }
  return file;
}

}  // namespace

bool VisQualityCostFile::ReadText(const std::string& iText, VisQualityCostFile& oFile, std::string& oError) {
  if (iText.size() > MaxFileBytes) {
    oError = "larger than " + std::to_string(MaxFileBytes) + " bytes";
    return false;
  }
  const KORJsonCheck check(iText);
  if (!check.Passed()) {
    oError = check.GetFault();
    return false;
  }
  try {
    // ReadRoot fills an object of its own, so a Fault on the way leaves oFile as it was.
    oFile = ReadRoot(Json::parse(iText));
    return true;
  } catch (const Fault& fault) {
    oError = fault.message;
  } catch (const Json::exception& error) {
    oError = "unexpected JSON content: " + std::string(error.what());
  }
  return false;
}

bool VisQualityCostFile::ReadFile(const std::string& iPath, VisQualityCostFile& oFile, std::string& oError) {
  std::string text;
  if (!KORInputFile::Read(iPath, {MaxFileBytes}, text, oError)) return false;
  if (ReadText(text, oFile, oError)) return true;
  // Only errors about the content get the path in front; one from Read is passed on unchanged.
  oError = iPath + ": " + oError;
  return false;
}
