/*
 * Brings the presets and overrides of a preset file into the repository. Plan checks the values
 * against the catalogue, gives each preset a slot and a name, completes its values and decides on
 * the overrides, all without writing. Import makes the same plan inside a repository transaction,
 * carries it out and commits. Placements stand in the order of the file's presets, so one index
 * serves both lists. Both methods set oResult only on success.
 */
#include "visquality/VisQualityPresetImporter.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "VisQualityJsonFields.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityRepositoryTransaction.h"
#include "visquality/VisQualityTools.h"
#include "visquality/VisQualityValueText.h"

namespace {

using File = VisQualityPresetFile;

using VisQualityJsonFields::Quoted;

bool Contains(const std::vector<KORUnicodeString>& iNames, const KORUnicodeString& iName) {
  return std::find(iNames.begin(), iNames.end(), iName) != iNames.end();
}

// Every value known to the catalogue's mode and canonical.
bool CheckValues(const VisQualityData& iData, VisQuality::RenderMode iMode, const std::string& iPath,
                 std::string& oError) {
  // Stops at the first value refused, so oError names one fault; data without values passes.
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  const std::string mode = VisQuality::Convert(iMode).str();
  for (const auto& [name, value] : iData) {
    const std::string path = iPath + "." + name.str();
    // Looked up in this mode: a parameter that the catalogue knows only in another mode is refused
    // here.
    const VisQualityCatalog::Parameter* parameter = catalog.FindParameter(name, iMode);
    std::string why;
    if (!parameter) {
      oError = path + ": " + Quoted(name.str()) + " is not a parameter of " + mode + " in the catalogue in force";
      return false;
    }
    if (!VisQualityValueText::CheckPresetValue(parameter->type, parameter->range, value, why)) {
      oError = path + ": " + why;
      return false;
    }
  }
  return true;
}

// The values a preset lacking some starts from: Default's, or the mode's initial preset's
// where the catalogue gives Default no values in the mode.
VisQuality::PresetID FillSource(VisQuality::RenderMode iMode) {
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  if (catalog.FindPresetValues(VisQuality::Default, iMode)) return VisQuality::Default;
  return catalog.GetModeDefaults(iMode).initialPreset;
}

// The values the placement stores: the file's, their group entries naming the source slot
// moved to the new one, then every parameter of the mode that holds a value and was not given
// one filled in. False when the fill source lacks one too.
bool Complete(const File::Preset& iPreset, const std::string& iPath, VisQualityPresetImporter::Placement& ioPlacement,
              std::string& oError) {
  // Runs after Check and Place: it needs the slot that Place chose, and it uses the catalogue
  // entry of each name in the file without a null test because Check has found them all.
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  const VisQuality::RenderMode mode = File::ModeOf(iPreset.kind);
  ioPlacement.values = iPreset.values;
  ioPlacement.sourceSlot = iPreset.slot;
  // A preset exported from User3 and placed in User5 has its group entries that say User3 changed
  // to User5. Entries that name another preset stay as they are. If the slot is unknown or
  // unchanged there is nothing to move.
  if (iPreset.slot != VisQuality::Invalid && iPreset.slot != ioPlacement.id) {
    const KORUnicodeString source = VisQuality::Convert(iPreset.slot);
    // Walks the file's values while changing the placement's copy, so the loop does not run over
    // data being modified.
    for (const auto& [name, value] : iPreset.values) {
      if (value != source || catalog.FindParameter(name, mode)->type != VisQuality::Group) continue;
      ioPlacement.values.SetValue(name, VisQuality::Convert(ioPlacement.id));
      ioPlacement.slotEntries.push_back(name);
    }
  }
  const VisQuality::PresetID sourceID = FillSource(mode);
  const VisQualityData* fill = catalog.FindPresetValues(sourceID, mode);
  for (const KORUnicodeString& name : catalog.GetParamList(mode).Values()) {
    // Asks the file's values, not the placement's, so only what the file left out is filled in.
    if (!VisQualityValueText::HoldsValue(catalog.FindParameter(name)->type) || iPreset.values.HasValue(name)) continue;
    KORUnicodeString value;
    // GetValue returns 0 when it finds the name. A missing fill source matters only here, so a
    // preset that gives all its values needs none.
    if (!fill || fill->GetValue(name, value) != 0) {
      oError = iPath + ": no value for " + Quoted(name.str()) + ", nor in " + VisQuality::Convert(sourceID).str();
      return false;
    }
    ioPlacement.values.SetValue(name, value);
    ioPlacement.filled.push_back(name);
    ioPlacement.filledFrom = sourceID;
  }
  return true;
}

// Builds the same kind of path as the reader, for example $.presets[2].values.StaticMode, so
// errors from both point into the file alike.
std::string PresetPath(const File::Preset& iPreset, std::size_t iIndex) {
  return "$.presets[" + std::to_string(iIndex) + "].values." + VisQuality::Convert(File::ModeOf(iPreset.kind)).str();
}

std::string NameList(const std::vector<KORUnicodeString>& iNames) {
  std::string text;
  for (const KORUnicodeString& name : iNames) text += (text.empty() ? "" : ", ") + name.str();
  return text;
}

// The slots of one kind as the repository holds them now, and what the import takes of them.
struct SlotsOfKind {
  // In ascending slot order, so the lowest free slot is given out first.
  std::vector<VisQuality::PresetID> free;
  // How many of the free slots are given out, and so also the index of the next one.
  std::size_t taken = 0;
  // Counts the presets that need a free slot, also once none is left; above the size of free it
  // means a shortage.
  std::size_t wanted = 0;
  std::map<KORUnicodeString, VisQuality::PresetID> byName;  // the first slot shown under a name
};

// Each slot ends up either under its name or in the free list. emplace does not overwrite, so if
// two slots share a name the lower one is the one that can be replaced.
SlotsOfKind ReadSlots(File::Kind iKind) {
  SlotsOfKind slots;
  const VisQuality::RenderMode mode = File::ModeOf(iKind);
  for (int id = File::FirstSlot(iKind); id <= File::LastSlot(iKind); ++id) {
    const auto slot = static_cast<VisQuality::PresetID>(id);
    if (File::IsInUse(iKind, slot))
      slots.byName.emplace(VisQualityRepository::GetPresetName(slot, mode), slot);
    else
      slots.free.push_back(slot);
  }
  return slots;
}

// Every display name the back-end shows in a family's preset list.
std::set<KORUnicodeString> NamesShown(VisQuality::RenderMode iMode) {
  // Covers the presets found in the mode whatever their kind, so a new saved preset also avoids
  // the names of presets that are not saved ones.
  std::set<KORUnicodeString> names;
  for (int i = 0; i < VisQuality::PresetIDCount; ++i) {
    const VisQuality::PresetID id = VisQuality::AllPresetIDs[i];
    if (VisQualityTools::FindPreset(id, iMode, nullptr)) names.insert(VisQualityTools::GetPresetDisplayName(id, iMode));
  }
  return names;
}

// The editor's rule for a saved preset's name: "VQM_User_1" for none, then "_1", "_2" ... each
// appended to the previous attempt while the name is shown, at most 20 times.
KORUnicodeString SavedPresetName(KORUnicodeString iName, const std::set<KORUnicodeString>& iShown) {
  if (iName.IsEmpty()) iName = "VQM_User_1";
  // The suffixes pile up: with Night and Night_1 both shown, the first attempt gives Night_1 and
  // the second Night_1_2. After the twentieth attempt the name is returned as it stands.
  for (int attempt = 1; attempt <= 20 && iShown.count(iName) != 0; ++attempt)
    iName = iName.str() + "_" + std::to_string(attempt);
  return iName;
}

std::string SlotRange(File::Kind iKind) {
  return VisQuality::Convert(File::FirstSlot(iKind)).str() + " to " + VisQuality::Convert(File::LastSlot(iKind)).str();
}

std::string KindText(File::Kind iKind) {
  switch (iKind) {
    case File::UserPreset: return "user presets";
    case File::SavedPreset: return "saved presets of StaticMode";
    default: return "saved presets of GIStaticMode";
  }
}

// Chooses slot and name for each preset in file order. The slots and shown names are read once at
// the start; what earlier presets took is tracked in these local copies, since the repository does
// not change meanwhile.
bool Place(const File& iFile, const VisQualityPresetImporter::Request& iRequest,
           std::vector<VisQualityPresetImporter::Placement>& oPlacements, std::string& oError) {
  for (const KORUnicodeString& name : iRequest.replace) {
    // A name to replace must occur in the file but need not be in the repository; there the preset
    // is simply added.
    const bool inFile = std::any_of(iFile.presets.begin(), iFile.presets.end(),
                                    [&name](const File::Preset& preset) { return preset.name == name; });
    if (!inFile) {
      oError = "replace " + Quoted(name.str()) + ": the file holds no preset of that name";
      return false;
    }
  }
  // Indexed by Kind below, so the order must be that of the enumerators.
  std::array<SlotsOfKind, File::KindCount> slots = {ReadSlots(File::UserPreset), ReadSlots(File::SavedPreset),
                                                    ReadSlots(File::SavedGIPreset)};
  // User presets show in the rasterizer family's list.
  std::map<VisQuality::RenderMode, std::set<KORUnicodeString>> shown = {
      {VisQuality::StaticMode, NamesShown(VisQuality::StaticMode)},
      {VisQuality::GIStaticMode, NamesShown(VisQuality::GIStaticMode)}};
  for (const File::Preset& preset : iFile.presets) {
    SlotsOfKind& kind = slots[preset.kind];
    std::set<KORUnicodeString>& family = shown[File::ModeOf(preset.kind)];
    VisQualityPresetImporter::Placement placement;
    placement.kind = preset.kind;
    placement.nameInFile = placement.name = preset.name;
    // Looks only among slots of the same kind: a user preset never replaces a saved one of the
    // same name.
    const auto existing = kind.byName.find(preset.name);
    if (existing != kind.byName.end() && Contains(iRequest.replace, preset.name)) {
      placement.id = existing->second;
      placement.replaced = true;
      // Each slot can be replaced once. A second preset in the file with this kind and name finds
      // no entry any more and takes a free slot instead of overwriting the first.
      kind.byName.erase(existing);
    } else {
      // Counted before a slot is looked for. With 2 slots free and 3 presets to add, wanted
      // reaches 3 while taken stops at 2; the third placement gets no slot, and the shortage below
      // refuses the plan.
      ++kind.wanted;
      if (kind.taken < kind.free.size()) placement.id = kind.free[kind.taken++];
      // User presets keep their name even if it is shown already; only added saved presets are
      // renamed.
      if (preset.kind != File::UserPreset) placement.name = SavedPresetName(preset.name, family);
    }
    // Makes the name count as shown for the presets that follow, so two saved presets called Night
    // in one file get different names.
    family.insert(placement.name);
    oPlacements.push_back(std::move(placement));
  }
  // Collects the shortages of all kinds before failing, so that one message tells how many slots
  // must be freed.
  std::string shortage;
  for (int k = 0; k < File::KindCount; ++k) {
    const SlotsOfKind& kind = slots[k];
    if (kind.wanted <= kind.free.size()) continue;
    shortage += (shortage.empty() ? "" : "; ") + std::to_string(kind.wanted) + " " +
                KindText(static_cast<File::Kind>(k)) + " to add, " + std::to_string(kind.free.size()) + " free of " +
                SlotRange(static_cast<File::Kind>(k));
  }
  if (shortage.empty()) return true;
  oError = "not enough free slots: " + shortage;
  return false;
}

// The calls are chained, so the first that fails skips the rest, and Import then returns without
// committing.
bool WritePreset(const VisQualityPresetImporter::Placement& iPlacement, const VisQualityData& iValues) {
  const VisQuality::RenderMode mode = File::ModeOf(iPlacement.kind);
  // The orders the settings page's save and the editor's save use.
  if (iPlacement.kind == File::UserPreset)
    return VisQualityRepository::SetIsActive(iPlacement.id, true, mode) &&
           VisQualityRepository::SetPresetData(iPlacement.id, iValues, mode) &&
           VisQualityRepository::SetPresetName(iPlacement.id, iPlacement.name, mode);
  return VisQualityRepository::SetIsVQMPresetActive(iPlacement.id, true, mode) &&
         VisQualityRepository::SetVQMPresetName(iPlacement.id, iPlacement.name, mode) &&
         VisQualityRepository::SetCustomPresetData(mode, iValues, iPlacement.id);
}

// The names are stored under StaticMode, where Plan and the exporter look for them; the values go
// under each mode of their own. After a failure the remaining modes are skipped.
bool WriteOverrides(const File::Overrides& iOverrides) {
  bool written = VisQualityRepository::SetOverrideParameters(iOverrides.names, VisQuality::StaticMode);
  for (const auto& [mode, values] : iOverrides.values)
    written = written && VisQualityRepository::SetOverrideData(mode, values);
  return written;
}

}  // namespace

