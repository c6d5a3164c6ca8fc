#pragma once
// The video memory the settings take in a view of a given size, from the buffers they need:
// render targets at the rendered size, the shadow map, the reflection probe's cube map and the
// accumulation buffers of progressive antialiasing. Deterministic: the same settings and size
// always give the same figure, whatever the device.
#include <cstdint>

#include "viewer3d/Viewer3DSettings.h"

class Viewer3DMemoryEstimate {
 public:
  static std::int64_t Bytes(const Viewer3DSettings& iSettings, int iWidth, int iHeight);
  // The side of the reflection probe's cube map faces; 0 without the probe.
  static int ReflectionMapSize(Viewer3DSettings::ObjectReflection iReflection);
};
