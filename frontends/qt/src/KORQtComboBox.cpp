/*
 * Sizes and paints a combo with a substitute text while its selection stays untouched; an empty
 * text hands both jobs back to QComboBox.
 */
#include "KORQtComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

void KORQtComboBox::SetDisplayText(const QString& iText) {
  if (_displayText == iText) return;
  _displayText = iText;
  // The size hints depend on the text, so layouts must be told, not just the painting.
  updateGeometry();
  update();
}

QSize KORQtComboBox::sizeHint() const { return WithDisplayText(QComboBox::sizeHint()); }

QSize KORQtComboBox::minimumSizeHint() const { return WithDisplayText(QComboBox::minimumSizeHint()); }

QSize KORQtComboBox::WithDisplayText(QSize iHint) const {
  if (_displayText.isEmpty()) return iHint;
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QSize text(fontMetrics().horizontalAdvance(_displayText), fontMetrics().height());
  // Takes the larger of each dimension: a hint of 80x24 and a text needing 120x22 give 120x24.
  return iHint.expandedTo(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this));
}

void KORQtComboBox::paintEvent(QPaintEvent* iEvent) {
  if (_displayText.isEmpty()) return QComboBox::paintEvent(iEvent);
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = _displayText;
  // The icon belongs to the selected entry, not to the substitute text.
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
