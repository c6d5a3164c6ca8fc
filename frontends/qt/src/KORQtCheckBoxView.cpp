/*
 * Sends a click to UserCheck with the new state, and writes text and check state back from the
 * toolkit.
 */
#include "KORQtCheckBoxView.h"

#include <QCheckBox>

#include "kor/KORVidCtlCheckBox.h"

QWidget* KORQtCheckBoxView::MakeWidget() {
  auto* box = new QCheckBox;
  // Unlike toggled, clicked stays silent when Apply calls setChecked, so a toolkit change is not
  // reported back.
  connect(box, &QCheckBox::clicked, this,
          [this](bool iOn) { Act([&] { static_cast<KORVidCtlCheckBox*>(Toolkit())->UserCheck(iOn); }); });
  return box;
}

void KORQtCheckBoxView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidCtlCheckBox*>(Toolkit());
  auto* box = static_cast<QCheckBox*>(Widget());
  if (Wants(iName, "Text")) box->setText(QString::fromStdString(toolkit->GetText().str()));
  if (Wants(iName, "CheckState")) box->setChecked(toolkit->GetCheckState());
}
