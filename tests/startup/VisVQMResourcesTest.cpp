// The preset lists are built once per process: every case here runs in its own process (ctest
// starts one per case) and picks its catalogue before the first build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "VisVQMResources.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/OwnProcess.h"
#include "support/TestFixtures.h"

namespace {
class PresetLists : public testing::Test {
 protected:
  // Placed in SetUp, the check covers every case of this fixture before its body runs.
  void SetUp() override { VQM_NEEDS_OWN_PROCESS(); }
};

// Call this before Init or an Add function, since either builds the lists and a later change of
// catalogue would come too late. The last argument of setenv replaces a value the process was
// started with.
void UseCatalog(const char* file) {
  ASSERT_EQ(VisVQMResources::Initialized, 0) << "needs a process of its own (run it through ctest)";
  const std::string path = TestFixturePath(std::string("catalog/") + file);
  setenv("VQM_CATALOG", path.c_str(), 1);
  setenv("VQM_REPOSITORY", ":memory:", 1);
}

// EXPECT_EQ cannot take a braced list as an argument, so this function turns one into the list
// type.
KORListValKORUnicodeString List(std::initializer_list<KORUnicodeString> names) { return names; }
}  // namespace

// GoogleTest finds this printer through the type of its argument, so it stands outside the unnamed
// namespace. List positions run from 1 to Size(), and two names print as "Low|Medium".
void PrintTo(const KORListValKORUnicodeString& list, std::ostream* out) {
  for (int i = 1; i <= list.Size(); ++i) *out << (i > 1 ? "|" : "") << list[i].str();
}

TEST_F(PresetLists, HoldTheKnownPresetsInIdOrder) {
  UseCatalog("preset-lists.json");
  VisVQMResources::Init();
  EXPECT_EQ(VisVQMResources::PresetList, List({"Low", "Medium", "High", "Ultra", "Default", "Custom", "Immersive",
                                               "Walkthrough", "Review", "Night"}));
  // The counter leaves out the built-in names: of the ten entries only Walkthrough, Review and
  // Night count.
  EXPECT_EQ(VisVQMResources::VQMPresetCount, 3);
  // No use-case preset is known in GI, yet the Custom entry is there.
  EXPECT_EQ(VisVQMResources::GIPresetList, List({"Custom"}));
  EXPECT_EQ(VisVQMResources::GIVQMPresetCount, 0);

  // A second Init must leave the list as it is; appending the names again would make the copies
  // differ.
  const auto before = VisVQMResources::PresetList;
  VisVQMResources::Init();
  EXPECT_EQ(VisVQMResources::PresetList, before);
}

TEST_F(PresetLists, CanSavePresetFollowsEachListsCounter) {
  UseCatalog("preset-lists.json");
  VisVQMResources::Init();
  // Seven additions to the three counted presets give 10, where saving is refused. Removing one
  // brings the counter to 9 and saving is allowed again. The GI counter stays at 0 throughout.
  for (int i = 4; i <= 10; ++i) VisVQMResources::AddPreset("Saved " + std::to_string(i));
  EXPECT_EQ(VisVQMResources::VQMPresetCount, 10);
  EXPECT_FALSE(VisVQMResources::CanSavePreset(VisQuality::StaticMode));
  EXPECT_FALSE(VisVQMResources::CanSavePreset(VisQuality::GIDynamicMode));  // only GIStaticMode picks the GI list
  EXPECT_TRUE(VisVQMResources::CanSavePreset(VisQuality::GIStaticMode));

  VisVQMResources::RemovePreset("Review");
  EXPECT_TRUE(VisVQMResources::CanSavePreset(VisQuality::StaticMode));
  EXPECT_EQ(VisVQMResources::PresetList.Locate("Review"), 0);
  // The last entry is at Size(), not Size() - 1: ten names plus seven, less one, make 16.
  EXPECT_EQ(VisVQMResources::PresetList[VisVQMResources::PresetList.Size()].str(), "Saved 10");
}

