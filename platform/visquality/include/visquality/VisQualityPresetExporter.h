#pragma once
// Gathers what a preset file holds from the repository: the user presets (ids 8 to 17 under
// StaticMode), the saved custom presets (ids 28 to 37 under StaticMode, then under
// GIStaticMode), each in id order, and the overrides (the name list and the StaticMode and
// DynamicMode values, when a parameter is overridden), with the catalogue's parameter names
// and the quality-manager version.
#include <string>
#include <vector>

#include "kor/KORUnicodeString.h"

class VisQualityPresetFile;

class VisQualityPresetExporter {
 public:
  struct Selection {
    bool userPresets = false;
    bool savedPresets = false;
    bool overrides = false;
    // Presets of any kind shown under one of these names.
    std::vector<KORUnicodeString> names;
  };
  // Every preset and the overrides.
  static Selection All();

  // False, with oError, when a name matches no preset or nothing is selected.
  static bool Collect(const Selection& iSelection, VisQualityPresetFile& oFile, std::string& oError);
};
