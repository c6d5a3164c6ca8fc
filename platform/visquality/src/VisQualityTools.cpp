/*
 * Finds quality presets and applies them to viewers, one tools object per tool type, with _type
 * choosing the viewer slot it reads and writes. FindPreset is the shared lookup: it decides
 * whether a preset exists for a mode and whether its values come from the repository or the
 * catalogue. Applying copies the values into the slot and records the step in the journal. When a
 * preset changes, UpdatePreset carries the new values to viewers that applied it by ID, while
 * ChangeFromOutside edits one parameter and notifies subscribers.
 */
#include "visquality/VisQualityTools.h"

#include <array>
#include <optional>

#include "kor/KORFailureReport.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityServices.h"

KOR_DEFINE_METACLASS(VisQualityTools, KOREventPublisher, "Framework")

const char* const VisQualityTools::PRESET_MODIFIED = "PRESET_MODIFIED";
const char* const VisQualityTools::RENDERMODE_MODIFIED = "RENDERMODE_MODIFIED";

namespace {

bool IsRasterizer(VisQuality::RenderMode iMode) { return !VisQuality::IsGIMode(iMode); }

// User presets are kept under StaticMode and serve every rasterizer mode.
VisQuality::RenderMode UserPresetMode(VisQuality::RenderMode iMode) {
  return IsRasterizer(iMode) ? VisQuality::StaticMode : iMode;
}

}  // namespace

VisQualityTools* VisQualityTools::GetTools(int iType) {
  // Created once and never destroyed, so subscriptions survive a catalogue change and the
  // process's static destruction.
  static const std::array<VisQualityTools*, ToolsTypeCount> tools = [] {
    std::array<VisQualityTools*, ToolsTypeCount> made{};
    for (int type = 0; type < ToolsTypeCount; ++type) made[type] = new VisQualityTools(type);
    return made;
  }();
  // Asked on each call, since the catalogue can change while the objects stay; a type that is
  // offered again gets the same object as before.
  if (!VisQualityBackEnd::GetCatalog().HasTools(iType)) return nullptr;
  return tools[static_cast<std::size_t>(iType)];
}

// DynamicMode has no case of its own: it takes the default, together with the modes not listed.
int VisQualityTools::GetToolType(VisQuality::RenderMode iMode) {
  switch (iMode) {
    case VisQuality::StaticMode: return StaticRasterizer;
    case VisQuality::GIStaticMode: return GIStatic;
    case VisQuality::GIDynamicMode: return GIDynamic;
    case VisQuality::GIBatchMode: return GIBatch;
    default: return DynamicRasterizer;
  }
}

VisQuality::RenderMode VisQualityTools::GetRenderModeOf(int iType) {
  // Indexed by tool type, so the order must follow the enumeration. A type outside the table, such
  // as -1, gives NoMode.
  static constexpr VisQuality::RenderMode modes[ToolsTypeCount] = {VisQuality::StaticMode, VisQuality::DynamicMode,
                                                                   VisQuality::GIStaticMode, VisQuality::GIDynamicMode,
                                                                   VisQuality::GIBatchMode};
  return iType >= 0 && iType < ToolsTypeCount ? modes[iType] : VisQuality::NoMode;
}

// oData may be null for a mere test of existence, and it is not written when the answer is false.
bool VisQualityTools::FindPreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode, VisQualityData* oData) {
  // Modified is an answer for values that match no preset, so like Invalid it has nothing to look
  // up.
  if (!VisQuality::IsRenderMode(iMode) || iID == VisQuality::Invalid || iID == VisQuality::Modified ||
      !VisQuality::IsPresetID(iID))
    return false;
  iMode = VisQualityCatalog::Normalize(iMode);
  VisQuality::RenderMode storedMode = iMode;
  bool known = false;
  if (VisQuality::IsUserPreset(iID)) {
    // The active flag and the values must be read under the same mode, so storedMode is switched
    // before both.
    storedMode = UserPresetMode(iMode);
    known = VisQualityRepository::GetIsActive(iID, storedMode);
  } else if (VisQuality::IsVQMPreset(iID)) {
    known = VisQualityRepository::GetIsVQMPresetActive(iID, iMode);
  } else if (iID == VisQuality::Custom) {
    // Custom also counts as known when it was never set but the catalogue has values for the mode;
    // the repository is asked for the values in both cases.
    known =
        VisQualityRepository::IsCustomPresetSet(iMode) || VisQualityBackEnd::GetCatalog().FindPresetValues(iID, iMode);
  } else {
    // The remaining presets live in the catalogue alone, so this branch returns without reading
    // the repository.
    const VisQualityData* values = VisQualityBackEnd::GetCatalog().FindPresetValues(iID, iMode);
    if (values && oData) *oData = *values;
    return values != nullptr;
  }
  if (known && oData) *oData = VisQualityRepository::GetPresetData(iID, storedMode);
  return known;
}

