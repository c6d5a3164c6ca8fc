/*
 * Gathers presets and overrides from the repository into a preset file held in memory. Collect
 * walks the slots of each kind, keeps those in use that the selection takes by kind or by name,
 * and then adds the overrides. The result is built in a local file and moved to oFile only when it
 * is complete, so a refused selection leaves oFile as it was.
 */
#include "visquality/VisQualityPresetExporter.h"

#include <algorithm>
#include <set>

#include "visquality/KORVisBaseEnv.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualitySettings.h"

namespace {

using File = VisQualityPresetFile;

// The set merges the modes' lists: a parameter that several modes share appears once, and the
// names come out sorted.
std::vector<KORUnicodeString> CatalogueParameters() {
  std::set<KORUnicodeString> names;
  for (int mode = VisQuality::StaticMode; mode < VisQuality::RenderModeCount; ++mode) {
    const KORListValKORUnicodeString list = VisQualitySettings::GetParamList(static_cast<VisQuality::RenderMode>(mode));
    names.insert(list.Values().begin(), list.Values().end());
  }
  return {names.begin(), names.end()};
}

}  // namespace

// The flags alone take everything; with no names listed, none can be reported as not found.
VisQualityPresetExporter::Selection VisQualityPresetExporter::All() { return {true, true, true, {}}; }

bool VisQualityPresetExporter::Collect(const Selection& iSelection, VisQualityPresetFile& oFile, std::string& oError) {
  File file;
  file.qualityManagerVersion = KORVisBaseEnv::GetVisualQualityManagerVersion();
  file.parameters = CatalogueParameters();
  std::set<KORUnicodeString> namesFound;
  for (int kind = 0; kind < File::KindCount; ++kind) {
    const auto k = static_cast<File::Kind>(kind);
    // Both saved kinds, static and GI, hang on the one savedPresets flag.
    const bool wholeKind = k == File::UserPreset ? iSelection.userPresets : iSelection.savedPresets;
    for (int id = File::FirstSlot(k); id <= File::LastSlot(k); ++id) {
      const auto slot = static_cast<VisQuality::PresetID>(id);
      if (!File::IsInUse(k, slot)) continue;
      const KORUnicodeString name = VisQualityRepository::GetPresetName(slot, File::ModeOf(k));
      // Names are compared in each slot of each kind, so one name can bring in several presets.
      const bool named = std::find(iSelection.names.begin(), iSelection.names.end(), name) != iSelection.names.end();
      if (!wholeKind && !named) continue;
      if (named) namesFound.insert(name);
      file.presets.push_back({k, name, slot, VisQualityRepository::GetPresetData(slot, File::ModeOf(k))});
    }
  }
  // One name that matched nothing refuses the whole export, even if others were found.
  for (const KORUnicodeString& name : iSelection.names) {
    if (namesFound.count(name) == 0) {
      oError = "no user or saved preset is named \"" + name.str() + "\"";
      return false;
    }
  }
  // Override values without a name in the list override nothing.
  KORListValKORUnicodeString overridden = VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode);
  if (iSelection.overrides && overridden.Size() > 0) {
    File::Overrides overrides;
    overrides.names = std::move(overridden);
    // The name list is read once, under StaticMode, while the values are held per mode and read
    // for both.
    for (const VisQuality::RenderMode mode : {VisQuality::StaticMode, VisQuality::DynamicMode})
      overrides.values[mode] = VisQualityRepository::GetOverrideData(mode);
    file.overrides = std::move(overrides);
  }
  // Missing overrides are an error only when no preset was taken either.
  if (file.presets.empty() && !file.overrides) {
    oError = "the repository holds nothing of that selection";
    return false;
  }
  oFile = std::move(file);
  return true;
}
