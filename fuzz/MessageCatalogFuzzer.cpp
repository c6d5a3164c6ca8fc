// A message catalog of arbitrary bytes: its texts, or none with a report.
#include <string>

#include "KORMsgCatalogFile.h"
#include "kor/KORCapturingFailureSink.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const KORCapturingFailureSink quiet;
  KORMsgCatalogFile::Parse("msg/en/Fuzz.json", std::string(reinterpret_cast<const char*>(iData), iSize));
  return 0;
}