int VisQualityTools::GetPresetData(VisQuality::PresetID iID, VisQualityData& oData,
                                   const KORUnicodeString& iMode) const {
  // An empty iMode means the mode of these tools. The result is 0 when the preset is found and 1
  // for an unreadable mode or a missing preset.
  VisQuality::RenderMode mode = GetRenderMode();
  if (!iMode.IsEmpty() && !VisQuality::Convert(iMode, mode)) return 1;
  return FindPreset(iID, mode, &oData) ? 0 : 1;
}

void VisQualityTools::ApplyPresetID(KORVizViewer* iViewer, VisQuality::PresetID iID) {
  if (!KOR_CHECK(iViewer)) return;
  KORVizViewer::AppliedQuality applied;
  // The slot takes a copy of the values along with the ID, so a later change of the preset reaches
  // the viewer only through UpdatePreset.
  if (!FindPreset(iID, GetRenderMode(), &applied.values)) {
    KOR_REPORT(("quality tools " + std::to_string(_type) + " cannot apply " + VisQuality::Convert(iID).str() +
                ": no such preset in " + VisQuality::Convert(GetRenderMode()).str())
                   .c_str());
    return;
  }
  applied.kind = KORVizViewer::AppliedQuality::ByID;
  applied.id = iID;
  iViewer->SetApplied(_type, std::move(applied));
  VisQualityJournal::Record("ApplyPresetID tools=" + std::to_string(_type) + " id=" + VisQuality::Convert(iID).str() +
                            " viewer=" + iViewer->GetName().str());
}

void VisQualityTools::ApplyPresetData(KORVizViewer* iViewer, const VisQualityData& iData) {
  if (!KOR_CHECK(iViewer)) return;
  // Replaces an ID applied earlier; from here on UpdatePreset passes this slot by, and
  // GetCurrentQuality finds the ID by comparing values.
  iViewer->SetApplied(_type, {KORVizViewer::AppliedQuality::ByData, VisQuality::Invalid, iData});
  VisQualityJournal::Record("ApplyPresetData tools=" + std::to_string(_type) + " data=", iData,
                            " viewer=" + iViewer->GetName().str());
}

const VisQualityParamConditionList* VisQualityTools::GetParamConditions(const KORUnicodeString& iParameter) const {
  const VisQualityCatalog::Parameter* parameter =
      VisQualityBackEnd::GetCatalog().FindParameter(iParameter, GetRenderMode());
  // Null stands both for an unknown parameter and for one without conditions. Otherwise the
  // pointer leads into the catalogue's own entry, so the caller does not own it.
  return parameter && parameter->conditions.Size() > 0 ? &parameter->conditions : nullptr;
}

void VisQualityTools::UpdatePreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  VisQualityJournal::Record("UpdatePreset tools=" + std::to_string(_type) +
                            " mode=" + VisQuality::Convert(iMode).str() + " id=" + VisQuality::Convert(iID).str());
  VisQualityData values;
  // The lookup uses the mode of these tools; iMode goes only into the journal. If the preset no
  // longer exists, viewers keep the values they hold.
  if (!FindPreset(iID, GetRenderMode(), &values)) return;
  for (KORVizViewer* viewer : KORVizViewer::GetViewers()) {
    const KORVizViewer::AppliedQuality& applied = viewer->GetApplied(_type);
    // Slots filled by values are left alone, even when those values happen to equal the old
    // preset.
    if (applied.kind == KORVizViewer::AppliedQuality::ByID && applied.id == iID)
      viewer->SetApplied(_type, {KORVizViewer::AppliedQuality::ByID, iID, values});
  }
}

