// A host project built against the installed package: the exported classes' headers compile on
// their own, and the library loads with the host.
#include <cstdio>

#include "VisNewQualityEditorFrame.h"
#include "VisNewQualityManagementCtl.h"
#include "VisQualityEditorFrame.h"
#include "VisQualityManagementCtl.h"
#include "VisQualityManagementPanel.h"
#include "VisQualityUserSettingCtl.h"
#include "kor/KOROMModule.h"
#include "visquality/VisQuality.h"

int main() {
  const bool loaded = KOROMModule::Find("VisQualityManagementUI") != nullptr;
  std::printf("library %s, preset %s\n", loaded ? "loaded" : "missing", VisQuality::Convert(VisQuality::High).c_str());
  return loaded ? 0 : 1;
}
