#pragma once
// The background behind the scene, chosen by the viewer's environment name: a vertical
// gradient from the sky's top to the horizon (one colour when both are the same).
#include <QColor>
#include <QString>

struct Viewer3DBackdrop {
  QColor top;
  QColor horizon;
  QColor ground;

  static Viewer3DBackdrop Of(const QString& iEnvironment);
};
