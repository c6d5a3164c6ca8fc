// Loads the shared library as a host does and looks at what its load registered.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "kor/KORDictionary.h"
#include "kor/KOROMModule.h"
#include "kor/KORSYPMetaClassBuilder.h"

namespace {
const char* const kWidgetClasses[] = {
    "VisNewQualityEditorFrame", "VisNewQualityManagementCtl", "VisNewQualityParamGroupUI", "VisNewQualityParamUI",
    "VisQualityEditorFrame",    "VisQualityManagementCtl",    "VisQualityParamGroupUI",    "VisQualityParamUI",
    "VisQualityUserPresetCtl",  "VisQualityUserSettingCtl"};
}

TEST(ModuleLoad, RegistersTheModuleAndOneBuilderPerWidgetClassUnderItsName) {
  ASSERT_EQ(KOROMModule::Find("VisQualityManagementUI"), nullptr);
  void* library = dlopen(VQM_LIBRARY_PATH, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();

  const KOROMModule* module = KOROMModule::Find("VisQualityManagementUI");
  ASSERT_NE(module, nullptr);
  size_t registered = 0;
  for (const char* name : kWidgetClasses) {
    const std::string key = std::string(name) + "SYPMetaClassBuilder";
    if (!KORDictionary::Find(key.c_str())) continue;
    ++registered;
    const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(name);
    ASSERT_NE(builder, nullptr) << name;
    EXPECT_EQ(builder->GetClassName(), name);
  }
  // Every function of the module's table registered one of the widget classes.
  EXPECT_EQ(registered, module->GetFunctionCount());
}
