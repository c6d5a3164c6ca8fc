/*
 * Answers read-only questions about quality parameters from the back end's current catalogue. Most
 * queries look the parameter up by name and mode, and an unknown one gets a neutral answer:
 * UnknownType, an empty range, false or Independent. Hidden, disabled and expanded states are
 * stored per mode, while type, ranges and link mode are single values on the parameter found.
 * IsParamOverrideSet goes to VisQualityOverrides instead.
 */
#include "visquality/VisQualitySettings.h"

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityOverrides.h"

namespace {
// The catalogue is asked again on each call and no method here keeps the pointer, so nothing goes
// stale between calls.
const VisQualityCatalog::Parameter* Find(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  return VisQualityBackEnd::GetCatalog().FindParameter(iName, iMode);
}
// Per-mode arrays are indexed by the normalised mode, so modes that Normalize folds together read
// the same entry.
VisQuality::RenderMode Slot(VisQuality::RenderMode iMode) { return VisQualityCatalog::Normalize(iMode); }
}  // namespace

KORListValKORUnicodeString VisQualitySettings::GetParamList(VisQuality::RenderMode iMode) {
  return VisQuality::IsRenderMode(iMode) ? VisQualityBackEnd::GetCatalog().GetParamList(iMode)
                                         : KORListValKORUnicodeString();
}

VisQuality::ParamType VisQualitySettings::GetParamType(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter ? parameter->type : VisQuality::UnknownType;
}

KORUnicodeString VisQualitySettings::GetParamRange(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter ? parameter->range : KORUnicodeString();
}

KORUnicodeString VisQualitySettings::GetParamSoftRange(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter ? parameter->softRange : KORUnicodeString();
}

bool VisQualitySettings::IsParamHidden(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  // The null test must come first, since the array belongs to the parameter found.
  return parameter && parameter->hidden[Slot(iMode)];
}

bool VisQualitySettings::IsParamDisabled(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                         KORUnicodeString& oValue) {
  const auto* parameter = Find(iName, iMode);
  // Having a disabled value is itself the disabled flag. oValue is written just when the answer is
  // true.
  if (!parameter || !parameter->disabledValue[Slot(iMode)]) return false;
  oValue = *parameter->disabledValue[Slot(iMode)];
  return true;
}

bool VisQualitySettings::IsParamOverrideSet(const KORUnicodeString& iName, VisQuality::RenderMode iMode,
                                            KORUnicodeString& oValue) {
  return VisQualityOverrides(iMode).IsSet(iName, oValue);
}

bool VisQualitySettings::IsParamRangeMergedWithPreset(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter && parameter->mergedWithPreset;
}

VisQualityParamList::ELinkMode VisQualitySettings::GetDynamicLinkedToStaticMode(const KORUnicodeString& iName,
                                                                                VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter ? parameter->linkMode : VisQualityParamList::Independent;
}

bool VisQualitySettings::IsGroupExpanded(const KORUnicodeString& iName, VisQuality::RenderMode iMode) {
  const auto* parameter = Find(iName, iMode);
  return parameter && parameter->expanded[Slot(iMode)];
}