// Only reads the catalogue, and stops at the first fault. The values are checked by the mode they
// are stored under.
bool VisQualityPresetImporter::Check(const VisQualityPresetFile& iFile, std::string& oError) {
  for (std::size_t i = 0; i < iFile.presets.size(); ++i) {
    const File::Preset& preset = iFile.presets[i];
    if (!CheckValues(preset.values, File::ModeOf(preset.kind), PresetPath(preset, i), oError)) return false;
  }
  if (!iFile.overrides) return true;
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  const auto& names = iFile.overrides->names.Values();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Looked up without a mode, unlike the values, because the one name list serves the overrides
    // of more than one mode.
    if (catalog.FindParameter(names[i])) continue;
    oError = "$.overrides.names[" + std::to_string(i) + "]: " + Quoted(names[i].str()) +
             " is not a parameter of the catalogue in force";
    return false;
  }
  for (const auto& [mode, values] : iFile.overrides->values) {
    const std::string path = "$.overrides.values." + VisQuality::Convert(mode).str();
    if (!CheckValues(values, mode, path, oError)) return false;
  }
  return true;
}

bool VisQualityPresetImporter::Plan(const VisQualityPresetFile& iFile, const Request& iRequest, Result& oResult,
                                    std::string& oError) {
  if (iFile.presets.empty() && !iFile.overrides) {
    oError = "the file holds no preset and no overrides";
    return false;
  }
  // Asking to replace overrides with a file that has none is refused, not taken as a wish to clear
  // them.
  if (iRequest.replaceOverrides && !iFile.overrides) {
    oError = "replace overrides: the file holds no overrides";
    return false;
  }
  Result result;
  // Check comes first because Complete relies on the names being known, and Place before Complete
  // because group entries need the new slot.
  if (!Check(iFile, oError) || !Place(iFile, iRequest, result.presets, oError)) return false;
  for (std::size_t i = 0; i < iFile.presets.size(); ++i)
    if (!Complete(iFile.presets[i], PresetPath(iFile.presets[i], i), result.presets[i], oError)) return false;
  if (iFile.overrides) {
    // Overrides count as in force when their name list is not empty, the same test the exporter
    // makes.
    const bool noneInForce = VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode).Size() == 0;
    // Overrides in force are kept unless the request says to replace them. Leaving them out is no
    // error: the presets are still imported and the result records it.
    result.overrides = iRequest.replaceOverrides || noneInForce ? OverridesWritten : OverridesLeftOut;
  }
  oResult = std::move(result);
  return true;
}

