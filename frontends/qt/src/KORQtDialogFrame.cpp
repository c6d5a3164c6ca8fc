/*
 * Turns plain Enter, plain Escape and the close box into signals and leaves the dialog's
 * visibility alone. Keys come through the dialog's own handler or, for a widget it filters, before
 * that widget sees them.
 */
#include "KORQtDialogFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>

bool KORQtDialogFrame::IsPlain(const QKeyEvent* iEvent) {
  // Enter on the keypad carries KeypadModifier, so it needs the second test; Shift+Enter passes
  // neither and goes on to Qt.
  return iEvent->modifiers() == Qt::NoModifier || iEvent->modifiers() == Qt::KeypadModifier;
}

bool KORQtDialogFrame::IsEnter(const QKeyEvent* iEvent) {
  return IsPlain(iEvent) && (iEvent->key() == Qt::Key_Return || iEvent->key() == Qt::Key_Enter);
}

void KORQtDialogFrame::keyPressEvent(QKeyEvent* iEvent) {
  if (IsPlain(iEvent) && iEvent->key() == Qt::Key_Escape) return emit escapePressed();
  if (IsEnter(iEvent)) return emit enterPressed();
  QWidget::keyPressEvent(iEvent);  // NOLINT(bugprone-parent-virtual-call): QDialog's would close the dialog itself
}

bool KORQtDialogFrame::eventFilter(QObject* iWatched, QEvent* iEvent) {
  if (iEvent->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(iEvent)))
    return QDialog::eventFilter(iWatched, iEvent);
  emit enterPressed();
  return true;
}

void KORQtDialogFrame::closeEvent(QCloseEvent* iEvent) {
  // An accepted close event would hide the dialog before the toolkit had answered.
  iEvent->ignore();
  emit closeRequested();
}
