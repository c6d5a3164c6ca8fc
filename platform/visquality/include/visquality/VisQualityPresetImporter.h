#pragma once
// Brings the presets of a preset file into the repository. The whole file is checked against
// the catalogue in force first; then each preset takes the first free slot of its kind (user
// presets ids 8 to 17, saved custom presets ids 28 to 37 of their family), or replaces the
// preset of its kind and name when the user asked for that name. A user preset keeps its name,
// duplicates included, as the settings page does; a saved custom preset whose name its family
// already shows takes the editor's suffixes (N_1, N_1_2, ...). A preset's group entries that
// named the slot it was exported from name its new slot; the values it lacks are filled from
// the catalogue's Default. The overrides are written when the user has none in force or asked
// to replace them. Everything, the choice of slots included, is one transaction: any refusal or
// failed write leaves the repository as it was, and a session whose settings reach no file
// imports nothing.
#include <string>
#include <vector>

#include "kor/KORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityPresetFile.h"

class VisQualityPresetImporter {
 public:
  struct Request {
    // Presets of the file to write over the preset of the same kind and name.
    std::vector<KORUnicodeString> replace;
    bool replaceOverrides = false;
  };

  struct Placement {
    VisQualityPresetFile::Kind kind = VisQualityPresetFile::UserPreset;
    KORUnicodeString nameInFile;
    // The name stored, which differs for a saved preset given a suffix.
    KORUnicodeString name;
    VisQuality::PresetID id = VisQuality::Invalid;
    bool replaced = false;
    // The slot the file says the preset came from, and its group entries that named it and now
    // name id.
    VisQuality::PresetID sourceSlot = VisQuality::Invalid;
    std::vector<KORUnicodeString> slotEntries;
    // The parameters the file gave no value for, with the preset whose values filled them:
    // Default, or the mode's initial preset where the catalogue gives Default none.
    std::vector<KORUnicodeString> filled;
    VisQuality::PresetID filledFrom = VisQuality::Invalid;
    // The values stored.
    VisQualityData values;
  };

  enum OverridesOutcome { NoOverridesInFile, OverridesWritten, OverridesLeftOut };

  struct Result {
    std::vector<Placement> presets;
    OverridesOutcome overrides = NoOverridesInFile;
  };

  // What Import would do, writing nothing: false, with oError naming the JSON path or what is
  // short, when it would refuse.
  static bool Plan(const VisQualityPresetFile& iFile, const Request& iRequest, Result& oResult, std::string& oError);
  // False, with oError as Plan gives it or why the repository stored nothing, when nothing was
  // written.
  static bool Import(const VisQualityPresetFile& iFile, const Request& iRequest, Result& oResult, std::string& oError);
  // The check against the catalogue in force alone.
  static bool Check(const VisQualityPresetFile& iFile, std::string& oError);
  // One placement for a person: `saved preset of StaticMode "Walk" as "Walk_1" into VQMPreset2`,
  // then what changed in its values: `; group entries EffectsGr now name VQMPreset2, not
  // VQMPreset1; AllowSSAO, LODQuality filled from Default`.
  static std::string Describe(const Placement& iPlacement);
};
