#pragma once
// What the 3D view renders with, read from the values a viewer applies to one render mode.
// The ray-tracing modes render rasterized: every effect on, progressive antialiasing standing
// in for the accumulation of samples.
#include <string>

#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

struct Viewer3DSettings {
  enum class GroundReflection { Off, Planar };
  enum class ObjectReflection { Off, Low, High };

  bool groundShadow = false;
  bool objectShadow = false;
  // The shadow-map side Qt renders: 256, 512, 1024 or 2048, the nearest to the parameter's.
  int shadowMapSize = 1024;
  bool ambientOcclusion = false;
  int ambientOcclusionBlur = 0;  // 0 to 8
  GroundReflection groundReflection = GroundReflection::Off;
  ObjectReflection objectReflection = ObjectReflection::Off;
  double levelOfDetail = 1.0;  // 0.0 to 2.0
  double downsampling = 1.0;   // the view renders at 1/downsampling and is scaled up
  int cullMinPixelSize = 0;    // objects whose projection is smaller are not drawn
  bool bloom = false;
  int bloomQuality = 1;  // 1 to 5
  bool depthOfField = false;
  bool outline = false;
  bool rayTracingApproximated = false;
  // Progressive antialiasing: 0 without, 1 to 3 for Qt's Medium, High and VeryHigh quality.
  int accumulation = 0;

  static Viewer3DSettings From(const VisQualityData& iValues, VisQuality::RenderMode iMode);
  // The shadow-map side rendered for a ShadowMapSize value.
  static int RenderedShadowMapSize(int iRequested);

  friend bool operator==(const Viewer3DSettings&, const Viewer3DSettings&) = default;
};
