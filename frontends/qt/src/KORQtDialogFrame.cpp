#include "KORQtDialogFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>

void KORQtDialogFrame::keyPressEvent(QKeyEvent* iEvent) {
  const bool plain = iEvent->modifiers() == Qt::NoModifier || iEvent->modifiers() == Qt::KeypadModifier;
  if (plain && iEvent->key() == Qt::Key_Escape) return emit escapePressed();
  if (plain && (iEvent->key() == Qt::Key_Return || iEvent->key() == Qt::Key_Enter)) return emit enterPressed();
  QWidget::keyPressEvent(iEvent);  // not QDialog's: it would close the dialog itself
}

void KORQtDialogFrame::closeEvent(QCloseEvent* iEvent) {
  iEvent->ignore();
  emit closeRequested();
}
