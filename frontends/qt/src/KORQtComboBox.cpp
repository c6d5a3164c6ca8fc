/*
 * Paints the closed combo with a substitute text by changing the style option alone, so
 * currentText and currentIndex stay as they are.
 */
#include "KORQtComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

void KORQtComboBox::SetDisplayText(const QString& iText) {
  if (_displayText == iText) return;
  _displayText = iText;
  update();
}

void KORQtComboBox::paintEvent(QPaintEvent* iEvent) {
  if (_displayText.isEmpty()) return QComboBox::paintEvent(iEvent);
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = _displayText;
  // The icon is the selected item's and would not belong to the substitute text.
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
