#include "KORQtLabelView.h"

#include <QLabel>

#include "KORQtMirror.h"

#include "kor/KORVidGPLabel.h"

QWidget* KORQtLabelView::MakeWidget() { return new QLabel; }

void KORQtLabelView::Apply(const char* iName) {
  auto* toolkit = static_cast<KORVidGPLabel*>(Toolkit());
  auto* label = static_cast<QLabel*>(Widget());
  if (Wants(iName, "Text")) {
    label->setText(QString::fromStdString(toolkit->GetText().str()));
    // The controls this label names take its new text.
    if (iName) Mirror().QueueWindowUpdate(this);
  }
  // A palette or font is set only for a change: each one set is propagated and re-resolved, and
  // a new label already shows the surroundings' font. The colour is the text's in every state
  // (a disabled label keeps it too).
  if (Wants(iName, "TextColor")) {
    const KORColor& color = toolkit->GetTextColor();
    const QColor shown(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
    const QPalette& current = label->palette();
    const bool everywhere = current.color(QPalette::Active, QPalette::WindowText) == shown &&
                            current.color(QPalette::Inactive, QPalette::WindowText) == shown &&
                            current.color(QPalette::Disabled, QPalette::WindowText) == shown;
    if (!everywhere) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, shown);
      label->setPalette(palette);
    }
  }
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
