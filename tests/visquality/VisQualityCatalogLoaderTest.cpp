#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityCatalogLoader.h"
#include "visquality/VisQualitySettings.h"

namespace {

using Json = nlohmann::ordered_json;

// The smallest catalogue with a group, a bool, an int, an enum, a condition and a preset. The
// fault cases reach into it by index (0 is Gr, 1 Flag, 2 Count, 3 Kind), so a change of order
// breaks their paths. Gr has no preset value, and the keys "modes" and "tools" are left out, which
// makes the loader's defaults visible.
Json ValidCatalog() {
  return Json::parse(R"({
    "format": 1,
    "parameters": [
      {"name": "Gr", "type": "Group", "modes": ["StaticMode"]},
      {"name": "Flag", "type": "Bool", "modes": ["StaticMode"]},
      {"name": "Count", "type": "Int", "modes": ["StaticMode"], "range": "0;10", "softRange": "0;5"},
      {"name": "Kind", "type": "Enum", "modes": ["StaticMode"], "range": "A;B",
       "conditions": [{"when": [["Flag", "true"]], "effect": "Hide"}]}
    ],
    "presets": [
      {"id": "Default", "displayNames": {"StaticMode": "Default"},
       "values": {"StaticMode": {"Flag": "true", "Count": "3", "Kind": "A"}}}
    ]})");
}

}  // namespace

