#pragma once
// What the library sets up when it is loaded, in this order: the framework module with its
// table of builder-registration functions, the two environment flags (read once, never
// again), then the message texts. The static maps of the panel and the old controller live
// with their classes and start empty; the preset lists are built by their first Init.
#include "VisQualityManagementUIExport.h"
#include "VisQualityModuleTexts.h"

class KOROMModule;

namespace VisQualityManagementUIModule {
const KOROMModule& GetModule();
// "GIDYNAMIC_ACTIVATE" / "GIBATCH_ACTIVATE" defined (any value) when the library was loaded.
bool GIDynamicActivated();
bool GIBatchActivated();
const VisQualityModuleTexts& Texts();
}  // namespace VisQualityManagementUIModule