TEST_F(PresetLists, AddingBeforeAnyControllerBuildsTheListsFirst) {
  UseCatalog("preset-lists.json");
  // Init has not been called, so the add has to build both lists first. That is why Custom
  // precedes Atrium; only Atrium is counted.
  VisVQMResources::AddGIPreset("Atrium");
  EXPECT_EQ(VisVQMResources::Initialized, 1);
  EXPECT_EQ(VisVQMResources::PresetList.Size(), 10);
  EXPECT_EQ(VisVQMResources::GIPresetList, List({"Custom", "Atrium"}));
  EXPECT_EQ(VisVQMResources::GIVQMPresetCount, 1);
}

TEST_F(PresetLists, IndexAndIdConvertThroughDisplayNames) {
  UseCatalog("preset-lists.json");
  VisVQMResources::Init();
  // Indices start at 0 while list positions start at 1: index 7 is position 8, Walkthrough, whose
  // id is VQMPreset1. The VR and dynamic rows use the same list as the static ones.
  struct Case {
    VisQuality::RenderMode mode;
    int index;
    VisQuality::PresetID id;
  } cases[] = {
      {VisQuality::StaticMode, 0, VisQuality::Low},      {VisQuality::StaticMode, 7, VisQuality::VQMPreset1},
      {VisQuality::VRMode, 2, VisQuality::High},         {VisQuality::DynamicMode, 9, VisQuality::VQMPreset3},
      {VisQuality::GIStaticMode, 0, VisQuality::Custom},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VisVQMResources::PresetIDFromIndex(c.index, c.mode), c.id) << c.index;
    EXPECT_EQ(VisVQMResources::IndexFromPresetID(c.id, c.mode), c.index) << c.index;
  }
  // An id whose name is not in the list maps to the first entry.
  EXPECT_EQ(VisVQMResources::IndexFromPresetID(VisQuality::Standard, VisQuality::GIStaticMode), 0);
  // Zero is also Low's own index, so the result alone does not tell an unlisted id from the first
  // entry.
  EXPECT_EQ(VisVQMResources::IndexFromPresetID(VisQuality::User4, VisQuality::StaticMode), 0);
}

TEST_F(PresetLists, OutOfRangeIndicesReportAndGiveInvalid) {
  UseCatalog("preset-lists.json");
  VisVQMResources::Init();
  KORCapturingFailureSink sink;
  EXPECT_EQ(VisVQMResources::PresetIDFromIndex(-1, VisQuality::StaticMode), VisQuality::Invalid);
  // Ten entries allow indices 0 to 9, so 10 is the first one too large. The GI list holds one
  // entry, so there 1 is already out of range.
  EXPECT_EQ(VisVQMResources::PresetIDFromIndex(10, VisQuality::StaticMode), VisQuality::Invalid);
  EXPECT_EQ(VisVQMResources::PresetIDFromIndex(1, VisQuality::GIStaticMode), VisQuality::Invalid);
  ASSERT_EQ(sink.Reports().size(), 3u);
  // The reports come in call order and their text is compared exactly, so rewording a checked
  // condition means changing it here too.
  EXPECT_EQ(sink.Reports()[0].condition, "index >= 0");
  EXPECT_EQ(sink.Reports()[1].condition, "index < VisVQMResources::PresetList.Size()");
  EXPECT_EQ(sink.Reports()[2].condition, "index < VisVQMResources::GIPresetList.Size()");
}

TEST_F(PresetLists, MissingStaticToolsLeaveTheStaticListEmptyButBuildTheGIList) {
  UseCatalog("no-static-tools.json");
  KORCapturingFailureSink sink;
  VisVQMResources::Init();
  EXPECT_TRUE(sink.Has("pStaticTools"));
  // Without the static tools not even the built-in names are listed, but Init goes on to the GI
  // list.
  EXPECT_EQ(VisVQMResources::PresetList.Size(), 0);
  EXPECT_EQ(VisVQMResources::GIPresetList, List({"Custom"}));
}
