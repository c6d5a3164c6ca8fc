// An import of a preset file into a repository whose slots are partly taken: the first bytes
// choose the slots taken and the request, the rest is the file. What the plan says is what the
// import does, slot for slot; a refused import writes nothing; no two presets share a slot and
// none lands in a slot another preset held, unless it was asked to replace it.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetFileReader.h"
#include "visquality/VisQualityPresetImporter.h"
#include "visquality/VisQualityRepository.h"

namespace {

using File = VisQualityPresetFile;
using Importer = VisQualityPresetImporter;

// Two bytes per kind, one bit per slot, then one byte of request.
constexpr std::size_t kStateBytes = 2 * File::KindCount + 1;
const char* const kReplaceable[] = {"Taken0", "Taken3", "Walk", "VQM_User_1"};

std::string TakenName(int iSlot) { return "Taken" + std::to_string(iSlot); }

void TakeSlots(const unsigned char* iState) {
  for (int k = 0; k < File::KindCount; ++k) {
    const auto kind = static_cast<File::Kind>(k);
    const unsigned bits = iState[2 * k] | (iState[2 * k + 1] << 8);
    const VisQuality::RenderMode mode = File::ModeOf(kind);
    for (int slot = 0; slot <= File::LastSlot(kind) - File::FirstSlot(kind); ++slot) {
      if (!(bits & (1u << slot))) continue;
      const auto id = static_cast<VisQuality::PresetID>(File::FirstSlot(kind) + slot);
      const VisQualityData values = VisQualityRepository::GetPresetData(VisQuality::Default, mode);
      if (kind == File::UserPreset) {
        VisQualityRepository::SetIsActive(id, true, mode);
        VisQualityRepository::SetPresetData(id, values, mode);
        VisQualityRepository::SetPresetName(id, TakenName(slot), mode);
      } else {
        VisQualityRepository::SetIsVQMPresetActive(id, true, mode);
        VisQualityRepository::SetVQMPresetName(id, TakenName(slot), mode);
        VisQualityRepository::SetCustomPresetData(mode, values, id);
      }
    }
  }
}

using SlotState = std::tuple<bool, std::string, std::string>;

// Every slot of every kind as the repository holds it now.
std::map<std::pair<int, int>, SlotState> Slots() {
  std::map<std::pair<int, int>, SlotState> slots;
  for (int k = 0; k < File::KindCount; ++k) {
    const auto kind = static_cast<File::Kind>(k);
    const VisQuality::RenderMode mode = File::ModeOf(kind);
    for (int id = File::FirstSlot(kind); id <= File::LastSlot(kind); ++id) {
      const auto slot = static_cast<VisQuality::PresetID>(id);
      slots[{k, id}] = {File::IsInUse(kind, slot), VisQualityRepository::GetPresetName(slot, mode).str(),
                        VisQualityRepository::GetPresetData(slot, mode).ToText().str()};
    }
  }
  return slots;
}

bool SamePlacements(const Importer::Result& iPlan, const Importer::Result& iImport) {
  if (iPlan.presets.size() != iImport.presets.size() || iPlan.overrides != iImport.overrides) return false;
  for (std::size_t i = 0; i < iPlan.presets.size(); ++i) {
    const Importer::Placement& a = iPlan.presets[i];
    const Importer::Placement& b = iImport.presets[i];
    if (a.kind != b.kind || a.name != b.name || a.id != b.id || a.replaced != b.replaced || a.values != b.values)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  if (iSize < kStateBytes) return 0;
  VisQualityPresetFile file;
  std::string error;
  const std::string text(reinterpret_cast<const char*>(iData + kStateBytes), iSize - kStateBytes);
  if (!VisQualityPresetFileReader::ReadText(text, file, error)) return 0;

  VisQualityRepository::Open(":memory:");
  TakeSlots(iData);
  Importer::Request request;
  const unsigned char asked = iData[kStateBytes - 1];
  request.replaceOverrides = asked & 1;
  for (int i = 0; i < 4; ++i)
    if (asked & (2 << i)) request.replace.emplace_back(kReplaceable[i]);
  const auto before = Slots();

  Importer::Result plan, import;
  std::string planError, importError;
  const bool planned = Importer::Plan(file, request, plan, planError);
  if (Slots() != before) __builtin_trap();  // a plan writes nothing
  const bool imported = Importer::Import(file, request, import, importError);
  if (planned != imported || planError != importError) __builtin_trap();
  if (!imported) {
    if (importError.empty() || Slots() != before) __builtin_trap();
    VisQualityJournal::Clear();
    return 0;
  }
  if (!SamePlacements(plan, import)) __builtin_trap();
  std::set<std::pair<int, int>> used;
  for (const Importer::Placement& placement : import.presets) {
    const std::pair<int, int> slot{placement.kind, placement.id};
    if (placement.id < File::FirstSlot(placement.kind) || placement.id > File::LastSlot(placement.kind) ||
        !used.insert(slot).second)
      __builtin_trap();
    // A slot in use before is only taken by a preset that was asked to replace it.
    if (std::get<0>(before.at(slot)) && !placement.replaced) __builtin_trap();
    const VisQuality::RenderMode mode = File::ModeOf(placement.kind);
    if (!File::IsInUse(placement.kind, placement.id) ||
        VisQualityRepository::GetPresetName(placement.id, mode) != placement.name ||
        VisQualityRepository::GetPresetData(placement.id, mode) != placement.values)
      __builtin_trap();
  }
  VisQualityJournal::Clear();
  return 0;
}
