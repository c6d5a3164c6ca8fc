#include "KORQtButtonView.h"

#include <QPushButton>
#include <QToolButton>

#include "KORQtResources.h"
#include "kor/KORVidCtlButton.h"

QWidget* KORQtButtonView::MakeWidget() {
  QAbstractButton* button = nullptr;
  if (_iconButton) {
    auto* tool = new QToolButton;
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::StrongFocus);
    button = tool;
  } else {
    auto* push = new QPushButton;
    push->setAutoDefault(false);
    button = push;
  }
  connect(button, &QAbstractButton::clicked, this,
          [this] { Act([&] { static_cast<KORVidCtlButton*>(Toolkit())->UserClick(); }); });
  return button;
}

void KORQtButtonView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidCtlButton*>(Toolkit());
  auto* button = static_cast<QAbstractButton*>(Widget());
  if (Wants(iName, "Text") || Wants(iName, "Icon")) {
    const QIcon icon = KORQtResources::Icon(toolkit->GetIcon().str());
    button->setIcon(icon);
    QString text = QString::fromStdString(toolkit->GetText().str());
    // An icon button shows a text only while its image is missing: its own, else its name.
    if (_iconButton && !icon.isNull())
      text.clear();
    else if (_iconButton && text.isEmpty())
      text = QString::fromStdString(toolkit->GetName().str());
    button->setText(text);
  }
  if (Wants(iName, "CheckMode")) button->setCheckable(toolkit->GetCheckMode() == KORVidCtlButton::ToggleMode);
  if (Wants(iName, "CheckMode") || Wants(iName, "CheckState"))
    button->setChecked(toolkit->GetCheckMode() == KORVidCtlButton::ToggleMode && toolkit->GetCheckState());
}
