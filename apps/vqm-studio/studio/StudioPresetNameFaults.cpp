/*
 * Checks a list of preset names and gathers the lists to check. Find works on plain string lists
 * and touches no widget; RowNames reads the names from a settings page and BuiltInNames asks the
 * back-end for the reserved ones, so a caller joins the three.
 */
#include "StudioPresetNameFaults.h"

#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlLineEditor.h"
#include "visquality/VisQualityTools.h"

QStringList StudioPresetNameFaults::Find(const QStringList& iNames, const QStringList& iBuiltInNames) {
  QStringList faults;
  for (int row = 0; row < iNames.size(); ++row) {
    const QString& name = iNames[row];
    // Trimming serves this test alone; the comparisons below take names as typed, so "A" and "A "
    // differ. An empty name gets no further fault.
    if (name.trimmed().isEmpty()) {
      faults << tr("Row %1: empty name").arg(row + 1);
      continue;
    }
    // The first row with the name, then the next one after this row. For A, B, A, row 1 points to
    // row 3 and row 3 back to row 1.
    const qsizetype other = iNames.indexOf(name);
    const qsizetype next = iNames.indexOf(name, row + 1);
    if (other != row || next >= 0)
      faults << tr("Row %1: \"%2\" is also the name of row %3")
                    .arg(row + 1)
                    .arg(name)
                    .arg((other != row ? other : next) + 1);
    // Not an alternative to the fault above: one row can get both lines.
    if (iBuiltInNames.contains(name))
      faults << tr("Row %1: \"%2\" is the name of a built-in preset").arg(row + 1).arg(name);
  }
  return faults;
}

QStringList StudioPresetNameFaults::BuiltInNames() {
  QStringList names;
  const auto add = [&names](VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
    const QString name = QString::fromStdString(VisQualityTools::GetPresetDisplayName(iID, iMode).str());
    // Drops empty names and names already listed, as presets may share one.
    if (!name.isEmpty() && !names.contains(name)) names << name;
  };
  for (VisQuality::PresetID id : {VisQuality::Low, VisQuality::Medium, VisQuality::High, VisQuality::Ultra,
                                  VisQuality::Default, VisQuality::Custom, VisQuality::Immersive})
    add(id, VisQuality::StaticMode);
  for (VisQuality::PresetID id : {VisQuality::Standard, VisQuality::OptInterior, VisQuality::OptCaustics})
    add(id, VisQuality::GIStaticMode);
  return names;
}

QStringList StudioPresetNameFaults::RowNames(KORVidWidget* iPage) {
  QStringList names;
  auto* page = KORCast<KORVidCtl>(iPage);
  auto* rows = page ? KORCast<KORVidWidget>(page->TryRetrieveSypNamedObject("UserPresetStack")) : nullptr;
  // A missing page or stack yields an empty list, and a row without its editor adds no name.
  for (int i = 0; rows && i < rows->GetChildCount(); ++i) {
    auto* row = KORCast<KORVidCtl>(rows->GetChild(i));
    auto* editor = row ? KORCast<KORVidCtlLineEditor>(row->TryRetrieveSypNamedObject("NameEditor")) : nullptr;
    if (editor) names << QString::fromStdString(editor->GetText().str());
  }
  return names;
}
