/*
 * Tells which quality a viewer shows, applies virtual reality quality and handles the flag that
 * links presets, with small helpers for parameter texts. The state lives in the viewer and in the
 * repository, not here. GetCurrentQuality asks the viewer's slot first, then the last preset
 * stored for the mode, then the catalogue's initial preset. The setters of quality and link change
 * the viewer first and then record the change in the journal.
 */
#include "visquality/VisQualityServices.h"

#include <optional>

#include "kor/KORFailureReport.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityTools.h"
#include "visquality/VisQualityValueText.h"

namespace {

// There are only two link flags, one for the GI modes and one for all others, so asking for
// DynamicMode reads the flag of StaticMode.
VisQuality::RenderMode LinkMode(VisQuality::RenderMode iMode) {
  return VisQuality::IsGIMode(iMode) ? VisQuality::GIStaticMode : VisQuality::StaticMode;
}

VisQuality::PresetID MatchValues(KORVizViewer* iViewer, VisQuality::RenderMode iMode, const VisQualityData& iValues) {
  // Custom is compared first, so values that equal both Custom and another preset are answered as
  // Custom. After that the first match in the order of AllPresetIDs wins.
  if (iValues == VisQualityServices::GetCustomQuality(iViewer, iMode)) return VisQuality::Custom;
  VisQualityData presetValues;
  for (int i = 0; i < VisQuality::PresetIDCount; ++i) {
    const VisQuality::PresetID id = VisQuality::AllPresetIDs[i];
    if (id != VisQuality::Custom && VisQualityTools::FindPreset(id, iMode, &presetValues) && presetValues == iValues)
      return id;
  }
  return VisQuality::Modified;
}

void ApplyVR(KORVizViewer* iViewer, KORVizViewer::AppliedQuality iQuality, const std::string& iWhat) {
  iViewer->SetApplied(KORVizViewer::VRSlot, std::move(iQuality));
  VisQualityJournal::Record("SetVRQuality " + iWhat + " viewer=" + iViewer->GetName().str());
}

}  // namespace

VisQuality::PresetID VisQualityServices::GetCurrentQuality(KORVizViewer* iViewer, VisQuality::RenderMode iMode,
                                                           VisQualityData& oData) {
  // oData is left as it was when the answer is Invalid.
  if (!KOR_CHECK(iViewer) || !KOR_CHECK(VisQuality::IsRenderMode(iMode))) return VisQuality::Invalid;
  iMode = VisQualityCatalog::Normalize(iMode);
  const KORVizViewer::AppliedQuality& applied = iViewer->GetApplied(KORVizViewer::SlotOf(iMode));
  switch (applied.kind) {
    // The values come from the slot and not from a new lookup, so they are the ones really applied
    // even if the preset has changed since.
    case KORVizViewer::AppliedQuality::ByID: oData = applied.values; return applied.id;
    case KORVizViewer::AppliedQuality::ByData:
      // Values applied without an ID may still equal a preset, so the ID is worked out by
      // comparison on each call and can change when Custom or a user preset is edited.
      oData = applied.values;
      return MatchValues(iViewer, iMode, applied.values);
    default: break;
  }
  VisQuality::PresetID id = VisQualityRepository::GetLastPreset(iMode);
  // The stored preset may no longer exist for this mode, for instance a user slot that is not
  // active any more; the catalogue then decides.
  if (!VisQualityTools::FindPreset(id, iMode, &oData)) {
    id = VisQualityBackEnd::GetCatalog().GetModeDefaults(iMode).initialPreset;
    VisQualityTools::FindPreset(id, iMode, &oData);
  }
  return id;
}

VisQualityData VisQualityServices::GetCustomQuality(KORVizViewer*, VisQuality::RenderMode iMode) {
  return VisQualityRepository::GetPresetData(VisQuality::Custom, iMode);
}

