// A quality catalogue of arbitrary bytes: loaded whole or refused with an error, never more.
#include <string>

#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityCatalogLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  std::string error;
  const auto catalog =
      VisQualityCatalogLoader::LoadText(std::string(reinterpret_cast<const char*>(iData), iSize), error);
  if (!catalog == error.empty()) __builtin_trap();  // a refusal always says why, a load never does
  return 0;
}
