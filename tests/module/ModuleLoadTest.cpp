// Loads the shared library as a host does and looks at what its load registered.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "kor/KORDictionary.h"
#include "kor/KOROMModule.h"
#include "kor/KORRef.h"
#include "kor/KORSYPMetaClassBuilder.h"

namespace {
// The names drive the whole check: the module must be unknown before the load and found after it,
// and each name must then lead to a dictionary entry, a builder and an instance of that class. The
// array's length is also the expected function count, so the two must grow together.
const char* const kWidgetClasses[] = {
    "VisNewQualityEditorFrame", "VisNewQualityManagementCtl", "VisNewQualityParamGroupUI", "VisNewQualityParamUI",
    "VisQualityEditorFrame",    "VisQualityManagementCtl",    "VisQualityParamGroupUI",    "VisQualityParamUI",
    "VisQualityUserPresetCtl",  "VisQualityUserSettingCtl"};
}

TEST(ModuleLoad, RegistersTheModuleAndOneBuilderPerWidgetClassUnderItsName) {
  // Has to come before the load, or finding the module later would not show that dlopen registered
  // it.
  ASSERT_EQ(KOROMModule::Find("VisQualityManagementUI"), nullptr);
  void* library = dlopen(VQM_LIBRARY_PATH, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();

  const KOROMModule* module = KOROMModule::Find("VisQualityManagementUI");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetFunctionCount(), std::size(kWidgetClasses));
  for (const char* name : kWidgetClasses) {
    // For example, VisQualityParamUI is looked up as VisQualityParamUISYPMetaClassBuilder.
    const std::string key = std::string(name) + "SYPMetaClassBuilder";
    EXPECT_NE(KORDictionary::Find(key.c_str()), nullptr) << key;
    const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(name);
    ASSERT_NE(builder, nullptr) << name;
    EXPECT_EQ(builder->GetClassName(), name);
    // A template makes each of them by name.
    const auto instance = KORRef<KORBaseUnknown>::Adopt(builder->CreateInstance());
    ASSERT_TRUE(instance) << name;
    EXPECT_STREQ(instance->IsA(), name);
  }
}
