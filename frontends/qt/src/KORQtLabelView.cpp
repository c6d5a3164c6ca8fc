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
  if (Wants(iName, "TextColor")) {
    const KORColor& color = toolkit->GetTextColor();
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha()));
    label->setPalette(palette);
  }
  if (Wants(iName, "TextHeight")) {
    QFont font;  // height 0: the font of the surroundings
    if (toolkit->GetTextHeight() > 0) font.setPixelSize(toolkit->GetTextHeight());
    label->setFont(font);
  }
  // A cropped label asks for no width of its own: it is cut to what it is given.
  if (Wants(iName, "Crop"))
    label->setSizePolicy(toolkit->GetCrop() ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
}
