#pragma once
// Draws the preview scene (a box and a sphere on a floor, pillars behind, a lamp) as the
// settings ask: each previewed parameter changes the picture in a way a person can see.
#include <QImage>
#include <QSize>

struct StudioPreviewSettings;

class StudioPreviewPainter {
 public:
  static QImage Render(const StudioPreviewSettings& iSettings, QSize iSize);
};
