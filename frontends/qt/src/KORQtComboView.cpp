#include "KORQtComboView.h"

#include "KORQtComboBox.h"
#include "kor/KORVidCtlSimpleCombo.h"

namespace {
QString ToQt(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }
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
  // The lines are compared with those shown last, as the toolkit holds them: no Qt text is made
  // for lines that stay.
  if (Wants(iName, "Items") && toolkit->GetLines() != _shownLines) {
    _shownLines = toolkit->GetLines();
    QStringList lines;
    for (const KORUnicodeString& line : _shownLines) lines << ToQt(line);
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
