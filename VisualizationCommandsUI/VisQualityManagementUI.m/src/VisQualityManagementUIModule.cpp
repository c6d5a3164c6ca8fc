/*
 * Holds the library's load-time state in constants of this unit, which the namespace's accessors
 * hand out without recomputing anything.
 */
#include "VisQualityManagementUIModule.h"

#include "VisQualityBuilderTable.h"
#include "kor/KORGetEnv.h"
#include "kor/KOROMModule.h"

namespace {
// Declaration order is initialisation order within this unit.
const KOROMModule gModule("VisQualityManagementUI", VisQualityBuilderTable());
const bool gGIDynamicActivated = KORGetEnv("GIDYNAMIC_ACTIVATE") != nullptr;
const bool gGIBatchActivated = KORGetEnv("GIBATCH_ACTIVATE") != nullptr;
const VisQualityModuleTexts gTexts = VisQualityModuleTexts::ReadFromCatalogs();
}  // namespace

namespace VisQualityManagementUIModule {
const KOROMModule& GetModule() { return gModule; }
bool GIDynamicActivated() { return gGIDynamicActivated; }
bool GIBatchActivated() { return gGIBatchActivated; }
// Another unit's static initializer must not rely on this, since the order of initialization
// between units is not fixed.
const VisQualityModuleTexts& Texts() { return gTexts; }
}  // namespace VisQualityManagementUIModule
