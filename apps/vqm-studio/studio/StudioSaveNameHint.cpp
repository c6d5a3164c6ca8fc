#include "StudioSaveNameHint.h"

#include <QStringList>

#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSimpleCombo.h"

namespace {
// The preset names the editor offers in the family being saved: those of its visible preset combo.
QStringList NamesInUse(const KORVidCtl& iEditor) {
  QStringList names;
  for (const char* comboName : {"GIGroupEnumValue", "GroupEnumValue"}) {
    auto* combo = KORCast<KORVidCtlSimpleCombo>(iEditor.TryRetrieveSypNamedObject(comboName));
    if (!combo || !combo->GetVisibleFlag()) continue;
    for (const KORUnicodeString& line : combo->GetLines()) names << QString::fromStdString(line.str());
    break;
  }
  return names;
}
}  // namespace

QString StudioSaveNameHint::For(const KORVidWidget& iLineEditor) {
  const KORVidWidget* dialog = iLineEditor.GetWindow();
  if (iLineEditor.GetName().str() != "NameEditor" || !dialog || dialog->GetName().str() != "SavePresetDialog")
    return QString();
  const auto* editor = KORCast<KORVidCtl>(dialog->GetParentCommand());
  const QStringList inUse = editor ? NamesInUse(*editor) : QStringList();
  // The editor's own rule: the default name, suffixed "_1", "_2"... while the list holds it, at
  // most twenty times.
  QString name = "VQM_User_1";
  for (int attempt = 1; attempt <= 20 && inUse.contains(name); ++attempt) name += QString("_%1").arg(attempt);
  return name;
}