bool VisQualityServices::IsPresetLinked(KORVizViewer* iViewer, VisQuality::RenderMode iMode) {
  const VisQuality::RenderMode mode = LinkMode(iMode);
  // Without a viewer there is no flag of its own to consult or to set, so the stored one answers.
  if (!iViewer) return VisQualityRepository::GetPresetLinked(mode);
  // Taken from the stored flag once, then the viewer's own: another viewer's panel writes the
  // stored flag, which must not unlink this one behind its check box.
  if (const std::optional<bool> linked = iViewer->GetPresetLinked(mode)) return *linked;
  const bool stored = VisQualityRepository::GetPresetLinked(mode);
  iViewer->SetPresetLinked(mode, stored);
  return stored;
}

void VisQualityServices::SetPresetLinked(KORVizViewer* iViewer, bool iLinked, VisQuality::RenderMode iMode) {
  if (!KOR_CHECK(iViewer)) return;
  const VisQuality::RenderMode mode = LinkMode(iMode);
  // Only the viewer's flag is set here; this method does not write the stored one.
  iViewer->SetPresetLinked(mode, iLinked);
  VisQualityJournal::Record("SetPresetLinked mode=" + VisQuality::Convert(mode).str() +
                            " value=" + (iLinked ? "true" : "false") + " viewer=" + iViewer->GetName().str());
}

KORUnicodeString VisQualityServices::GetQualityMode(KORVizViewer* iViewer) {
  return iViewer ? iViewer->GetQualityMode() : KORUnicodeString();
}

void VisQualityServices::SetVRQuality(KORVizViewer* iViewer, VisQuality::PresetID iID) {
  if (!KOR_CHECK(iViewer)) return;
  KORVizViewer::AppliedQuality applied{KORVizViewer::AppliedQuality::ByID, iID, {}};
  // Looked up before anything is applied: an unknown preset is reported and the viewer keeps what
  // it had.
  if (!VisQualityTools::FindPreset(iID, VisQuality::VRMode, &applied.values)) {
    KOR_REPORT(
        ("virtual reality cannot apply " + VisQuality::Convert(iID).str() + ": no such preset in VRMode").c_str());
    return;
  }
  ApplyVR(iViewer, std::move(applied), "id=" + VisQuality::Convert(iID).str());
}

void VisQualityServices::SetVRQuality(KORVizViewer* iViewer, const VisQualityData& iData) {
  if (!KOR_CHECK(iViewer)) return;
  // Invalid fills the ID because values given directly have none; readers must go by the kind.
  ApplyVR(iViewer, {KORVizViewer::AppliedQuality::ByData, VisQuality::Invalid, iData}, "data=" + iData.ToText().str());
}

bool VisQualityServices::IsInVirtualRealityMode(KORVizViewer* iViewer) {
  return iViewer && iViewer->IsInVirtualReality();
}

void VisQualityServices::StartVirtualRealityMode(KORVizViewer* iViewer) {
  if (KOR_CHECK(iViewer)) iViewer->SetVirtualReality(true);
}

void VisQualityServices::StopVirtualRealityMode(KORVizViewer* iViewer) {
  if (KOR_CHECK(iViewer)) iViewer->SetVirtualReality(false);
}

bool VisQualityServices::GetMinMax(const KORUnicodeString& iRange, int& oMin, int& oMax) {
  return VisQualityValueText::ParseRange(iRange, oMin, oMax);
}

bool VisQualityServices::GetMinMax(const KORUnicodeString& iRange, double& oMin, double& oMax) {
  return VisQualityValueText::ParseRange(iRange, oMin, oMax);
}

KORListValKORUnicodeString VisQualityServices::GetListFromString(const KORUnicodeString& iText,
                                                                 const KORUnicodeString& iSeparator) {
  return VisQualityValueText::Split(iText, iSeparator);
}

KORUnicodeString VisQualityServices::GetParamNLSValue(const KORUnicodeString& iParameter,
                                                      const KORUnicodeString& iValue) {
  const VisQualityCatalog::Parameter* parameter = VisQualityBackEnd::GetCatalog().FindParameter(iParameter);
  // An unknown parameter and a value without a display text both give back the raw value, so the
  // caller has a text to show in either case.
  if (!parameter) return iValue;
  const auto found = parameter->displayTexts.find(iValue);
  return found == parameter->displayTexts.end() ? iValue : found->second;
}
