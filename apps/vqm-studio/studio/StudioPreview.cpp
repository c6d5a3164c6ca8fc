/*
 * Paints a cached picture, rendered again when a paint finds that its size is not the widget's.
 */
#include "StudioPreview.h"

#include <QPainter>

#include "StudioPreviewPainter.h"

StudioPreview::StudioPreview(QWidget* iParent) : QWidget(iParent) {
  setMinimumSize(320, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StudioPreview::SetSettings(const StudioPreviewSettings& iSettings) {
  if (iSettings == _settings) return;
  _settings = iSettings;
  // A null image has size 0 x 0, so the next paint of a visible widget renders anew.
  _picture = QImage();
  update();
}

void StudioPreview::paintEvent(QPaintEvent*) {
  if (_picture.size() != size()) _picture = StudioPreviewPainter::Render(_settings, size());
  QPainter painter(this);
  painter.drawImage(0, 0, _picture);
}
