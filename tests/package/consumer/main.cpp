// A host project built against the installed package: the library loads with it.
#include <cstdio>

#include "kor/KOROMModule.h"
#include "visquality/VisQuality.h"

int main() {
  const bool loaded = KOROMModule::Find("VisQualityManagementUI") != nullptr;
  std::printf("library %s, preset %s\n", loaded ? "loaded" : "missing", VisQuality::Convert(VisQuality::High).c_str());
  return loaded ? 0 : 1;
}
