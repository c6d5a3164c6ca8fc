#pragma once
// Reads a quality catalogue (JSON; schema in docs/catalog.md) into a new VisQualityCatalog.
// A catalogue with any fault is rejected as a whole; the error names the fault and its JSON
// path ("$.parameters[3].range: ..."). Past the checks of KORJsonCheck (nesting depth, keys
// given twice, numbers out of range), a catalogue is at most kMaxFileSize bytes.
#include <cstddef>
#include <memory>
#include <string>

class VisQualityCatalog;

class VisQualityCatalogLoader {
 public:
  static constexpr std::size_t kMaxFileSize = 4 << 20;

  // Null on failure, with oError set.
  static std::shared_ptr<const VisQualityCatalog> LoadText(const std::string& iText, std::string& oError);
  // As LoadText; the error starts with the file's path.
  static std::shared_ptr<const VisQualityCatalog> LoadFile(const std::string& iPath, std::string& oError);

 private:
  class Builder;
};
