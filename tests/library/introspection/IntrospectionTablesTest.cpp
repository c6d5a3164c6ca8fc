// Every registered introspection table against a fresh instance of its class, made by the
// table's own create function as a template makes it, in a library loaded with its default
// catalogue as a host has it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "VisVQMResources.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidWidget.h"
#include "support/OwnProcess.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityRepository.h"

namespace {
using Conditions = std::set<std::string>;

const Conditions kToolkitClasses = {"KORVidWidget",         "KORVidCtl",
                                    "KORVidCtlButton",      "KORVidCtlButtonIcon",
                                    "KORVidCtlCheckBox",    "KORVidCtlDoubleSpinBox",
                                    "KORVidCtlLineEditor",  "KORVidCtlScrollableArea",
                                    "KORVidCtlSimpleCombo", "KORVidCtlSlider",
                                    "KORVidCtlSpinBox",     "KORVidCtlTab",
                                    "KORVidCtlTweakerint",  "KORVidFraWindow",
                                    "KORVidFraDialog",      "KORVidFraPanel",
                                    "KORVidGPLabel",        "KORVidLayCollection",
                                    "KORVidLayGrid",        "KORVidLayStack"};
// Layouts derive from it; no template makes one.
const Conditions kWithoutCreateFunction = {"KORVidLayCollection"};

const Conditions kLibraryClasses = {
    "VisNewQualityEditorFrame", "VisNewQualityManagementCtl", "VisNewQualityParamGroupUI", "VisNewQualityParamUI",
    "VisQualityEditorFrame",    "VisQualityManagementCtl",    "VisQualityParamGroupUI",    "VisQualityParamUI",
    "VisQualityUserPresetCtl",  "VisQualityUserSettingCtl"};

// The failures a fresh instance reports while its properties are read and written back, where
// its class prescribes them; every other class reports none.
const std::map<std::string, Conditions> kPrescribedReports = {
    // The stack is built at the first read of GroupUI, its groups styled with the frame's
    // template name: a frame no template made has none, so each group's and parameter's style
    // is missing, and so are each group's combos.
    {"VisNewQualityEditorFrame",
     {"VisNewQualityParamGroupUI.sypstyle: no style  for VisNewQualityParamGroupUI",
      "VisNewQualityParamUI.sypstyle: no style  for VisNewQualityParamUI", "RetrieveSypNamedObject(GroupEnumValue)",
      "RetrieveSypNamedObject(DynGroupEnumValue)", "pWidget"}},
    {"VisQualityEditorFrame",
     {"VisQualityParamGroupUI.sypstyle: no style  for VisQualityParamGroupUI",
      "VisQualityParamUI.sypstyle: no style  for VisQualityParamUI"}},
    // Without a viewer and an editor: IsCustomStatic needs the editor, EditVRCustom the viewer;
    // a use-case index the use-case map does not hold applies Invalid, and the denoiser check
    // box of the missing template is not found.
    {"VisQualityManagementCtl", {"_pCustomEditor", "_pViewer", "iID != VisQuality::Invalid", "_NewDenoiser"}},
};

Conditions RegisteredClasses() {
  const std::string suffix = "SYPMetaClassBuilder";
  Conditions classes;
  for (const std::string& key : KORDictionary::Keys())
    classes.insert(key.ends_with(suffix) ? key.substr(0, key.size() - suffix.size()) : key);
  return classes;
}

void ExpectEventsAndHandlersFoundByName(const KORSYPMetaClassBuilder& iBuilder) {
  for (const auto& event : iBuilder.GetOwnEvents()) {
    const auto* found = iBuilder.FindEvent(event.name);
    ASSERT_NE(found, nullptr) << event.name;
    const KORSYPEvent* made = found->accessor();
    ASSERT_NE(made, nullptr) << event.name;
    EXPECT_EQ(made->GetName(), event.name);
  }
  for (const auto& handler : iBuilder.GetOwnHandlers()) {
    const auto* found = iBuilder.FindHandler(handler.name);
    ASSERT_NE(found, nullptr) << handler.name;
    EXPECT_TRUE(found->method) << handler.name;
  }
}

// Reads every property, writes each writable one back with the value read; the conditions
// reported meanwhile.
Conditions ReadAndWriteBack(KORBaseUnknown* iInstance, const KORSYPMetaClassBuilder* iBuilder) {
  KORCapturingFailureSink sink;
  KORSYPIntrospectableAdapter adapter(iInstance, iBuilder);
  for (const KORSYPPropertyEntry* entry : adapter.GetAllProperties()) {
    KORSYPValue value;
    EXPECT_TRUE(adapter.GetProperty(entry->name, value)) << entry->name;
    if (!entry->readOnly && entry->setter) {
      EXPECT_TRUE(adapter.SetProperty(entry->name, value)) << entry->name << " = " << value.ToText().str();
    }
  }
  Conditions conditions;
  for (const KORFailureReport& report : sink.Reports()) conditions.insert(report.condition);
  return conditions;
}

void Dispose(KORBaseUnknown* iInstance) {
  if (auto* widget = KORCast<KORVidWidget>(iInstance)) {
    widget->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  } else {
    iInstance->Release();
  }
}
}  // namespace

// Alone in its process: the reports are those of instances made before any controller filled
// the shared use-case map.
TEST(IntrospectionTables, EveryRegisteredTableServesAFreshInstanceOfItsClass) {
  VQM_NEEDS_OWN_PROCESS();
  Conditions expected = kToolkitClasses;
  expected.insert(kLibraryClasses.begin(), kLibraryClasses.end());
  ASSERT_EQ(RegisteredClasses(), expected);

  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath()));
  VisQualityRepository::Open(":memory:");
  VisVQMResources::Init();
  for (const std::string& name : RegisteredClasses()) {
    SCOPED_TRACE(name);
    const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder(name);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->GetClassName(), name);
    EXPECT_EQ(builder->GetBaseBuilder() != nullptr, !builder->GetBaseClassName().empty());
    ExpectEventsAndHandlersFoundByName(*builder);

    KORBaseUnknown* instance = builder->CreateInstance();
    if (kWithoutCreateFunction.contains(name)) {
      EXPECT_EQ(instance, nullptr);
      continue;
    }
    ASSERT_NE(instance, nullptr);
    EXPECT_STREQ(instance->IsA(), name.c_str());
    const auto prescribed = kPrescribedReports.find(name);
    EXPECT_EQ(ReadAndWriteBack(instance, builder),
              prescribed == kPrescribedReports.end() ? Conditions() : prescribed->second);
    Dispose(instance);
  }
}
