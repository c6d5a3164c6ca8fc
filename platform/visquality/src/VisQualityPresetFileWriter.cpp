/*
 * Writes a preset file as indented JSON in the layout that the preset file reader accepts.
 * FileJson builds the whole document from the presets and the optional overrides, ToText turns it
 * into text, and WriteFile passes that text on to be written. The ordered JSON type keeps keys in
 * the order they are set, so the order of the statements here is the order in the file.
 */
#include "visquality/VisQualityPresetFileWriter.h"

#include <nlohmann/json.hpp>

#include "kor/KOROutputFile.h"
#include "visquality/VisQualityPresetFile.h"

namespace {

using Json = nlohmann::ordered_json;

Json ValuesJson(const VisQualityData& iData) {
  Json values = Json::object();
  for (const auto& [name, value] : iData) values[name.str()] = value.str();
  return values;
}

Json NamesJson(const KORListValKORUnicodeString& iNames) {
  Json names = Json::array();
  for (const KORUnicodeString& name : iNames.Values()) names.push_back(name.str());
  return names;
}

Json FileJson(const VisQualityPresetFile& iFile) {
  Json root = Json::object();
  root["format"] = VisQualityPresetFile::Format;
  // The current format version is written whatever version iFile was read from, so the entries
  // must follow the current rules.
  root["version"] = VisQualityPresetFile::Version;
  root["qualityManagerVersion"] = iFile.qualityManagerVersion;
  Json parameters = Json::array();
  for (const KORUnicodeString& name : iFile.parameters) parameters.push_back(name.str());
  root["parameters"] = std::move(parameters);
  Json presets = Json::array();
  for (const VisQualityPresetFile::Preset& preset : iFile.presets) {
    Json entry = Json::object();
    entry["kind"] = VisQualityPresetFile::KindName(preset.kind);
    entry["name"] = preset.name.str();
    // A preset without a known slot, such as one read from a file of the oldest version, gets no
    // slot key; the reader takes its absence for the same thing.
    if (preset.slot != VisQuality::Invalid) entry["slot"] = VisQuality::Convert(preset.slot).str();
    entry["values"] = Json::object();
    // The values go under the kind's one render mode, the only key the reader allows there.
    entry["values"][VisQuality::Convert(VisQualityPresetFile::ModeOf(preset.kind)).str()] = ValuesJson(preset.values);
    presets.push_back(std::move(entry));
  }
  root["presets"] = std::move(presets);
  // Without overrides the key is left out altogether, which the reader takes as a file that holds
  // none.
  if (iFile.overrides) {
    Json overrides = Json::object();
    overrides["names"] = NamesJson(iFile.overrides->names);
    overrides["values"] = Json::object();
    for (const auto& [mode, data] : iFile.overrides->values)
      overrides["values"][VisQuality::Convert(mode).str()] = ValuesJson(data);
    root["overrides"] = std::move(overrides);
  }
  return root;
}

}  // namespace

// The JSON library throws from dump when a string is not valid UTF-8; that becomes oError here,
// and oText stays as it was.
bool VisQualityPresetFileWriter::ToText(const VisQualityPresetFile& iFile, std::string& oText, std::string& oError) {
  try {
    oText = FileJson(iFile).dump(2) + "\n";
    return true;
  } catch (const Json::exception& error) {
    oError = std::string("a name or value cannot be written: ") + error.what();
    return false;
  }
}

bool VisQualityPresetFileWriter::WriteFile(const VisQualityPresetFile& iFile, const std::string& iPath,
                                           std::string& oError) {
  std::string text;
  // The text is complete before the output is touched, so a failed conversion writes nothing.
  return ToText(iFile, text, oError) && KOROutputFile::WriteWhole(iPath, text, oError);
}
