#include "StudioSaveNameHint.h"

#include <algorithm>
#include <vector>

#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityTools.h"

namespace {
// The family being saved: ray tracing when the editor shows its ray-tracing preset combo.
bool SavesRayTracing(const KORVidCtl& iEditor) {
  auto* combo = KORCast<KORVidCtlSimpleCombo>(iEditor.TryRetrieveSypNamedObject("GIGroupEnumValue"));
  return combo && combo->GetVisibleFlag();
}

// Whether a name is taken in the family: offered by the editor's preset combo, or shown by the
// back-end for a preset it holds.
bool IsTaken(const KORVidCtl& iEditor, bool iRayTracing, const QString& iName) {
  const KORUnicodeString name(iName.toStdString());
  auto* combo = KORCast<KORVidCtlSimpleCombo>(
      iEditor.TryRetrieveSypNamedObject(iRayTracing ? "GIGroupEnumValue" : "GroupEnumValue"));
  if (combo) {
    const std::vector<KORUnicodeString>& lines = combo->GetLines();
    if (std::find(lines.begin(), lines.end(), name) != lines.end()) return true;
  }
  const VisQuality::RenderMode mode = iRayTracing ? VisQuality::GIStaticMode : VisQuality::StaticMode;
  const VisQuality::PresetID holder = VisQualityTools::GetPresetID(name, mode);
  const VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GetToolType(mode));
  VisQualityData scratch;
  return holder != VisQuality::Invalid && tools && tools->GetPresetData(holder, scratch, "") == 0;
}
}  // namespace

QString StudioSaveNameHint::For(const KORVidWidget& iLineEditor) {
  const KORVidWidget* dialog = iLineEditor.GetWindow();
  if (iLineEditor.GetName().str() != "NameEditor" || !dialog || dialog->GetName().str() != "SavePresetDialog")
    return QString();
  const auto* editor = KORCast<KORVidCtl>(dialog->GetParentCommand());
  if (!editor) return QString();
  const bool rayTracing = SavesRayTracing(*editor);
  // The editor's own rule: the default name, suffixed "_1", "_2"... while the family holds it, at
  // most twenty times.
  QString name = "VQM_User_1";
  for (int attempt = 1; attempt <= 20 && IsTaken(*editor, rayTracing, name); ++attempt)
    name += QString("_%1").arg(attempt);
  return name;
}
