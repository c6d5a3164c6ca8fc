#pragma once
// A unit sphere whose tessellation follows the level of detail: the procedural mesh of the
// scene's round objects, coarse at low detail so that the facets show.
#include <QQuick3DGeometry>

class Viewer3DSphereGeometry : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(double detail READ Detail WRITE SetDetail NOTIFY DetailChanged)
 public:
  explicit Viewer3DSphereGeometry(QQuick3DObject* iParent = nullptr);

  double Detail() const { return _detail; }
  void SetDetail(double iDetail);
  // Segments around the equator for a level of detail of 0.0 to 2.0.
  static int Segments(double iDetail);

 signals:
  void DetailChanged();

 private:
  void Build();

  double _detail = 1.0;
};
