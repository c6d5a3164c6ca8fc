#pragma once
// Reads a preset file (schema in docs/preset-file.md). A file from elsewhere is untrusted: its
// size, nesting, counts and text lengths are capped, and anything past a cap, of another shape
// or of another version refuses the whole file with the JSON path of the first fault
// ("$.presets[2].values.StaticMode.LODQuality: must be a string"). The values are checked
// against a catalogue only when imported (VisQualityPresetImporter).
#include <cstddef>
#include <string>

class VisQualityPresetFile;

class VisQualityPresetFileReader {
 public:
  // Nesting, repeated keys and numbers are checked as for every JSON file (KORJsonCheck).
  static constexpr std::size_t MaxFileBytes = 1024 * 1024;
  // Every user and saved slot: 10 user, 10 rasterizer and 10 GI saved presets.
  static constexpr std::size_t MaxPresets = 30;
  // Values in one value set, names in the parameter and override lists.
  static constexpr std::size_t MaxEntries = 1000;
  // Bytes of one name or value.
  static constexpr std::size_t MaxTextBytes = 1000;

  // False, with oError, for any fault; oFile is then left as it was.
  static bool ReadText(const std::string& iText, VisQualityPresetFile& oFile, std::string& oError);
  // As ReadText, for a regular file (KORInputFile); the error starts with the file's path.
  // oText, when given, receives the bytes that were read.
  static bool ReadFile(const std::string& iPath, VisQualityPresetFile& oFile, std::string& oError,
                       std::string* oText = nullptr);
};
