/*
 * Builds two lists of preset display names, one for GI static mode and one for the other modes,
 * and converts between combo indexes and preset ids through them. Init fills both from the tools
 * in a fixed order, which decides the combo indexes; the add and remove functions then edit the
 * lists and the matching counter together. Conversions go through the display name in both
 * directions, so a name must be spelled in the list exactly as the tools give it. The lists and
 * counters are plain globals without locking.
 */
#include "VisVQMResources.h"

#include "kor/KORFailureReport.h"
#include "kor/KORMsgCatalog.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityTools.h"

namespace VisVQMResources {
KORListValKORUnicodeString PresetList;
KORListValKORUnicodeString GIPresetList;
// Counts only the VQMPreset entries of PresetList, not its length; CanSavePreset compares it with
// the ten ids available.
int VQMPresetCount = 0;
int GIVQMPresetCount = 0;
int Initialized = 0;

namespace {
// Appends the display name of each id the tools know; returns how many were known.
int AppendKnown(VisQualityTools* tools, int first, int last, VisQuality::RenderMode mode,
                KORListValKORUnicodeString& list, VisQualityData& scratch) {
  int known = 0;
  for (int id = first; id <= last; ++id) {
    const auto presetID = static_cast<VisQuality::PresetID>(id);
    // A nonzero result means the tools have no such preset; the id is skipped and leaves no gap in
    // the list.
    if (tools->GetPresetData(presetID, scratch, "") != 0) continue;
    list.Append(VisQualityTools::GetPresetDisplayName(presetID, mode));
    ++known;
  }
  return known;
}

bool IsGIList(VisQuality::RenderMode mode) { return mode == VisQuality::GIStaticMode; }
}  // namespace

void Init() {
  if (Initialized) return;
  // Set before the work, so the lists are not built a second time, which would append every name
  // again.
  Initialized = 1;
  VisQualityTools* pStaticTools = VisQualityTools::GetTools(0);
  if (KOR_CHECK(pStaticTools)) {
    VisQualityData scratch;
    // The count returned is dropped on purpose: built-in and user presets do not use up VQMPreset
    // ids.
    AppendKnown(pStaticTools, VisQuality::Low, VisQuality::User10, VisQuality::StaticMode, PresetList, scratch);
    VQMPresetCount += AppendKnown(pStaticTools, VisQuality::VQMPreset1, VisQuality::VQMPreset10, VisQuality::StaticMode,
                                  PresetList, scratch);
  }
  InitGI();
}

// Has no guard of its own and appends on every call, so it should be reached through Init.
void InitGI() {
  VisQualityTools* pGIStaticTools = VisQualityTools::GetTools(2);
  if (!KOR_CHECK(pGIStaticTools)) return;
  VisQualityData scratch;
  const auto mode = VisQuality::GIStaticMode;
  AppendKnown(pGIStaticTools, VisQuality::Standard, VisQuality::OptCaustics, mode, GIPresetList, scratch);
  // This entry comes from the message catalog, not from a preset id. It takes an index all the
  // same: after four known presets it is combo index 4, and the user presets follow from 5.
  GIPresetList.Append(KORMsgCatalog::BuildMessage("VisNewQualityManagementCtl", "Custom", ""));
  AppendKnown(pGIStaticTools, VisQuality::User1, VisQuality::User10, mode, GIPresetList, scratch);
  GIVQMPresetCount +=
      AppendKnown(pGIStaticTools, VisQuality::VQMPreset1, VisQuality::VQMPreset10, mode, GIPresetList, scratch);
}

bool CanSavePreset(VisQuality::RenderMode iMode) {
  return IsGIList(iMode) ? GIVQMPresetCount != 10 : VQMPresetCount != 10;
}

void AddPreset(const KORUnicodeString& iName) {
  // Builds the lists first; otherwise a later Init would append the back-end's names behind this
  // one.
  Init();
  ++VQMPresetCount;
  PresetList.Append(iName);
}

void AddGIPreset(const KORUnicodeString& iName) {
  Init();
  ++GIVQMPresetCount;
  GIPresetList.Append(iName);
}

void RemovePreset(const KORUnicodeString& iName) {
  Init();
  --VQMPresetCount;
  PresetList.RemoveValue(iName);
}

void RemoveGIPreset(const KORUnicodeString& iName) {
  Init();
  --GIVQMPresetCount;
  GIPresetList.RemoveValue(iName);
}

// An index outside the list gives Invalid. The choice of list and the mode used for the name
// lookup must agree, since each list holds names made for its own mode.
VisQuality::PresetID PresetIDFromIndex(int index, VisQuality::RenderMode iMode) {
  const bool gi = IsGIList(iMode);
  const KORListValKORUnicodeString& list = gi ? GIPresetList : PresetList;
  if (!KOR_CHECK(index >= 0)) return VisQuality::Invalid;
  if (gi ? !KOR_CHECK(index < VisVQMResources::GIPresetList.Size())
         : !KOR_CHECK(index < VisVQMResources::PresetList.Size()))
    return VisQuality::Invalid;
  // Combo indexes start at 0 and list positions at 1, so index 0 reads list[1].
  return VisQualityTools::GetPresetID(list[index + 1], gi ? VisQuality::GIStaticMode : VisQuality::StaticMode);
}

namespace {
// The 1-based position of the preset's display name in its list, 0 when absent.
int PositionOf(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  const bool gi = IsGIList(iMode);
  const KORListValKORUnicodeString& list = gi ? GIPresetList : PresetList;
  return list.Locate(
      VisQualityTools::GetPresetDisplayName(iID, gi ? VisQuality::GIStaticMode : VisQuality::StaticMode));
}
}  // namespace

// Position 3 becomes index 2. An absent preset also gives 0, so callers that must tell it from the
// first entry ask IsListed.
int IndexFromPresetID(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  const int position = PositionOf(iID, iMode);
  return position > 0 ? position - 1 : 0;
}

bool IsListed(VisQuality::PresetID iID, VisQuality::RenderMode iMode) { return PositionOf(iID, iMode) > 0; }
}  // namespace VisVQMResources
