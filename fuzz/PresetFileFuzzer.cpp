// A preset file of arbitrary bytes: refused with a reason, or read whole. What is read writes in
// the canonical form, reads back to the same bytes, and plans an import against the default
// catalogue without writing or crashing.
#include <string>

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetFileReader.h"
#include "visquality/VisQualityPresetFileWriter.h"
#include "visquality/VisQualityPresetImporter.h"
#include "visquality/VisQualityRepository.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath());
  VisQualityRepository::Open(":memory:");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  VisQualityPresetFile file;
  std::string error;
  if (!VisQualityPresetFileReader::ReadText(std::string(reinterpret_cast<const char*>(iData), iSize), file, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  std::string canonical;
  if (!VisQualityPresetFileWriter::ToText(file, canonical, error)) __builtin_trap();
  // Indentation may carry a file near the size cap past it.
  if (canonical.size() <= VisQualityPresetFileReader::MaxFileBytes) {
    VisQualityPresetFile again;
    std::string twice;
    if (!VisQualityPresetFileReader::ReadText(canonical, again, error) ||
        !VisQualityPresetFileWriter::ToText(again, twice, error) || twice != canonical)
      __builtin_trap();
  }
  VisQualityPresetImporter::Result result;
  error.clear();
  if (!VisQualityPresetImporter::Plan(file, {}, result, error) && error.empty()) __builtin_trap();
  return 0;
}
