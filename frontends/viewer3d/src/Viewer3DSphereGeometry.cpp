#include "Viewer3DSphereGeometry.h"

#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

Viewer3DSphereGeometry::Viewer3DSphereGeometry(QQuick3DObject* iParent) : QQuick3DGeometry(iParent) { Build(); }

int Viewer3DSphereGeometry::Segments(double iDetail) {
  return 6 + static_cast<int>(std::lround(std::clamp(iDetail, 0.0, 2.0) * 21));
}

void Viewer3DSphereGeometry::SetDetail(double iDetail) {
  if (Segments(iDetail) == Segments(_detail)) {
    _detail = iDetail;
    return;
  }
  _detail = iDetail;
  Build();
  emit DetailChanged();
  update();
}

namespace {
// Position and normal per vertex, flat-shaded faces: each triangle has its own vertices so that
// coarse detail reads as facets.
QByteArray Tessellate(int iSegments) {
  const int rings = std::max(3, iSegments / 2);
  std::vector<float> data;
  auto point = [&](int ring, int segment) {
    const double theta = std::numbers::pi * ring / rings;
    const double phi = 2 * std::numbers::pi * segment / iSegments;
    return QVector3D(float(std::sin(theta) * std::cos(phi)), float(std::cos(theta)),
                     float(std::sin(theta) * std::sin(phi)));
  };
  auto triangle = [&](QVector3D a, QVector3D b, QVector3D c) {
    QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
    // Outwards whatever the winding, and the winding made to match it.
    if (QVector3D::dotProduct(normal, a + b + c) < 0) {
      normal = -normal;
      std::swap(b, c);
    }
    for (const QVector3D& v : {a, b, c})
      data.insert(data.end(), {v.x(), v.y(), v.z(), normal.x(), normal.y(), normal.z()});
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < iSegments; ++s) {
      const QVector3D a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), e = point(r, s + 1);
      if (r > 0) triangle(a, e, c);
      if (r < rings - 1) triangle(a, c, b);
    }
  }
  return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size() * sizeof(float)));
}

// Each tessellation is made once per process: the views switch between a few levels of detail
// at every change of view mode, and the sphere's objects share them.
const QByteArray& Tessellation(int iSegments) {
  static std::map<int, QByteArray> made;
  auto it = made.find(iSegments);
  if (it == made.end()) it = made.emplace(iSegments, Tessellate(iSegments)).first;
  return it->second;
}
}  // namespace

void Viewer3DSphereGeometry::Build() {
  clear();
  constexpr int kStride = 6 * sizeof(float);
  setStride(kStride);
  setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
  setBounds(QVector3D(-1, -1, -1), QVector3D(1, 1, 1));
  addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
  addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 3 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
  setVertexData(Tessellation(Segments(_detail)));
}
