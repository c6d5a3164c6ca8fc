/*
 * Keeps a copy of the last settings and redraws the whole picture from it, at the widget's current
 * size, on each paint event.
 */
#include "StudioPreview.h"

#include <QPainter>

#include "StudioPreviewPainter.h"

StudioPreview::StudioPreview(QWidget* iParent) : QWidget(iParent) {
  setMinimumSize(320, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StudioPreview::SetSettings(const StudioPreviewSettings& iSettings) {
  _settings = iSettings;
  update();
}

void StudioPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, StudioPreviewPainter::Render(_settings, size()));
}
