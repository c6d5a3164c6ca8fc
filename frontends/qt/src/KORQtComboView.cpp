#include "KORQtComboView.h"

#include "KORQtComboBox.h"
#include "kor/KORVidCtlSimpleCombo.h"

namespace {
QString ToQt(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }

// Compared where they are, the toolkit's UTF-8 against Qt's text: no Qt text is made for lines
// that stay.
bool Shows(const QComboBox* iCombo, const std::vector<KORUnicodeString>& iLines) {
  if (iCombo->count() != static_cast<int>(iLines.size())) return false;
  for (int i = 0; i < iCombo->count(); ++i)
    if (!QAnyStringView::equal(iCombo->itemText(i), QUtf8StringView(iLines[i].str()))) return false;
  return true;
}
}  // namespace

QWidget* KORQtComboView::MakeWidget() {
  // Sized to its lines at its first show without building its popup; see Apply for later lines.
  auto* combo = new KORQtComboBox;
  connect(combo, &QComboBox::activated, this,
          [this](int iIndex) { Act([&] { static_cast<KORVidCtlSimpleCombo*>(Toolkit())->UserSelect(iIndex); }); });
  return combo;
}

void KORQtComboView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidCtlSimpleCombo*>(Toolkit());
  auto* combo = static_cast<KORQtComboBox*>(Widget());
  if (Wants(iName, "Items") && !Shows(combo, toolkit->GetLines())) {
    QStringList lines;
    for (const KORUnicodeString& line : toolkit->GetLines()) lines << ToQt(line);
    // Lines that replace others follow their contents from now on, popup and all.
    if (combo->count() > 0) {
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      combo->clear();
    }
    combo->addItems(lines);
  }
  if (Wants(iName, "Items") || Wants(iName, "SelectedIndex")) combo->setCurrentIndex(toolkit->GetSelectedIndex());
  if (Wants(iName, "DisplayText")) combo->SetDisplayText(ToQt(toolkit->GetDisplayText()));
}