bool VisQualityTools::GetIsEnoughVramForDenoiser() const {
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  const std::optional<VisQualityDevice>& device = VisQualityDevice::GetCurrent();
  const std::optional<std::int64_t> memory = device ? device->KnownVideoMemoryMiB() : std::nullopt;
  // Known device memory outweighs the catalogue's own answer, which serves only when the amount is
  // unknown. A device with exactly the required amount passes.
  return memory ? *memory >= catalog.GetDenoiserVideoMemoryMiB() : catalog.IsEnoughVramForDenoiser();
}

KORUnicodeString VisQualityTools::GetPresetDisplayName(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  // Returns before the mode is used as an index into displayName below.
  if (!VisQuality::IsRenderMode(iMode)) return VisQuality::Convert(iID);
  iMode = VisQualityCatalog::Normalize(iMode);
  if (VisQuality::IsUserPreset(iID) || VisQuality::IsVQMPreset(iID)) {
    // Names are tried in turn: the one stored for a user or saved slot, then the catalogue's for
    // this mode, then the text of the ID itself. An empty stored name counts as none.
    KORUnicodeString name =
        VisQualityRepository::GetPresetName(iID, VisQuality::IsUserPreset(iID) ? UserPresetMode(iMode) : iMode);
    if (!name.IsEmpty()) return name;
  }
  const VisQualityCatalog::Preset* preset = VisQualityBackEnd::GetCatalog().FindPreset(iID);
  if (preset && preset->displayName[iMode]) return *preset->displayName[iMode];
  return VisQuality::Convert(iID);
}

// Works backwards from the shown name by asking GetPresetDisplayName for each ID, so it finds what
// a user sees in that mode. If two presets show the same name, the first in AllPresetIDs wins.
VisQuality::PresetID VisQualityTools::GetPresetID(const KORUnicodeString& iText, VisQuality::RenderMode iMode) {
  if (iText.IsEmpty()) return VisQuality::Invalid;
  for (int i = 0; i < VisQuality::PresetIDCount; ++i) {
    const VisQuality::PresetID id = VisQuality::AllPresetIDs[i];
    // A free user or saved slot may keep an old name; it shows nothing.
    const bool slot = VisQuality::IsUserPreset(id) || VisQuality::IsVQMPreset(id);
    if (slot && !FindPreset(id, iMode, nullptr)) continue;
    if (GetPresetDisplayName(id, iMode) == iText) return id;
  }
  return VisQuality::Invalid;
}

void VisQualityTools::ChangeFromOutside(KORVizViewer* iViewer, const KORUnicodeString& iParameter,
                                        const KORUnicodeString& iValue) {
  if (!KOR_CHECK(iViewer)) return;
  VisQualityData values = iViewer->GetApplied(_type).values;
  // With nothing applied the slot has no values of its own, so the change starts from the quality
  // in effect; otherwise the viewer would get a set holding little more than this one parameter.
  if (iViewer->GetApplied(_type).kind == KORVizViewer::AppliedQuality::None)
    VisQualityServices::GetCurrentQuality(iViewer, GetRenderMode(), values);
  values.SetValue(iParameter, iValue);
  // The slot becomes ByData even if a preset was applied by ID, since the values may no longer be
  // that preset's.
  iViewer->SetApplied(_type, {KORVizViewer::AppliedQuality::ByData, VisQuality::Invalid, values});
  VisQualityJournal::Record("Outside tools=" + std::to_string(_type) + " " + iParameter.str() + "=" + iValue.str() +
                            " viewer=" + iViewer->GetName().str());
  // Sent last, so subscribers that read the viewer find the new values in place.
  SendNotification(PRESET_MODIFIED);
}
