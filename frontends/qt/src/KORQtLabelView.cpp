#include "KORQtLabelView.h"

#include <QEvent>
#include <QLabel>

#include "KORQtMirror.h"

#include "kor/KORVidGPLabel.h"

QWidget* KORQtLabelView::MakeWidget() {
  auto* label = new QLabel;
  label->installEventFilter(this);
  return label;
}

void KORQtLabelView::ShowColour() {
  auto* label = static_cast<QLabel*>(Widget());
  const KORColor& color = static_cast<KORVidGPLabel*>(Toolkit())->GetTextColor();
  const QColor shown(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
  // The colour is the text's in every state, a disabled label's included; a palette is set only
  // when the state the label paints in shows another one (setting one is a re-resolution of the
  // whole palette), and again once the label is disabled or its palette changes.
  const QPalette& current = label->palette();
  const bool painted = current.color(QPalette::Active, QPalette::WindowText) == shown &&
                       current.color(QPalette::Inactive, QPalette::WindowText) == shown &&
                       (label->isEnabled() || current.color(QPalette::Disabled, QPalette::WindowText) == shown);
  if (painted) return;
  QPalette palette = current;
  palette.setColor(QPalette::WindowText, shown);
  label->setPalette(palette);
}

bool KORQtLabelView::eventFilter(QObject* iWatched, QEvent* iEvent) {
  const bool repaints = iEvent->type() == QEvent::EnabledChange || iEvent->type() == QEvent::PaletteChange;
  if (repaints && iWatched == Widget() && Toolkit()) ShowColour();
  return KORQtView::eventFilter(iWatched, iEvent);
}

void KORQtLabelView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidGPLabel*>(Toolkit());
  auto* label = static_cast<QLabel*>(Widget());
  if (Wants(iName, "Text")) {
    label->setText(QString::fromStdString(toolkit->GetText().str()));
    // The controls this label names take its new text.
    if (iName) Mirror().QueueWindowUpdate(this);
  }
  if (Wants(iName, "TextColor")) ShowColour();
  // A font is set only for a change: each one set is propagated and re-resolved, and a new label
  // already shows the surroundings' font.
  if (Wants(iName, "TextHeight")) {
    const int height = toolkit->GetTextHeight();
    const bool own = height > 0;
    if (own && label->font().pixelSize() != height) {
      QFont font;
      font.setPixelSize(height);
      label->setFont(font);
    } else if (!own && label->testAttribute(Qt::WA_SetFont)) {
      label->setFont(QFont());  // height 0: the font of the surroundings
    }
  }
  // A cropped label asks for no width of its own: it is cut to what it is given.
  if (Wants(iName, "Crop"))
    label->setSizePolicy(toolkit->GetCrop() ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
}
