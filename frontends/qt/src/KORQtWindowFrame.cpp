/*
 * Ignores each close event and emits closeRequested in its place.
 */
#include "KORQtWindowFrame.h"

#include <QCloseEvent>

void KORQtWindowFrame::closeEvent(QCloseEvent* iEvent) {
  iEvent->ignore();
  emit closeRequested();
}
