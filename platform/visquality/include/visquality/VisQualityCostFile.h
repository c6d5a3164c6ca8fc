#pragma once
// A cost table written down (schema in docs/viewer.md): the device and scene it was measured on,
// the day, the device's video memory when known, and per rasterizer mode and preset the frame
// time and video memory. A file from elsewhere is untrusted: size and texts are capped, and
// anything of another shape refuses the whole file with the JSON path of the first fault
// ("$.costs.StaticMode.High.frameMs: must be a positive number of milliseconds").
#include <cstddef>
#include <optional>
#include <string>

#include "visquality/VisQualityMeasurements.h"

class VisQualityCostFile {
 public:
  static constexpr int Format = 1;
  static constexpr std::size_t MaxFileBytes = 1024 * 1024;
  // Bytes of a renderer, driver or scene name.
  static constexpr std::size_t MaxTextBytes = 1000;

  VisQualityMeasurementKey key;
  std::optional<double> videoMemoryMiB;
  VisQualityMeasured measured;

  // False, with oError, for any fault; oFile is then left as it was.
  static bool ReadText(const std::string& iText, VisQualityCostFile& oFile, std::string& oError);
  // As ReadText; the error starts with the file's path.
  static bool ReadFile(const std::string& iPath, VisQualityCostFile& oFile, std::string& oError);
};
