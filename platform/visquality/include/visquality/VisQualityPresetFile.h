#pragma once
// The content of a preset file (schema in docs/preset-file.md): user presets of the settings
// page and saved custom presets of the editor, each with its name and values, optionally the
// user's overrides, and what the file was made with.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class VisQualityPresetFile {
 public:
  // The version written. Version 1, without the presets' source slots, is still read.
  static constexpr int Version = 2;
  static constexpr int OldestVersion = 1;
  static constexpr const char* Format = "VisQualityPresets";

  // A user preset is stored under StaticMode in ids 8 to 17; a saved custom preset in ids 28
  // to 37 of its family's mode, StaticMode for the rasterizer, GIStaticMode for GI.
  enum Kind { UserPreset, SavedPreset, SavedGIPreset };
  static constexpr int KindCount = 3;

  struct Preset {
    Kind kind = UserPreset;
    KORUnicodeString name;
    // The slot the preset was exported from; Invalid when the file does not say (version 1).
    // Its group entries may name it, and then name the slot the import gives it.
    VisQuality::PresetID slot = VisQuality::Invalid;
    VisQualityData values;
  };

  struct Overrides {
    KORListValKORUnicodeString names;
    std::map<VisQuality::RenderMode, VisQualityData> values;
  };

  // "user", "saved", "saved-gi".
  static const char* KindName(Kind iKind);
  static bool KindOf(const std::string& iName, Kind& oKind);
  // The render mode the kind's values are stored under.
  static VisQuality::RenderMode ModeOf(Kind iKind);
  // For a person: `user preset "Fast"`, `saved preset of GIStaticMode "Night"`.
  static std::string Describe(Kind iKind, const KORUnicodeString& iName);
  // Whether the repository holds a preset of the kind in that slot.
  static bool IsInUse(Kind iKind, VisQuality::PresetID iID);
  // The first and last id of the kind's slots.
  static VisQuality::PresetID FirstSlot(Kind iKind);
  static VisQuality::PresetID LastSlot(Kind iKind);
  static bool IsSlotOf(Kind iKind, VisQuality::PresetID iID);

  int qualityManagerVersion = 0;
  // The parameter names of the catalogue the file was made with, sorted.
  std::vector<KORUnicodeString> parameters;
  std::vector<Preset> presets;
  std::optional<Overrides> overrides;
};
