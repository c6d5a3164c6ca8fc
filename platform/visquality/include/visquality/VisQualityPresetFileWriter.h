#pragma once
// Writes a preset file in its canonical form: keys in the schema's order, value sets ordered by
// parameter name, two-space indentation, UTF-8 as is, a final newline. The same content gives
// the same bytes.
#include <string>

class VisQualityPresetFile;

class VisQualityPresetFileWriter {
 public:
  // False, with oError, when a name or value is not valid UTF-8.
  static bool ToText(const VisQualityPresetFile& iFile, std::string& oText, std::string& oError);
  // Whole or not at all, and only at the path itself (KOROutputFile): a path that is a link or
  // a device is refused.
  static bool WriteFile(const VisQualityPresetFile& iFile, const std::string& iPath, std::string& oError);
};
