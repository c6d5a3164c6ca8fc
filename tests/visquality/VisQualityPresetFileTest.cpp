/*
 * Fills the quality repository through its setters, exports it to JSON text, reads that text back
 * and imports it, then compares the repository, the returned placements and the messages. The
 * exporter and the writer make the text; the reader checks its form and the importer places the
 * presets in free slots. All of them share one global repository and one global journal, so a test
 * opens ":memory:" to start empty and clears the journal before it counts writes. Refusals are
 * checked for their message and for having written nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "VisQualityTestSupport.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityPresetExporter.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetFileReader.h"
#include "visquality/VisQualityPresetFileWriter.h"
#include "visquality/VisQualityPresetImporter.h"

namespace {

using Importer = VisQualityPresetImporter;

// Value sets compare by content and are held in name order, so the order of the entries here does
// not matter.
VisQualityData Values(std::initializer_list<std::pair<const char*, const char*>> entries) {
  VisQualityData data;
  for (const auto& [name, value] : entries) data.SetValue(name, value);
  return data;
}

// A full set of StaticMode values apart from ShadingGr, a group entry whose absence an import does
// not report as a gap. The LOD text is what tells one preset from another.
VisQualityData Rasterizer(const char* lod) {
  return Values({{"AllowSSAO", "true"}, {"GroundReflMode", "Planar"}, {"LODQuality", lod}});
}

// The ray-traced counterpart: both values that GIStaticMode needs, told apart by the sample count.
VisQualityData GI(const char* samples) { return Values({{"SamplesPerPixel", samples}, {"Denoiser", "false"}}); }

// A user preset is stored under StaticMode and needs all three calls: the active flag marks the
// slot as taken, the other two give its values and its name. A failing ASSERT leaves this helper
// but not the test that called it.
void StoreUserPreset(VisQuality::PresetID id, const char* name, const VisQualityData& values) {
  ASSERT_TRUE(VisQualityRepository::SetIsActive(id, true, VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetPresetData(id, values, VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetPresetName(id, name, VisQuality::StaticMode));
}

// A slot is the pair of id and mode: VQMPreset1 of StaticMode and VQMPreset1 of GIStaticMode hold
// two different presets.
void StoreSavedPreset(VisQuality::PresetID id, VisQuality::RenderMode mode, const char* name,
                      const VisQualityData& values) {
  ASSERT_TRUE(VisQualityRepository::SetIsVQMPresetActive(id, true, mode));
  ASSERT_TRUE(VisQualityRepository::SetVQMPresetName(id, name, mode));
  ASSERT_TRUE(VisQualityRepository::SetCustomPresetData(mode, values, id));
}

// Uses EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure the
// text still comes back, perhaps empty, and the caller goes on.
std::string ExportText(const VisQualityPresetExporter::Selection& selection = VisQualityPresetExporter::All()) {
  VisQualityPresetFile file;
  std::string error, text;
  EXPECT_TRUE(VisQualityPresetExporter::Collect(selection, file, error)) << error;
  EXPECT_TRUE(VisQualityPresetFileWriter::ToText(file, text, error)) << error;
  return text;
}

// The error may be the reader's or the importer's, and imported stays false for both. The result
// is of use only when imported is true.
struct Outcome {
  bool imported = false;
  std::string error;
  Importer::Result result;
};

// Runs the same two steps a host needs: first the text becomes a file object, then that object is
// placed in the repository. An import is tried only on text that was read whole.
Outcome ImportText(const std::string& text, const Importer::Request& request = {}) {
  Outcome outcome;
  VisQualityPresetFile file;
  if (!VisQualityPresetFileReader::ReadText(text, file, outcome.error)) return outcome;
  outcome.imported = Importer::Import(file, request, outcome.result, outcome.error);
  return outcome;
}

// Counts the journal lines that begin with "Repository Set", the mark of a stored change. Batch
// lines begin otherwise and do not count, so 0 means that nothing was set since the journal was
// last cleared.
int RepositoryWrites() {
  int writes = 0;
  for (const std::string& line : VisQualityJournal::Lines()) writes += line.rfind("Repository Set", 0) == 0 ? 1 : 0;
  return writes;
}

// A file of the given presets (JSON array entries) and overrides, in the written form.
std::string FileWith(const std::string& presets, const std::string& more = "", int version = 1) {
  // The second argument is added after the closed array as it is, so it must start with a comma.
  // Version 1, the default, allows no "slot" key in a preset; a test that uses one has to pass 2.
  return R"({"format": "VisQualityPresets", "version": )" + std::to_string(version) + R"(, "presets": [)" + presets +
         "]" + more + "}";
}

// The text without its "slot" lines, which name where each preset was exported from.
std::string WithoutSlots(const std::string& text) {
  // Works on the exporter's layout, where each key has a line of its own; in text written on a
  // single line it would drop everything.
  std::istringstream lines(text);
  std::string line, kept;
  while (std::getline(lines, line))
    if (line.find("\"slot\": ") == std::string::npos) kept += line + "\n";
  return kept;
}

std::string UserEntry(const std::string& name, const std::string& values = R"("AllowSSAO": "true",
    "GroundReflMode": "Off", "LODQuality": "0.7")") {
  return R"({"kind": "user", "name": ")" + name + R"(", "values": {"StaticMode": {)" + values + "}}}";
}

// Any kind other than "saved" gets the ray-traced values. That suits "saved-gi", and for an
// unknown kind the refusal is about the kind in any case.
std::string SavedEntry(const std::string& name, const std::string& kind = "saved") {
  const std::string values = kind == "saved" ? R"("StaticMode": {"AllowSSAO": "false", "GroundReflMode": "Off",
      "LODQuality": "0.4"})"
                                             : R"("GIStaticMode": {"SamplesPerPixel": "8", "Denoiser": "true"})";
  return R"({"kind": ")" + kind + R"(", "name": ")" + name + R"(", "values": {)" + values + "}}";
}

// Each test starts with the small catalogue of the fixture folder, an empty repository and a clear
// journal, and leaves the repository in memory. The expected messages take their ranges, entries
// and preset names from that catalogue.
class PresetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(TestFixturePath("catalog/preset-file-quality.json"));
    VisQualityJournal::Clear();
  }
  void TearDown() override { VisQualityRepository::Open(":memory:"); }
};

}  // namespace

TEST_F(PresetFile, ExportedIntoAFreshRepositoryExportsTheSameBytesButForTheSlotsOfClosedGaps) {
  StoreUserPreset(VisQuality::User1, "Fast", Rasterizer("0.5"));
  // User2 stays empty between User1 and User3, and the saved presets are stored with slot 2 before
  // slot 1. The import must therefore close a gap and go by slot, not by the time of storing. The
  // name also carries a quote and a letter outside ASCII through the round trip.
  StoreUserPreset(VisQuality::User3, "Évening \"walk\"", Rasterizer("1.9"));
  StoreSavedPreset(VisQuality::VQMPreset2, VisQuality::StaticMode, "Walk", Rasterizer("0.8"));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::StaticMode, "Tour", Rasterizer("1.1"));
  StoreSavedPreset(VisQuality::VQMPreset4, VisQuality::GIStaticMode, "Night", GI("256"));
  ASSERT_TRUE(VisQualityRepository::SetOverrideParameters({"LODQuality", "AllowSSAO"}, VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetOverrideData(VisQuality::StaticMode, Rasterizer("0.3")));
  ASSERT_TRUE(VisQualityRepository::SetOverrideData(VisQuality::DynamicMode, Rasterizer("0.2")));
  const std::string exported = ExportText();
  // Two exports of an unchanged repository must be equal byte for byte, or the comparisons below
  // would prove nothing.
  EXPECT_EQ(ExportText(), exported);

  VisQualityRepository::Open(":memory:");
  const Outcome outcome = ImportText(exported);
  ASSERT_TRUE(outcome.imported) << outcome.error;
  // Only the slots differ, where the gaps closed; a second round trip keeps them too.
  const std::string reexported = ExportText();
  EXPECT_EQ(WithoutSlots(reexported), WithoutSlots(exported));
  // The preset exported from User3 now sits in User2, and the new export says so.
  EXPECT_NE(reexported.find(R"("slot": "User2")"), std::string::npos);
  EXPECT_EQ(outcome.result.overrides, Importer::OverridesWritten);
  VisQualityRepository::Open(":memory:");
  ASSERT_TRUE(ImportText(reexported).imported);
  // This time the slots were already without gaps, so nothing moves and even the slot lines must
  // match.
  EXPECT_EQ(ExportText(), reexported);

  // The gaps close: the settings page's order and the saved presets' order are kept.
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User2, VisQuality::StaticMode), "Évening \"walk\"");
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::User2, VisQuality::StaticMode), Rasterizer("1.9"));
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::VQMPreset1, VisQuality::StaticMode), "Tour");
  // The ray-traced family counts its slots for itself: Night moves from slot 4 to slot 1 although
  // Tour holds slot 1 of StaticMode.
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::VQMPreset1, VisQuality::GIStaticMode), "Night");
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::VQMPreset1, VisQuality::GIStaticMode), GI("256"));
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User3, VisQuality::StaticMode));
}

TEST_F(PresetFile, TheWrittenFormNamesKindsModesAndTheCatalogue) {
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::GIStaticMode, "Night", GI("256"));
  // The selection reads: user presets, saved presets, overrides, names. Comparing the whole text
  // fixes the indentation, the key order and the final newline as well. Denoiser comes before
  // SamplesPerPixel although GI() lists them the other way round, because values are written in
  // name order.
  EXPECT_EQ(ExportText({false, true, false, {}}), R"({
  "format": "VisQualityPresets",
  "version": 2,
  "qualityManagerVersion": 7,
  "parameters": [
    "AllowSSAO",
    "Denoiser",
    "GroundReflMode",
    "LODQuality",
    "SamplesPerPixel",
    "ShadingGr"
  ],
  "presets": [
    {
      "kind": "saved-gi",
      "name": "Night",
      "slot": "VQMPreset1",
      "values": {
        "GIStaticMode": {
          "Denoiser": "false",
          "SamplesPerPixel": "256"
        }
      }
    }
  ]
}
)");
}

TEST_F(PresetFile, ExportSelectsByKindOrByName) {
  StoreUserPreset(VisQuality::User1, "Fast", Rasterizer("0.5"));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::StaticMode, "Walk", Rasterizer("0.8"));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::GIStaticMode, "Night", GI("256"));
  ASSERT_TRUE(VisQualityRepository::SetOverrideParameters({"LODQuality"}, VisQuality::StaticMode));
  // Turns a selection into one line of text: each preset adds its kind and a blank, and overrides
  // add a last word without one. Hence "user " ends in a blank and "overrides" does not.
  auto kinds = [](const VisQualityPresetExporter::Selection& selection) {
    VisQualityPresetFile file;
    std::string error;
    EXPECT_TRUE(VisQualityPresetExporter::Collect(selection, file, error)) << error;
    std::string text;
    for (const auto& preset : file.presets) text += std::string(VisQualityPresetFile::KindName(preset.kind)) + " ";
    return text + (file.overrides ? "overrides" : "");
  };
  EXPECT_EQ(kinds(VisQualityPresetExporter::All()), "user saved saved-gi overrides");
  EXPECT_EQ(kinds({true, false, false, {}}), "user ");
  EXPECT_EQ(kinds({false, true, false, {}}), "saved saved-gi ");
  EXPECT_EQ(kinds({false, false, true, {}}), "overrides");
  // Names select presets even with all three kinds switched off. The result is ordered by kind and
  // not by the order asked for: Fast, a user preset, comes before Night.
  EXPECT_EQ(kinds({false, false, false, {"Night", "Fast"}}), "user saved-gi ");

  VisQualityPresetFile file;
  std::string error;
  // One unknown name refuses the whole selection, although Fast exists.
  EXPECT_FALSE(VisQualityPresetExporter::Collect({false, false, false, {"Fast", "Nope"}}, file, error));
  EXPECT_EQ(error, "no user or saved preset is named \"Nope\"");
  // Without an overridden parameter there are no overrides to export.
  VisQualityRepository::Open(":memory:");
  EXPECT_FALSE(VisQualityPresetExporter::Collect(VisQualityPresetExporter::All(), file, error));
  EXPECT_EQ(error, "the repository holds nothing of that selection");
}

TEST_F(PresetFile, ImportTakesTheFirstFreeSlotsAndEachKindsNameRule) {
  StoreUserPreset(VisQuality::User1, "Fast", Rasterizer("0.5"));
  StoreUserPreset(VisQuality::User2, "Slow", Rasterizer("0.6"));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::StaticMode, "Walk", Rasterizer("0.8"));
  StoreSavedPreset(VisQuality::VQMPreset3, VisQuality::StaticMode, "Walk_1", Rasterizer("0.9"));
  VisQualityJournal::Clear();
  // User1, User2 and the saved slots 1 and 3 of StaticMode are taken, so the four saved presets
  // for StaticMode go to 2, 4, 5 and 6, while the two ray-traced ones start at 1.
  const std::string text =
      FileWith(UserEntry("Fast") + "," + SavedEntry("Walk") + "," + SavedEntry("High") + "," + SavedEntry("Fast") +
               "," + SavedEntry("") + "," + SavedEntry("Standard", "saved-gi") + "," + SavedEntry("Walk", "saved-gi"));
  // Planning writes nothing and finds what the import then does.
  VisQualityPresetFile file;
  std::string error;
  ASSERT_TRUE(VisQualityPresetFileReader::ReadText(text, file, error)) << error;
  Importer::Result planned;
  ASSERT_TRUE(Importer::Plan(file, {}, planned, error)) << error;
  // Checked before the import below, which writes for real; the journal was cleared after the
  // set-up, so any write of the plan would show here.
  EXPECT_EQ(RepositoryWrites(), 0);
  const Outcome outcome = ImportText(text);
  ASSERT_TRUE(outcome.imported) << outcome.error;
  ASSERT_EQ(planned.presets.size(), outcome.result.presets.size());
  // Walk is taken and becomes Walk_1; that is taken too, and the next suffix is added to the name
  // already tried, which gives Walk_1_2.
  EXPECT_EQ(Importer::Describe(planned.presets[1]),
            R"(saved preset of StaticMode "Walk" as "Walk_1_2" into VQMPreset2)");
  struct Expected {
    VisQuality::PresetID id;
    const char* name;
  };
  // A user preset keeps a duplicate name; a saved one avoids every name its family shows,
  // the fixed presets' and the user presets' included, and those it took before.
  const Expected expected[] = {{VisQuality::User3, "Fast"},
                               {VisQuality::VQMPreset2, "Walk_1_2"},
                               {VisQuality::VQMPreset4, "High_1"},
                               {VisQuality::VQMPreset5, "Fast_1"},
                               {VisQuality::VQMPreset6, "VQM_User_1"},
                               {VisQuality::VQMPreset1, "Standard_1"},
                               {VisQuality::VQMPreset2, "Walk"}};
  // The order is that of the file. An empty name becomes VQM_User_1, Standard clashes with a fixed
  // preset of the ray-traced mode, and the last Walk keeps its name because the other Walk belongs
  // to StaticMode.
  ASSERT_EQ(outcome.result.presets.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Importer::Placement& placement = outcome.result.presets[i];
    EXPECT_EQ(placement.id, expected[i].id) << i;
    EXPECT_EQ(placement.name, expected[i].name) << i;
    EXPECT_FALSE(placement.replaced);
    // The plan must name the very slot the import then used, or a preview shown to a user would
    // mislead.
    EXPECT_EQ(planned.presets[i].id, placement.id) << i;
    EXPECT_EQ(VisQualityRepository::GetPresetName(placement.id, VisQualityPresetFile::ModeOf(placement.kind)),
              expected[i].name);
  }
  EXPECT_EQ(outcome.result.overrides, Importer::NoOverridesInFile);
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::User1, VisQuality::StaticMode), Rasterizer("0.5"));
  // All seven presets go through one batch, so they are stored together. The plan has opened none.
  EXPECT_EQ(std::count(VisQualityJournal::Lines().begin(), VisQualityJournal::Lines().end(), "Repository BeginBatch"),
            1);
}

// Mended: a preset imported into another slot kept group entries naming the slot it was
// exported from, so its group combos named another preset.
TEST_F(PresetFile, GroupEntriesNamingTheSourceSlotNameTheNewOne) {
  // Left open after the colon of "ShadingGr", so that each preset adds its own entry: the user
  // preset names its own slot, the saved one names a fixed preset.
  const std::string lod = R"("AllowSSAO": "true", "GroundReflMode": "Off", "LODQuality": "0.7", "ShadingGr": )";
  const std::string presets =
      R"({"kind": "user", "name": "Fast", "slot": "User1", "values": {"StaticMode": {)" + lod + R"("User1"}}},)" +
      R"({"kind": "saved", "name": "Walk", "slot": "VQMPreset1", "values": {"StaticMode": {)" + lod + R"("High"}}})";
  struct Case {
    const char* what;
    int version;
    const char* userGroup;
    const char* summary;
  };
  // Version 1 files hold no slot: their group entries are stored as they are.
  const Case cases[] = {
      {"version 2", 2, "User2", R"(user preset "Fast" into User2; group entries ShadingGr now name User2, not User1)"},
      {"version 1", 1, "User1", R"(user preset "Fast" into User2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisQualityRepository::Open(":memory:");
    // Takes the slot the file's preset came from and so forces it into User2, which is what makes
    // its entry for User1 out of date.
    StoreUserPreset(VisQuality::User1, "Taken", Rasterizer("0.5"));
    std::string text = FileWith(presets, "", c.version);
    // The same presets without their "slot" members, since a version 1 file that has them is
    // refused for an unknown key.
    if (c.version == 1)
      for (const char* slot : {R"("slot": "User1", )", R"("slot": "VQMPreset1", )"})
        text.erase(text.find(slot), std::string(slot).size());
    const Outcome outcome = ImportText(text);
    ASSERT_TRUE(outcome.imported) << outcome.error;
    KORUnicodeString group;
    VisQualityRepository::GetPresetData(VisQuality::User2, VisQuality::StaticMode).GetValue("ShadingGr", group);
    EXPECT_EQ(group, c.userGroup);
    // The summary tells of the renamed entry only where one was changed, so the version 1 text
    // ends at the slot.
    EXPECT_EQ(Importer::Describe(outcome.result.presets[0]), c.summary);
    // An entry naming another preset, and a preset landing in its own slot, change nothing.
    VisQualityRepository::GetPresetData(VisQuality::VQMPreset1, VisQuality::StaticMode).GetValue("ShadingGr", group);
    EXPECT_EQ(group, "High");
    EXPECT_EQ(Importer::Describe(outcome.result.presets[1]), R"(saved preset of StaticMode "Walk" into VQMPreset1)");
  }
}

// Mended: a user preset stored without some of the catalogue's parameters was exported, and the
// import of that very file refused it whole.
TEST_F(PresetFile, WhatExportWritesImportTakesBackFillingMissingValuesFromDefault) {
  // AllowSSAO is missing here, and Denoiser in the preset after it; the import has to complete
  // both.
  StoreUserPreset(VisQuality::User1, "Old", Values({{"GroundReflMode", "Planar"}, {"LODQuality", "0.5"}}));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::GIStaticMode, "Night", Values({{"SamplesPerPixel", "256"}}));
  const std::string exported = ExportText();
  // The export writes what is stored.
  EXPECT_EQ(exported.find(R"("AllowSSAO")", exported.find(R"("presets")")), std::string::npos);

  const Outcome outcome = ImportText(exported);
  ASSERT_TRUE(outcome.imported) << outcome.error;
  // The import goes to User2, as User1 still holds the preset it was exported from. Only the
  // absent value is filled; the two stored ones stay as they were.
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::User2, VisQuality::StaticMode),
            Values({{"AllowSSAO", "false"}, {"GroundReflMode", "Planar"}, {"LODQuality", "0.5"}}));
  EXPECT_EQ(Importer::Describe(outcome.result.presets[0]),
            R"(user preset "Old" into User2; AllowSSAO filled from Default)");
  // The catalogue gives Default no ray-traced values: the mode's initial preset fills them.
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::VQMPreset2, VisQuality::GIStaticMode),
            Values({{"Denoiser", "true"}, {"SamplesPerPixel", "256"}}));
  EXPECT_EQ(Importer::Describe(outcome.result.presets[1]),
            R"(saved preset of GIStaticMode "Night" as "Night_1" into VQMPreset2; Denoiser filled from Standard)");
  // A complete preset is stored as the file gives it.
  const Outcome complete = ImportText(FileWith(UserEntry("Whole")));
  ASSERT_TRUE(complete.imported) << complete.error;
  // An empty list of filled names means that the import added nothing, even though the preset has
  // no ShadingGr.
  EXPECT_TRUE(complete.result.presets[0].filled.empty());
}

TEST_F(PresetFile, ImportReplacesOnlyThePresetsAskedForByName) {
  StoreUserPreset(VisQuality::User1, "Fast", Rasterizer("0.5"));
  StoreSavedPreset(VisQuality::VQMPreset1, VisQuality::StaticMode, "Walk", Rasterizer("0.8"));
  const std::string file = FileWith(UserEntry("Fast") + "," + SavedEntry("Walk"));
  // The request holds the names to replace and whether to replace the overrides. Walk is listed
  // and so takes over the slot of its namesake under the same name; Fast is not listed and is
  // added beside the existing one.
  const Outcome outcome = ImportText(file, {{"Walk"}, false});
  ASSERT_TRUE(outcome.imported) << outcome.error;
  ASSERT_EQ(outcome.result.presets.size(), 2u);
  EXPECT_EQ(outcome.result.presets[0].id, VisQuality::User2);
  EXPECT_FALSE(outcome.result.presets[0].replaced);
  EXPECT_EQ(outcome.result.presets[1].id, VisQuality::VQMPreset1);
  EXPECT_TRUE(outcome.result.presets[1].replaced);
  EXPECT_EQ(outcome.result.presets[1].name, "Walk");
  // The stored values are now those of the file: LODQuality is 0.4 where it was 0.8.
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::VQMPreset1, VisQuality::StaticMode),
            Values({{"AllowSSAO", "false"}, {"GroundReflMode", "Off"}, {"LODQuality", "0.4"}}));
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::User1, VisQuality::StaticMode), Rasterizer("0.5"));

  VisQualityJournal::Clear();
  // A name to replace that the file does not hold refuses the whole import, so a slip of the
  // keyboard cannot turn a replacement into an added copy.
  const Outcome typo = ImportText(file, {{"Wlak"}, false});
  EXPECT_FALSE(typo.imported);
  EXPECT_EQ(typo.error, "replace \"Wlak\": the file holds no preset of that name");
  EXPECT_EQ(RepositoryWrites(), 0);
}

TEST_F(PresetFile, ImportWritesNothingWhenAKindHasTooFewFreeSlots) {
  // Fills nine of the ten user slots, which leaves User10 as the one free place for the two user
  // presets of the file.
  for (int id = VisQuality::User1; id <= VisQuality::User9; ++id)
    StoreUserPreset(static_cast<VisQuality::PresetID>(id), "Mine", Rasterizer("0.5"));
  VisQualityJournal::Clear();
  // The saved preset comes first in the file and has free slots, so an importer that stored
  // presets one by one would have written it before it noticed the shortage.
  const Outcome outcome = ImportText(FileWith(SavedEntry("Walk") + "," + UserEntry("A") + "," + UserEntry("B")));
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.error, "not enough free slots: 2 user presets to add, 1 free of User1 to User10");
  EXPECT_EQ(RepositoryWrites(), 0);
  EXPECT_FALSE(VisQualityRepository::GetIsActive(VisQuality::User10, VisQuality::StaticMode));
  EXPECT_FALSE(VisQualityRepository::GetIsVQMPresetActive(VisQuality::VQMPreset1, VisQuality::StaticMode));

  // A replacement needs no slot.
  const Outcome replacing = ImportText(FileWith(UserEntry("Mine") + "," + UserEntry("B")), {{"Mine"}, false});
  EXPECT_TRUE(replacing.imported) << replacing.error;
}

TEST_F(PresetFile, OverridesInForceAreReplacedOnlyWhenAsked) {
  ASSERT_TRUE(VisQualityRepository::SetOverrideParameters({"AllowSSAO"}, VisQuality::StaticMode));
  const std::string file =
      FileWith("", R"(, "overrides": {"names": ["LODQuality"], "values": {"DynamicMode": {"LODQuality": "0.1"}}})");
  // Without the request the import still succeeds. The overrides in force stay, and the result
  // says that those of the file were left out.
  const Outcome kept = ImportText(file);
  ASSERT_TRUE(kept.imported) << kept.error;
  EXPECT_EQ(kept.result.overrides, Importer::OverridesLeftOut);
  EXPECT_EQ(VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode).Values(),
            KORListValKORUnicodeString({"AllowSSAO"}).Values());

  const Outcome replaced = ImportText(file, {{}, true});
  ASSERT_TRUE(replaced.imported) << replaced.error;
  EXPECT_EQ(replaced.result.overrides, Importer::OverridesWritten);
  // The list is replaced and not added to: AllowSSAO is gone from it.
  EXPECT_EQ(VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode).Values(),
            KORListValKORUnicodeString({"LODQuality"}).Values());
  EXPECT_EQ(VisQualityRepository::GetOverrideData(VisQuality::DynamicMode), Values({{"LODQuality", "0.1"}}));

  // A request to replace something the file does not hold is an error, as it is for preset names.
  // A file with neither presets nor overrides is refused as well.
  EXPECT_EQ(ImportText(FileWith(UserEntry("A")), {{}, true}).error, "replace overrides: the file holds no overrides");
  EXPECT_EQ(ImportText(FileWith("")).error, "the file holds no preset and no overrides");
}

TEST_F(PresetFile, EveryRefusalNamesItsPathAndWritesNothing) {
  struct Case {
    const char* what;
    std::string file;
    const char* error;
  };
  // Ends after the colon, so each case supplies the LODQuality value itself and may add further
  // members behind it.
  const std::string lod = R"("AllowSSAO": "true", "GroundReflMode": "Off", "LODQuality": )";
  // The faults cover each layer in turn: the catalogue's parameters and modes, the form and range
  // of a value, the kind and its mode, the version and the overrides. "1.50" lies within the range
  // of 0.0 to 2.0 and is refused only for its form, since one decimal is expected; "off" fails
  // because the case of letters counts.
  const Case cases[] = {
      {"unknown parameter", FileWith(UserEntry("A", lod + R"("0.7", "Bloom": "true")")),
       R"($.presets[0].values.StaticMode.Bloom: "Bloom" is not a parameter of StaticMode in the catalogue in force)"},
      {"parameter of another mode", FileWith(UserEntry("A", lod + R"("0.7", "Denoiser": "true")")),
       R"($.presets[0].values.StaticMode.Denoiser: "Denoiser" is not a parameter of StaticMode)"},
      {"out of range", FileWith(UserEntry("A", lod + R"("2.5")")),
       R"($.presets[0].values.StaticMode.LODQuality: "2.5" is outside the range "0.0;2.0")"},
      {"not canonical", FileWith(UserEntry("A", lod + R"("1.50")")),
       R"($.presets[0].values.StaticMode.LODQuality: "1.50" is not a number in "%.1f" form)"},
      {"not an entry", FileWith(UserEntry("A", R"("AllowSSAO": "true", "GroundReflMode": "off", "LODQuality": "1.0")")),
       R"($.presets[0].values.StaticMode.GroundReflMode: "off" is not an entry of "Off;Planar")"},
      {"group naming no preset", FileWith(UserEntry("A", lod + R"("1.0", "ShadingGr": "Best")")),
       R"($.presets[0].values.StaticMode.ShadingGr: "Best" is not a preset id name)"},
      {"unknown kind", FileWith(SavedEntry("A", "favourite")),
       R"($.presets[0].kind: "favourite" is not a kind of preset (user, saved, saved-gi))"},
      {"values of another mode",
       FileWith(R"({"kind": "saved-gi", "name": "A", "values": {"StaticMode": {"LODQuality": "1.0"}}})"),
       "$.presets[0].values: a saved-gi preset holds its values under GIStaticMode alone"},
      {"wrong version", R"({"format": "VisQualityPresets", "version": 3, "presets": []})",
       "$.version: version 3 is not read here; this host reads versions 1 to 2"},
      {"a slot in a version 1 file",
       FileWith(R"({"kind": "user", "name": "A", "slot": "User1", "values": {"StaticMode": {}}})"),
       "$.presets[0].slot: unknown key"},
      {"a slot of another kind",
       FileWith(R"({"kind": "saved", "name": "A", "slot": "User1", "values": {"StaticMode": {}}})", "", 2),
       R"($.presets[0].slot: "User1" is not a slot of a saved preset (VQMPreset1 to VQMPreset10))"},
      {"not a preset file", R"({"format": 1, "parameters": [], "presets": []})",
       R"($.format: must be "VisQualityPresets": this is not a preset file)"},
      {"unknown key", FileWith(R"({"kind": "user", "name": "A", "colour": "red", "values": {}})"),
       "$.presets[0].colour: unknown key"},
      {"unknown override name", FileWith("", R"(, "overrides": {"names": ["LODQuality", "Bloom"], "values": {}})"),
       R"($.overrides.names[1]: "Bloom" is not a parameter of the catalogue in force)"},
      {"override value",
       FileWith("", R"(, "overrides": {"names": [], "values": {"StaticMode": {"LODQuality": "9.0"}}})"),
       R"($.overrides.values.StaticMode.LODQuality: "9.0" is outside the range "0.0;2.0")"},
  };
  for (const Case& c : cases) {
    VisQualityJournal::Clear();
    const Outcome outcome = ImportText(c.file);
    EXPECT_FALSE(outcome.imported) << c.what;
    // Only the start of the message is compared, so it must open with the path, and an expected
    // text may leave out the end.
    EXPECT_EQ(outcome.error.substr(0, std::string(c.error).size()), c.error) << c.what << ": " << outcome.error;
    EXPECT_EQ(RepositoryWrites(), 0) << c.what;
  }
}

TEST_F(PresetFile, AHostileFileIsRefusedWhole) {
  struct Case {
    const char* what;
    std::string file;
    const char* error;
  };
  // As many blanks as the cap allows in all; added to a sound file they push it over, and the size
  // alone is at fault.
  const std::string padding(VisQualityPresetFileReader::MaxFileBytes, ' ');
  std::string manyPresets;
  // Runs from 0 to 30 inclusive and so makes 31 entries, one more than a file may hold.
  for (int i = 0; i <= 30; ++i) manyPresets += (i ? "," : "") + UserEntry("P" + std::to_string(i));
  // Some texts sit close to a valid one. 4294967297 is 2^32 + 1 and would turn into the valid
  // version 1 if cut to 32 bits. 1.0 equals a known version but is not written as an integer. The
  // value in five brackets is far from the nesting limit, so it is refused for its type.
  const Case cases[] = {
      {"huge", FileWith(UserEntry("A")) + padding, "larger than 1048576 bytes"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64 levels"},
      {"nested within the schema", FileWith(UserEntry("A", R"("LODQuality": [[[[["1.0"]]]]])")),
       "$.presets[0].values.StaticMode.LODQuality: must be a string"},
      {"too many presets", FileWith(manyPresets), "$.presets: holds more than 30 entries"},
      {"a long name", FileWith(UserEntry(std::string(1001, 'x'))), "$.presets[0].name: longer than 1000 bytes"},
      {"a control character", FileWith(UserEntry("A\\u0007")), "$.presets[0].name: holds a control character"},
      {"invalid UTF-8", FileWith(UserEntry("Caf\xe9")), "malformed JSON"},
      {"a duplicate key", R"({"format": "VisQualityPresets", "version": 1, "version": 1, "presets": []})",
       "$: key \"version\" appears twice"},
      {"a number for a name", FileWith(R"({"kind": "user", "name": 5, "values": {"StaticMode": {}}})"),
       "$.presets[0].name: must be a string"},
      {"a number for a value", FileWith(UserEntry("A", R"("LODQuality": 1.0)")),
       "$.presets[0].values.StaticMode.LODQuality: must be a string"},
      {"an object for the presets", R"({"format": "VisQualityPresets", "version": 1, "presets": {}})",
       "$.presets: must be an array"},
      {"a version past int", R"({"format": "VisQualityPresets", "version": 4294967297, "presets": []})",
       "$.version: is outside the integer range"},
      {"a version past double", R"({"format": "VisQualityPresets", "version": 1e400, "presets": []})",
       "malformed JSON: [json.exception.out_of_range.406] number overflow"},
      {"a fraction for the version", R"({"format": "VisQualityPresets", "version": 1.0, "presets": []})",
       "$.version: must be an integer"},
      {"an array at the top", "[]", "$: must be an object"},
      {"truncated", FileWith(UserEntry("A")).substr(0, 60), "malformed JSON"},
      {"empty", "", "malformed JSON"},
  };
  for (const Case& c : cases) {
    VisQualityPresetFile file;
    // A version of -1 cannot come from a file, where the lowest is 0. If it is still there after
    // the call, the reader has left the caller's object alone.
    file.qualityManagerVersion = -1;
    std::string error;
    EXPECT_FALSE(VisQualityPresetFileReader::ReadText(c.file, file, error)) << c.what;
    // Looked for anywhere in the message, as the parser puts details of its own around some of
    // these texts.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(file.qualityManagerVersion, -1) << c.what;
  }
}

TEST_F(PresetFile, FilesAreReadAndWrittenWholeOrNotAtAll) {
  StoreUserPreset(VisQuality::User1, "Fast", Rasterizer("0.5"));
  VisQualityPresetFile file;
  std::string error;
  ASSERT_TRUE(VisQualityPresetExporter::Collect(VisQualityPresetExporter::All(), file, error)) << error;
  const std::string folder = TestScratchPath("preset-files");
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/presets.json";
  // Written for real first, so that the failed writes further down have an existing file to leave
  // unharmed.
  ASSERT_TRUE(VisQualityPresetFileWriter::WriteFile(file, path, error)) << error;
  VisQualityPresetFile read;
  ASSERT_TRUE(VisQualityPresetFileReader::ReadFile(path, read, error)) << error;
  ASSERT_EQ(read.presets.size(), 1u);
  EXPECT_EQ(read.presets[0].values, Rasterizer("0.5"));
  // No ".partial" file may stay beside the target after a successful write.
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));

  EXPECT_FALSE(VisQualityPresetFileWriter::WriteFile(file, folder + "/missing/presets.json", error));
  EXPECT_EQ(error, folder + "/missing/presets.json: cannot be written: No such file or directory");
  // A folder can be opened on some systems, so it has to be refused for what it is and not for
  // what reading it gives.
  EXPECT_FALSE(VisQualityPresetFileReader::ReadFile(folder, read, error));
  EXPECT_EQ(error, folder + ": not a regular file");
  // An export to a link is refused: the link stays, and what it points to is not written.
  const std::string link = folder + "/link.json";
  // The link points to the good file. Writing through it would change that file, and renaming over
  // it would destroy the link.
  std::filesystem::create_symlink(path, link);
  EXPECT_FALSE(VisQualityPresetFileWriter::WriteFile(file, link, error));
  EXPECT_EQ(error, link + ": not a regular file; it is left as it is");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // A lone \xe9 is Latin-1 and not valid UTF-8, so the text cannot be made into JSON.
  file.presets[0].name = "Caf\xe9";
  EXPECT_FALSE(VisQualityPresetFileWriter::WriteFile(file, path, error));
  EXPECT_EQ(error.rfind("a name or value cannot be written", 0), 0u) << error;
  ASSERT_TRUE(VisQualityPresetFileReader::ReadFile(path, read, error)) << error;
  // The failed write was aimed at this very path, so finding the old name shows that the earlier
  // content was not cut short or replaced.
  EXPECT_EQ(read.presets[0].name, "Fast");
  std::filesystem::remove_all(folder);
}

// The controls of every kind, written as JSON escapes or as raw UTF-8, are refused in a name,
// and the error shows each escaped; other format characters are text.
TEST_F(PresetFile, NamesRefuseControlsAndRefusalsNeverPrintThem) {
  struct Case {
    std::string name;   // as written in the file
    const char* shown;  // the control as the error shows it; null: the name is accepted
  };
  // The raw bytes are UTF-8: \xc2\x9f gives U+009F. Some literals are split because a hex escape
  // takes every hex digit that follows, so the "e" of "evil" or a "B" would become part of the
  // last byte.
  const Case cases[] = {
      {"A\\u0007", "U+0007"},
      {"A\\u007f", "U+007F"},
      {"A\\u0085", "U+0085"},
      {"A\xc2\x9f", "U+009F"},
      {"A\\u2028B", "U+2028"},
      {"A\xe2\x80\xa9", "U+2029"},
      {"A\\u202aB", "U+202A"},
      {"\xe2\x80\xae"
       "evil",
       "U+202E"},
      {"A\\u2066B", "U+2066"},
      {"A\xe2\x81\xa9", "U+2069"},
      {"Caf\xc3\xa9", nullptr},
      {"A\\u200dB", nullptr},  // ZWJ
      {"A\xe2\x80\x8f"
       "B",
       nullptr},  // the right-to-left mark is no embedding
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisQualityJournal::Clear();
    const Outcome outcome = ImportText(FileWith(UserEntry(c.name)));
    // A null marks a name that must pass. The check is on the import as a whole, so such a name
    // has to get through the reader and the importer.
    if (!c.shown) {
      EXPECT_TRUE(outcome.imported) << outcome.error;
      continue;
    }
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.error, std::string("$.presets[0].name: holds a control character (") + c.shown + ")");
    EXPECT_EQ(RepositoryWrites(), 0);
  }

  // Where the refused text is part of the error (a key, invalid bytes), it is escaped.
  struct Shown {
    std::string file;
    const char* error;
  };
  // Here the offending text is itself part of the path or of the parser's message, so an error
  // that simply quoted it would print it.
  const Shown shown[] = {
      {FileWith(UserEntry("A", "\"LOD\xc2\x85Quality\": \"0.7\"")),
       "$.presets[0].values.StaticMode.LOD<U+0085>Quality: holds a control character (U+0085)"},
      {FileWith(UserEntry("A", "\"LOD\xe2\x80\xaeQuality\": \"0.7\"")),
       "$.presets[0].values.StaticMode.LOD<U+202E>Quality: holds a control character (U+202E)"},
      {FileWith(UserEntry("Caf\xe9")), "<E9>"},
  };
  for (const Shown& s : shown) {
    const Outcome outcome = ImportText(s.file);
    EXPECT_NE(outcome.error.find(s.error), std::string::npos) << outcome.error;
    // Checks each message for all three raw sequences, whichever of them the file held.
    for (const char* raw : {"\xc2\x85", "\xe2\x80\xae", "\xe9"})
      EXPECT_EQ(outcome.error.find(raw), std::string::npos) << outcome.error;
  }
}

// Tries both sides of the lower limit: -1 is refused with the permitted range, 0 is imported.
TEST_F(PresetFile, AQualityManagerVersionIsNeverNegative) {
  const Outcome refused =
      ImportText(R"({"format": "VisQualityPresets", "version": 1, "qualityManagerVersion": -1, "presets": [)" +
                 UserEntry("A") + "]}");
  EXPECT_FALSE(refused.imported);
  EXPECT_EQ(refused.error, "$.qualityManagerVersion: must be an integer from 0 to 2147483647");
  EXPECT_TRUE(ImportText(R"({"format": "VisQualityPresets", "version": 1, "qualityManagerVersion": 0, "presets": [)" +
                         UserEntry("A") + "]}")
                  .imported);
}
