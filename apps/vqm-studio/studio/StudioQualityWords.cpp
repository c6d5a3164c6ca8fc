/*
 * Translates render modes, parameters and presets from back-end identifiers into words for people.
 * Modes have fixed translated texts here, parameters take theirs from the message catalogs, and
 * presets ask the back-end for a display name first. Nothing is kept between calls.
 */
#include "StudioQualityWords.h"

#include "kor/KORMsgCatalog.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityTools.h"

namespace {
QString ToQt(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }
}  // namespace

QString StudioQualityWords::Mode(VisQuality::RenderMode iMode) {
  switch (iMode) {
    case VisQuality::StaticMode: return tr("Still view");
    case VisQuality::DynamicMode: return tr("Moving view");
    case VisQuality::VRMode: return tr("Virtual reality");
    case VisQuality::GIStaticMode: return tr("Ray tracing");
    case VisQuality::GIDynamicMode: return tr("Ray tracing while moving");
    case VisQuality::GIBatchMode: return tr("Ray tracing in batch");
    // A mode without words of its own shows its identifier, untranslated, so a new mode needs a
    // case both here and in ModeInSentence.
    default: return ToQt(VisQuality::Convert(iMode));
  }
}

QString StudioQualityWords::ModeInSentence(VisQuality::RenderMode iMode) {
  switch (iMode) {
    case VisQuality::StaticMode: return tr("still view");
    case VisQuality::DynamicMode: return tr("moving view");
    case VisQuality::VRMode: return tr("virtual reality");
    case VisQuality::GIStaticMode: return tr("ray tracing");
    case VisQuality::GIDynamicMode: return tr("ray tracing while moving");
    case VisQuality::GIBatchMode: return tr("ray tracing in batch");
    default: return ToQt(VisQuality::Convert(iMode));
  }
}

QString StudioQualityWords::Parameter(const KORUnicodeString& iName) {
  const VisQualityCatalog::Parameter* parameter = VisQualityBackEnd::GetCatalog().FindParameter(iName);
  // The type picks both the catalog and the key: a group "X" looks up "XTitle", another parameter
  // "XLabel". A name the catalog does not know is treated as an ordinary parameter.
  const bool group = parameter && parameter->type == VisQuality::Group;
  return ToQt(group ? KORMsgCatalog::BuildMessage("VisNewQualityParamGroupUI", iName + "Title", iName)
                    : KORMsgCatalog::BuildMessage("VisNewQualityParamUI", iName + "Label", iName));
}

QString StudioQualityWords::Preset(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
  // These two ids stand for a state and not for a stored preset, so they are answered before a
  // display name is asked for.
  if (iID == VisQuality::Invalid) return tr("Mixed");
  if (iID == VisQuality::Modified) return tr("Modified");
  QString shown = ToQt(VisQualityTools::GetPresetDisplayName(iID, iMode));
  // A slot not named yet.
  if (shown == ToQt(VisQuality::Convert(iID))) {
    // Numbers count from 1 by distance from the first id, so User1 gives 1 and the id two above it
    // gives 3; this relies on the ids being consecutive.
    if (VisQuality::IsUserPreset(iID)) return tr("User preset %1").arg(iID - VisQuality::User1 + 1);
    if (VisQuality::IsVQMPreset(iID)) return tr("Saved preset %1").arg(iID - VisQuality::VQMPreset1 + 1);
  }
  return shown;
}

QString StudioQualityWords::Origin(VisQuality::PresetID iID) {
  if (VisQuality::IsUserPreset(iID)) return tr("your user preset");
  if (VisQuality::IsVQMPreset(iID)) return tr("your saved preset");
  if (iID == VisQuality::Custom) return tr("your edited values");
  if (iID == VisQuality::Modified) return tr("matches no preset");
  // Reached by whatever the tests above let through, so a new kind of id that does not ship with
  // the product needs its own test before this line.
  return tr("built-in preset");
}
