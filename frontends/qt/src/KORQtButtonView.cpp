#include "KORQtButtonView.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "KORQtMirror.h"
#include "KORQtResources.h"
#include "kor/KORVidCtlButton.h"

QWidget* KORQtButtonView::MakeWidget() {
  QAbstractButton* button = nullptr;
  if (_iconButton) {
    auto* tool = new QToolButton;
    tool->setAutoRaise(true);
    // A tool button takes focus from Tab alone by default; this lets a click focus it too.
    tool->setFocusPolicy(Qt::StrongFocus);
    button = tool;
  } else {
    auto* push = new QPushButton;
    push->setAutoDefault(false);
    button = push;
  }
  // setChecked does not emit clicked, so a state written by Apply does not come back as a
  // UserClick.
  connect(button, &QAbstractButton::clicked, this,
          [this] { Act([&] { static_cast<KORVidCtlButton*>(Toolkit())->UserClick(); }); });
  return button;
}

void KORQtButtonView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidCtlButton*>(Toolkit());
  auto* button = static_cast<QAbstractButton*>(Widget());
  const bool toggle = toolkit->GetCheckMode() == KORVidCtlButton::ToggleMode;
  if (Wants(iName, "CheckMode")) button->setCheckable(toggle);
  if (Wants(iName, "CheckMode") || Wants(iName, "CheckState")) button->setChecked(toggle && toolkit->GetCheckState());
  if (Wants(iName, "Text") || Wants(iName, "Icon") || Wants(iName, "CheckMode") || Wants(iName, "CheckState"))
    ShowFace(button);
  // An icon button without a text is named by its tooltip.
  if (iName && Wants(iName, "Text")) Mirror().QueueWindowUpdate(this);
}

void KORQtButtonView::ShowFace(QAbstractButton* iButton) const {
  const auto* toolkit = static_cast<const KORVidCtlButton*>(Toolkit());
  QIcon icon = KORQtResources::Icon(toolkit->GetIcon().str());
  QString text = QString::fromStdString(toolkit->GetText().str());
  // An icon button shows a text only while its image is missing: its own, else its name.
  if (_iconButton && !icon.isNull())
    text.clear();
  else if (_iconButton && text.isEmpty())
    text = QString::fromStdString(toolkit->GetName().str());
  // A button with nothing to show is an expander (toggle) or a mark explained by its tooltip.
  const bool bare = text.isEmpty() && icon.isNull();
  if (bare && toolkit->GetCheckMode() == KORVidCtlButton::ToggleMode)
    icon =
        KORQtResources::StandardIcon(iButton, toolkit->GetCheckState() ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight);
  else if (bare)
    icon = KORQtResources::StandardIcon(iButton, QStyle::SP_MessageBoxWarning);
  if (auto* push = qobject_cast<QPushButton*>(iButton)) push->setFlat(bare);
  // The same image again would still be laid out and repainted.
  if (iButton->icon().cacheKey() != icon.cacheKey()) iButton->setIcon(icon);
  iButton->setText(text);
}
