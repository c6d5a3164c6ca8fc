/*
 * Holds the rules that tie a kind of preset to its name in the file, its render mode, its slot
 * range and its in-use flag. The exporter, importer, reader and writer go through these functions,
 * so what one writes the other finds under the same mode and slots.
 */
#include "visquality/VisQualityPresetFile.h"

#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"

namespace {
// Indexed by Kind: the order must follow the enumerators, for KindName and KindOf both rely on it.
constexpr const char* kKindNames[VisQualityPresetFile::KindCount] = {"user", "saved", "saved-gi"};
}

const char* VisQualityPresetFile::KindName(Kind iKind) { return kKindNames[iKind]; }

// Needs an exact match, and leaves oKind alone when it returns false.
bool VisQualityPresetFile::KindOf(const std::string& iName, Kind& oKind) {
  for (int kind = 0; kind < KindCount; ++kind) {
    if (iName != kKindNames[kind]) continue;
    oKind = static_cast<Kind>(kind);
    return true;
  }
  return false;
}

VisQuality::RenderMode VisQualityPresetFile::ModeOf(Kind iKind) {
  return iKind == SavedGIPreset ? VisQuality::GIStaticMode : VisQuality::StaticMode;
}

VisQuality::PresetID VisQualityPresetFile::FirstSlot(Kind iKind) {
  return iKind == UserPreset ? VisQuality::User1 : VisQuality::VQMPreset1;
}

VisQuality::PresetID VisQualityPresetFile::LastSlot(Kind iKind) {
  return iKind == UserPreset ? VisQuality::User10 : VisQuality::VQMPreset10;
}

// Both ends belong to the range: User1 and User10 are both slots of a user preset.
bool VisQualityPresetFile::IsSlotOf(Kind iKind, VisQuality::PresetID iID) {
  return iID >= FirstSlot(iKind) && iID <= LastSlot(iKind);
}

std::string VisQualityPresetFile::Describe(Kind iKind, const KORUnicodeString& iName) {
  const std::string kind =
      iKind == UserPreset ? "user preset" : "saved preset of " + VisQuality::Convert(ModeOf(iKind)).str();
  return kind + " " + VisQualityJournal::Quote(iName.str());
}

// User slots and saved slots are marked as in use by different repository calls, so the kind must
// choose the right one.
bool VisQualityPresetFile::IsInUse(Kind iKind, VisQuality::PresetID iID) {
  return iKind == UserPreset ? VisQualityRepository::GetIsActive(iID, ModeOf(iKind))
                             : VisQualityRepository::GetIsVQMPresetActive(iID, ModeOf(iKind));
}
