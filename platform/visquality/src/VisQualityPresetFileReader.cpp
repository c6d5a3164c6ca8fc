#include "visquality/VisQualityPresetFileReader.h"

#include <cstdint>
#include <limits>

#include "VisQualityJsonFields.h"
#include "kor/KORInputFile.h"
#include "kor/KORJsonCheck.h"
#include "visquality/VisQualityPresetFile.h"

namespace {

using namespace VisQualityJsonFields;

// The one place the file's JSON is parsed: checked first for depth, repeated keys and numbers,
// so a document is only made of a text that is safe to hold.
Json ParseJson(const std::string& iText) {
  const KORJsonCheck check(iText);
  if (!check.Passed()) throw Fault{check.GetFault()};
  return Json::parse(iText);
}

// Names and values: bounded, and free of control characters, which no editor types and a
// journal line or combo entry would carry along.
std::string BoundedText(const Json& value, const std::string& path) {
  const std::string text = VisQualityJsonFields::Text(value, path);
  if (text.size() > VisQualityPresetFileReader::MaxTextBytes)
    Fail(path, "longer than " + std::to_string(VisQualityPresetFileReader::MaxTextBytes) + " bytes");
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) Fail(path, "holds a control character");
  }
  return text;
}

int Integer(const Json& value, const std::string& path) {
  if (!value.is_number_integer()) Fail(path, "must be an integer");
  constexpr std::int64_t min = std::numeric_limits<int>::min();
  constexpr std::int64_t max = std::numeric_limits<int>::max();
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                               : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
  if (!fits) Fail(path, "is outside the integer range");
  return static_cast<int>(value.get<std::int64_t>());
}

const Json& Array(const Json& value, const std::string& path, std::size_t cap) {
  if (!value.is_array()) Fail(path, "must be an array");
  if (value.size() > cap) Fail(path, "holds more than " + std::to_string(cap) + " entries");
  return value;
}

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

VisQualityData Values(const Json& values, const std::string& path) {
  if (!values.is_object()) Fail(path, "must be an object from parameter to value");
  if (values.size() > VisQualityPresetFileReader::MaxEntries)
    Fail(path, "holds more than " + std::to_string(VisQualityPresetFileReader::MaxEntries) + " values");
  VisQualityData data;
  for (const auto& item : values.items()) {
    const std::string valuePath = path + "." + item.key();
    const std::string name = BoundedText(Json(item.key()), valuePath);
    if (name.empty()) Fail(valuePath, "a parameter name must not be empty");
    data.SetValue(name, BoundedText(item.value(), valuePath));
  }
  return data;
}

// The slot a preset was exported from: one of its kind's.
VisQuality::PresetID Slot(const Json& value, VisQualityPresetFile::Kind kind, const std::string& path) {
  const std::string text = BoundedText(value, path);
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(text));
  if (!VisQualityPresetFile::IsSlotOf(kind, id))
    Fail(path, Quoted(text) + " is not a slot of a " + VisQualityPresetFile::KindName(kind) + " preset (" +
                   VisQuality::Convert(VisQualityPresetFile::FirstSlot(kind)).str() + " to " +
                   VisQuality::Convert(VisQualityPresetFile::LastSlot(kind)).str() + ")");
  return id;
}

VisQualityPresetFile::Preset ReadPreset(const Json& entry, const std::string& path, int version) {
  if (version == VisQualityPresetFile::OldestVersion)
    CheckKeys(entry, path, {"kind", "name", "values"});
  else
    CheckKeys(entry, path, {"kind", "name", "slot", "values"});
  VisQualityPresetFile::Preset preset;
  const std::string kind = BoundedText(Required(entry, path, "kind"), path + ".kind");
  if (!VisQualityPresetFile::KindOf(kind, preset.kind))
    Fail(path + ".kind", Quoted(kind) + " is not a kind of preset (user, saved, saved-gi)");
  preset.name = BoundedText(Required(entry, path, "name"), path + ".name");
  if (const Json* slot = Member(entry, "slot")) preset.slot = Slot(*slot, preset.kind, path + ".slot");
  const Json& values = Required(entry, path, "values");
  const std::string mode = VisQuality::Convert(VisQualityPresetFile::ModeOf(preset.kind)).str();
  if (!values.is_object() || values.size() != 1 || !Member(values, mode.c_str()))
    Fail(path + ".values", "a " + kind + " preset holds its values under " + mode + " alone");
  preset.values = Values(values.at(mode), path + ".values." + mode);
  return preset;
}