bool VisQualityPresetImporter::Import(const VisQualityPresetFile& iFile, const Request& iRequest, Result& oResult,
                                      std::string& oError) {
  // The slots are chosen once this process holds the file's write lock, from what the file holds
  // then: another process cannot take the same ones before the commit.
  VisQualityRepositoryTransaction transaction(VisQualityRepositoryTransaction::KeptPreset);
  Result result;
  // On a refused plan oError already holds the reason, and nothing has been written.
  if (!Plan(iFile, iRequest, result, oError)) return false;
  bool written = true;
  // The first failed write ends the loop, and the overrides are then skipped as well.
  for (std::size_t i = 0; i < result.presets.size() && written; ++i)
    written = WritePreset(result.presets[i], result.presets[i].values);
  if (written && result.overrides == OverridesWritten) written = WriteOverrides(*iFile.overrides);
  // Commit is not reached after a failed write. The reason for either failure comes from the
  // transaction, since the write calls only return false.
  if (!written || !transaction.Commit()) {
    oError = transaction.GetProblem();
    return false;
  }
  oResult = std::move(result);
  return true;
}

// Puts one placement into a single line for the user: the preset under its name in the file, the
// new name if it differs, the slot, and then what Complete changed. For a preset moved from User3
// to User5 the group part ends in "now name User5, not User3".
std::string VisQualityPresetImporter::Describe(const Placement& iPlacement) {
  std::string text = File::Describe(iPlacement.kind, iPlacement.nameInFile);
  if (iPlacement.name != iPlacement.nameInFile) text += " as " + VisQualityJournal::Quote(iPlacement.name.str());
  const std::string slot = VisQuality::Convert(iPlacement.id).str();
  text += " into " + slot;
  // Complete adds entries here only when the source slot is known, so sourceSlot can be named.
  if (!iPlacement.slotEntries.empty())
    text += "; group entries " + NameList(iPlacement.slotEntries) + " now name " + slot + ", not " +
            VisQuality::Convert(iPlacement.sourceSlot).str();
  // filledFrom has a meaning only when something was filled in.
  if (!iPlacement.filled.empty())
    text += "; " + NameList(iPlacement.filled) + " filled from " + VisQuality::Convert(iPlacement.filledFrom).str();
  return text;
}