// Looks up each name in the list, then collects what the catalogue uses over its modes, and last
// checks its groups and presets. A parameter renamed or dropped in the default catalogue fails
// here with its name.
TEST(VisQualityCatalogLoader, DefaultCatalogueCoversEveryParameterTheLibraryNames) {
  std::string error;
  const auto catalog = VisQualityCatalogLoader::LoadFile(DefaultCatalog(), error);
  ASSERT_TRUE(catalog) << error;
  const char* const named[] = {"Denoiser",
                               "AllowDoF",
                               "GaussSize",
                               "GaussWeight",
                               "GaussFiltering",
                               "MaxPathDepth",
                               "MinPathDepth",
                               "PathDepth",
                               "CausticPathDepth",
                               "FinalNoOfPhotons",
                               "CausticNoOfPhotons",
                               "GIDownsamplingFactor",
                               "DownsamplingFactor",
                               "LODQuality",
                               "PhotonRadius",
                               "CausticRadius",
                               "GlossyThreshold",
                               "MaxSampleLuminance",
                               "EnableSampleLuminance",
                               "WavefrontCausticPhotons",
                               "WavefrontCausticPhotonsRadius",
                               "SamplingFactor",
                               "RoughnessThreshold",
                               "CullMinPixelSize",
                               "SSAOMaxBlurLevel",
                               "MaxBloomQuality",
                               "GroundReflMode",
                               "InterObjReflMode",
                               "AllowSSAO",
                               "AllowBloom",
                               "AllowOutline",
                               "AllowGroundShadow",
                               "AllowInterObjShadow",
                               "AllowAreaLightShadows",
                               "SamplesPerFrame",
                               "SamplesPerPixel",
                               "StartIteration",
                               "LightTracing",
                               "FastSubsurfaceScattering",
                               "RayOffset",
                               "MaxRenderTime",
                               "RefractiveShadows",
                               "GIAccumulativeSettingsGr",
                               "GIDownsamplingGr"};
  for (const char* name : named) EXPECT_TRUE(catalog->FindParameter(name)) << name;
  EXPECT_EQ(catalog->FindParameter("GIDownsamplingGr")->type, VisQuality::Group);
  // With a mode given, a parameter is found only if it belongs to that mode: Denoiser is known to
  // the ray traced still mode but not to the rasterized one.
  EXPECT_TRUE(catalog->FindParameter("Denoiser", VisQuality::GIStaticMode));
  EXPECT_FALSE(catalog->FindParameter("Denoiser", VisQuality::StaticMode));

  // A parameter listed in several modes is met once for each; the sets absorb the repeats.
  std::set<int> types, linkModes, effects;
  for (int mode = 1; mode < VisQuality::RenderModeCount; ++mode) {
    for (const KORUnicodeString& name : catalog->GetParamList(static_cast<VisQuality::RenderMode>(mode)).Values()) {
      const VisQualityCatalog::Parameter* p = catalog->FindParameter(name);
      types.insert(p->type);
      linkModes.insert(p->linkMode);
      for (const auto& condition : p->conditions) effects.insert(static_cast<int>(condition.effect));
    }
  }
  // The sets must match exactly: each of these types, link modes and effects has to occur at least
  // once in the default catalogue, and one that is not listed here fails too.
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(linkModes, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(effects, (std::set<int>{0, 1}));

  // The GI downsampling group holds one parameter: the next entry is a group or the end.
  const KORListValKORUnicodeString gi = catalog->GetParamList(VisQuality::GIStaticMode);
  // Positions in this list count from 1, so a result above 0 means found, and Size() is itself the
  // last valid position.
  const int group = gi.Locate("GIDownsamplingGr");
  // Stops the test here when the group is missing, as the next lines index the list with its
  // position.
  ASSERT_GT(group, 0);
  EXPECT_EQ(gi[group + 1], "GIDownsamplingFactor");
  // The bound comes first so that the list is not read past its end. With 10 entries and the group
  // at 9, its parameter is at 10, and 11 > 10 settles it without reading gi[11].
  EXPECT_TRUE(group + 2 > gi.Size() || catalog->FindParameter(gi[group + 2])->type == VisQuality::Group);

  // Fixed presets are there; optional user and saved slots only in part.
  for (VisQuality::PresetID id : {VisQuality::Low, VisQuality::Medium, VisQuality::High, VisQuality::Ultra,
                                  VisQuality::Default, VisQuality::Custom, VisQuality::Immersive})
    EXPECT_TRUE(catalog->FindPresetValues(id, VisQuality::StaticMode)) << VisQuality::Convert(id).str();
  // These presets are looked up in the ray traced still mode, the others above in the rasterized
  // one, since a preset need not have values in each mode.
  for (VisQuality::PresetID id : {VisQuality::Standard, VisQuality::OptInterior, VisQuality::OptCaustics})
    EXPECT_TRUE(catalog->FindPresetValues(id, VisQuality::GIStaticMode)) << VisQuality::Convert(id).str();
  // Counts the slots the catalogue declares; FindPreset gives null for the others. The loop steps
  // through the ids by number, so User1 to User10 must stay consecutive, as must the saved ones
  // below.
  int userSlots = 0, savedSlots = 0;
  for (int id = VisQuality::User1; id <= VisQuality::User10; ++id)
    userSlots += catalog->FindPreset(static_cast<VisQuality::PresetID>(id)) != nullptr;
  for (int id = VisQuality::VQMPreset1; id <= VisQuality::VQMPreset10; ++id)
    savedSlots += catalog->FindPreset(static_cast<VisQuality::PresetID>(id)) != nullptr;
  // Strict on both sides, so that declared and undeclared slots both occur: from 1 to 9 of the
  // ten.
  EXPECT_GT(userSlots, 0);
  EXPECT_LT(userSlots, 10);
  EXPECT_GT(savedSlots, 0);
  EXPECT_LT(savedSlots, 10);
  // Dereferenced to compare the values themselves; comparing the pointers would only tell that two
  // tables exist.
  EXPECT_NE(*catalog->FindPresetValues(VisQuality::High, VisQuality::StaticMode),
            *catalog->FindPresetValues(VisQuality::High, VisQuality::DynamicMode));
  EXPECT_EQ(*catalog->FindPreset(VisQuality::Custom)->displayName[VisQuality::GIStaticMode], "Custom");
}

// Follows the minimal catalogue through the loader and checks what it copies from the JSON as well
// as what it adds where the JSON is silent.
TEST(VisQualityCatalogLoader, ValidCatalogueGivesItsMetadataAndFillsGroupEntries) {
  std::string error;
  const auto catalog = VisQualityCatalogLoader::LoadText(ValidCatalog().dump(), error);
  ASSERT_TRUE(catalog) << error;
  EXPECT_EQ(catalog->GetParamList(VisQuality::StaticMode), (KORListValKORUnicodeString{"Gr", "Flag", "Count", "Kind"}));
  // Each parameter here belongs to StaticMode, so the list for no particular mode has the same
  // entries in the same order.
  EXPECT_EQ(catalog->GetParamList(VisQuality::NoMode), catalog->GetParamList(VisQuality::StaticMode));
  EXPECT_EQ(catalog->FindParameter("Count")->softRange, "0;5");
  // Kind declares a range but no soft range, and the soft range then equals the range.
  EXPECT_EQ(catalog->FindParameter("Kind")->softRange, "A;B");
  KORUnicodeString group;
  // The JSON gives Gr no value; the loader adds the preset's "Default" for it. GetValue returns 0
  // when the name has a value.
  ASSERT_EQ(catalog->FindPresetValues(VisQuality::Default, VisQuality::StaticMode)->GetValue("Gr", group), 0);
  EXPECT_EQ(group, "Default");
  const VisQualityParamConditionList& conditions = catalog->FindParameter("Kind")->conditions;
  // Guards the indexing below. Unlike the parameter list, the condition list counts from 0.
  ASSERT_EQ(conditions.Size(), 1);
  EXPECT_EQ(conditions[0].pairs.at(0).first, "Flag");
  EXPECT_EQ(conditions[0].effect, VisQualityParamConditionList::Hide);
  EXPECT_TRUE(catalog->HasTools(4));  // all tools types when the catalogue does not list them
}

// Each case applies one fault to a valid catalogue and expects the load to fail with an error that
// names both the place and the reason. A new rule in the loader is covered by adding a row.
TEST(VisQualityCatalogLoader, RejectsEachFaultNamingWhatAndWhere) {
  // The fault text only labels a failed expectation. The damage edits the parsed catalogue in
  // place; where is the JSON path the error must name, and what is a fragment of its reason, so
  // the rest of the wording may change freely.
  struct Case {
    const char* fault;
    std::function<void(Json&)> damage;
    const char* where;
    const char* what;
  };
  const Case cases[] = {
      {"unknown top-level key", [](Json& c) { c["colour"] = 1; }, "$.colour", "unknown key"},
      {"wrong format", [](Json& c) { c["format"] = 2; }, "$.format", "must be 1"},
      {"missing parameters", [](Json& c) { c.erase("parameters"); }, "$", "missing key \"parameters\""},
      {"unknown type", [](Json& c) { c["parameters"][1]["type"] = "Boolean"; }, "$.parameters[1].type",
       "not a parameter type"},
      {"duplicate name", [](Json& c) { c["parameters"][2]["name"] = "Flag"; }, "$.parameters[2].name",
       "declared twice"},
      {"range not MIN;MAX", [](Json& c) { c["parameters"][2]["range"] = "0-10"; }, "$.parameters[2].range", "MIN;MAX"},
      {"reversed range", [](Json& c) { c["parameters"][2]["range"] = "10;0"; }, "$.parameters[2].range", "MIN <= MAX"},
      {"soft range outside", [](Json& c) { c["parameters"][2]["softRange"] = "0;20"; }, "$.parameters[2].softRange",
       "not within"},
      {"range on a bool", [](Json& c) { c["parameters"][1]["range"] = "0;1"; }, "$.parameters[1].range",
       "takes no range"},
      {"unknown link mode", [](Json& c) { c["parameters"][1]["linkMode"] = "Follow"; }, "$.parameters[1].linkMode",
       "not a link mode"},
      {"hidden in a foreign mode", [](Json& c) { c["parameters"][1]["hidden"] = {"VRMode"}; },
       "$.parameters[1].hidden[0]", "not a parameter of VRMode"},
      {"non-canonical disabled value",
       [](Json& c) {
         // The inner braces make a JSON object, as a list of pairs that start with a string does.
         // The value 3.0 lies within 0;10, so it is the form that is refused: an Int is written
         // "3".
         c["parameters"][2]["disabled"] = {{"StaticMode", "3.0"}};
       },
       "$.parameters[2].disabled.StaticMode", "\"%d\" form"},
      {"condition on an unknown parameter", [](Json& c) { c["parameters"][3]["conditions"][0]["when"][0][0] = "Nope"; },
       "$.parameters[3].conditions[0].when[0][0]", "not a parameter"},
      {"condition value not canonical", [](Json& c) { c["parameters"][3]["conditions"][0]["when"][0][1] = "yes"; },
       "$.parameters[3].conditions[0].when[0][1]", "not \"true\" or \"false\""},
      {"unknown effect", [](Json& c) { c["parameters"][3]["conditions"][0]["effect"] = "Grey"; },
       "$.parameters[3].conditions[0].effect", "\"Hide\" or \"Disable\""},
      {"unknown preset id", [](Json& c) { c["presets"][0]["id"] = "Best"; }, "$.presets[0].id", "not a preset id name"},
      {"value out of range", [](Json& c) { c["presets"][0]["values"]["StaticMode"]["Count"] = "11"; },
       "$.presets[0].values.StaticMode.Count", "outside the range"},
      {"value in another form", [](Json& c) { c["presets"][0]["values"]["StaticMode"]["Flag"] = "TRUE"; },
       "$.presets[0].values.StaticMode.Flag", "not \"true\" or \"false\""},
      {"value not an entry", [](Json& c) { c["presets"][0]["values"]["StaticMode"]["Kind"] = "C"; },
       "$.presets[0].values.StaticMode.Kind", "not an entry"},
      {"value missing", [](Json& c) { c["presets"][0]["values"]["StaticMode"].erase("Count"); },
       "$.presets[0].values.StaticMode", "no value for \"Count\""},
      {"value of a foreign parameter", [](Json& c) { c["presets"][0]["values"]["StaticMode"]["Other"] = "1"; },
       "$.presets[0].values.StaticMode.Other", "not a parameter of StaticMode"},
      {"initial preset without values",
       [](Json& c) {
         // Default has values for StaticMode only, so it cannot be what DynamicMode starts with.
         // The fault is found at the mode's entry, not at the preset.
         c["modes"] = {{"DynamicMode", {{"initialPreset", "Default"}}}};
       },
       "$.modes.DynamicMode.initialPreset", "no values in DynamicMode"},
      {"tools type out of range",
       [](Json& c) {
         // Plain numbers in braces make an array. The 0 is accepted and the 5 refused, hence the
         // index 1 in the path.
         c["tools"] = {0, 5};
       },
       "$.tools[1]", "tools type"},
  };
  for (const Case& c : cases) {
    // A fresh catalogue for each case keeps one case's damage out of the next.
    Json catalog = ValidCatalog();
    c.damage(catalog);
    std::string error;
    EXPECT_FALSE(VisQualityCatalogLoader::LoadText(catalog.dump(), error)) << c.fault;
    // The colon marks the end of the path, so a longer path does not pass for a shorter one: for
    // the missing key the error must contain "$:", which "$.format:" does not.
    EXPECT_NE(error.find(std::string(c.where) + ":"), std::string::npos) << c.fault << ": " << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.fault << ": " << error;
  }
  std::string error;
  // Text cut off in the middle fails in the parser, before there is a document to give a path in,
  // so only the reason is checked.
  EXPECT_FALSE(VisQualityCatalogLoader::LoadText("{\"format\": 1, ", error));
  EXPECT_NE(error.find("malformed JSON"), std::string::npos) << error;
}

// Puts a good catalogue in force, tries to load a faulty one over it, and checks that one report
// comes out and that lookups still answer from the good one.
TEST(VisQualityBackEnd, AFaultyCatalogueIsReportedAndTheOneInForceStays) {
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(SmallCatalog()));
  const std::string broken = TestScratchPath("broken-catalog.json");
  {
    Json catalog = ValidCatalog();
    // In range but not in the form of an Int, so the file parses as JSON and fails only when the
    // preset's values are checked.
    catalog["presets"][0]["values"]["StaticMode"]["Count"] = "3.0";
    std::FILE* file = std::fopen(broken.c_str(), "w");
    std::fputs(catalog.dump().c_str(), file);
    // Closing writes out what is still buffered; the loader below opens the file by its path and
    // must find it whole.
    std::fclose(file);
  }
  // Made after the good load, so that the count below covers the faulty load alone.
  KORCapturingFailureSink sink;
  EXPECT_FALSE(VisQualityBackEnd::LoadCatalog(broken));
  ASSERT_EQ(sink.Reports().size(), 1u);
  // The back end puts the file before the loader's path, so a report tells which catalogue is at
  // fault as well as where in it.
  EXPECT_NE(sink.Reports()[0].condition.find(broken + ": $.presets[0].values.StaticMode.Count"), std::string::npos)
      << sink.Reports()[0].condition;
  EXPECT_EQ(VisQualityBackEnd::GetCatalogPath(), SmallCatalog());
  // LODQuality comes from the catalogue in force, while Count is declared in the faulty one. Float
  // for the first and UnknownType for the second show that nothing was replaced or merged in.
  EXPECT_EQ(VisQualitySettings::GetParamType("LODQuality", VisQuality::StaticMode), VisQuality::Float);
  EXPECT_EQ(VisQualitySettings::GetParamType("Count", VisQuality::StaticMode), VisQuality::UnknownType);
}