VisQualityPresetFile::Overrides ReadOverrides(const Json& entry) {
  const std::string path = "$.overrides";
  CheckKeys(entry, path, {"names", "values"});
  VisQualityPresetFile::Overrides overrides;
  const Json& names = Array(Required(entry, path, "names"), path + ".names", VisQualityPresetFileReader::MaxEntries);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = BoundedText(names[i], Index(path + ".names", i));
    if (overrides.names.Locate(name) != 0) Fail(Index(path + ".names", i), Quoted(name) + " is listed twice");
    overrides.names.Append(name);
  }
  const Json& values = Required(entry, path, "values");
  if (!values.is_object()) Fail(path + ".values", "must be an object from render mode to values");
  for (const auto& item : values.items()) {
    const std::string valuesPath = path + ".values." + item.key();
    overrides.values[ModeOf(item.key(), valuesPath)] = Values(item.value(), valuesPath);
  }
  return overrides;
}

VisQualityPresetFile ReadRoot(const Json& root) {
  CheckKeys(root, "$", {"format", "version", "qualityManagerVersion", "parameters", "presets", "overrides"});
  const Json& format = Required(root, "$", "format");
  if (format != VisQualityPresetFile::Format)
    Fail("$.format", std::string("must be \"") + VisQualityPresetFile::Format + "\": this is not a preset file");
  const int version = Integer(Required(root, "$", "version"), "$.version");
  if (version < VisQualityPresetFile::OldestVersion || version > VisQualityPresetFile::Version)
    Fail("$.version", "version " + std::to_string(version) + " is not read here; this host reads versions " +
                          std::to_string(VisQualityPresetFile::OldestVersion) + " to " +
                          std::to_string(VisQualityPresetFile::Version));
  VisQualityPresetFile file;
  if (const Json* v = Member(root, "qualityManagerVersion"))
    file.qualityManagerVersion = Integer(*v, "$.qualityManagerVersion");
  if (const Json* parameters = Member(root, "parameters")) {
    Array(*parameters, "$.parameters", VisQualityPresetFileReader::MaxEntries);
    for (std::size_t i = 0; i < parameters->size(); ++i)
      file.parameters.emplace_back(BoundedText((*parameters)[i], Index("$.parameters", i)));
  }
  const Json& presets = Array(Required(root, "$", "presets"), "$.presets", VisQualityPresetFileReader::MaxPresets);
  for (std::size_t i = 0; i < presets.size(); ++i)
    file.presets.push_back(ReadPreset(presets[i], Index("$.presets", i), version));
  if (const Json* overrides = Member(root, "overrides")) file.overrides = ReadOverrides(*overrides);
  return file;
}

}  // namespace

bool VisQualityPresetFileReader::ReadText(const std::string& iText, VisQualityPresetFile& oFile, std::string& oError) {
  if (iText.size() > MaxFileBytes) {
    oError = "larger than " + std::to_string(MaxFileBytes) + " bytes";
    return false;
  }
  const char* stage = "malformed JSON: ";
  try {
    const Json root = ParseJson(iText);
    stage = "unexpected JSON content: ";
    oFile = ReadRoot(root);
    return true;
  } catch (const VisQualityJsonFields::Fault& fault) {
    oError = fault.message;
  } catch (const Json::exception& error) {
    oError = stage + std::string(error.what());
  }
  return false;
}

bool VisQualityPresetFileReader::ReadFile(const std::string& iPath, VisQualityPresetFile& oFile, std::string& oError,
                                          std::string* oText) {
  std::string text;
  if (!KORInputFile::Read(iPath, {MaxFileBytes}, text, oError)) return false;
  const bool read = ReadText(text, oFile, oError);
  if (oText) *oText = std::move(text);
  if (read) return true;
  oError = iPath + ": " + oError;
  return false;
}