// Widgets keep where these stand rather than copies: one per name, for the process.
TEST(VisQualityBackEnd, StandInsAndKeptNamesAreOnePerName) {
  // Bound by reference on purpose: the checks below compare addresses, which a copy would defeat.
  const VisQualityCatalog::Parameter& standIn = VisQualityBackEnd::StandIn("NoSuchParameter");
  EXPECT_EQ(standIn.name.str(), "NoSuchParameter");
  EXPECT_EQ(standIn.type, VisQuality::UnknownType);
  EXPECT_TRUE(standIn.range.IsEmpty());
  EXPECT_EQ(standIn.linkMode, VisQualityParamList::Independent);
  // The name is passed as a new string, so getting the same address shows that the entry is found
  // by its text and not by the string object it came from.
  EXPECT_EQ(&VisQualityBackEnd::StandIn(KORUnicodeString("NoSuchParameter")), &standIn);
  EXPECT_EQ(VisQualityBackEnd::StandIn("OtherParameter").name.str(), "OtherParameter");

  // The argument is a temporary that is gone after this statement, yet the reference is read
  // below, so it must refer to the back end's own string.
  const KORUnicodeString& kept = VisQualityBackEnd::KeepName("SomeGr");
  EXPECT_EQ(kept.str(), "SomeGr");
  EXPECT_EQ(&VisQualityBackEnd::KeepName(KORUnicodeString("SomeGr")), &kept);
}

TEST(VisQualityBackEnd, DefaultCatalogueIsFoundOnTheResourcePath) {
  // The fixtures folder comes first on the path but holds no default catalogue.
  const std::string found = VisQualityBackEnd::FindDefaultCatalogPath();
  // Only the tail of the path is compared, since the folders before it depend on where the tree
  // was checked out or built.
  EXPECT_NE(found.find("resources/catalog/default-quality.json"), std::string::npos) << found;
  EXPECT_EQ(found.find("fixtures"), std::string::npos) << found;
}
