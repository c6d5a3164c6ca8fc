#include "viewer3d/Viewer3DMemoryEstimate.h"

#include <cmath>

namespace {
constexpr std::int64_t kColourBytes = 4;        // RGBA8
constexpr std::int64_t kDepthBytes = 4;         // depth 24, stencil 8
constexpr std::int64_t kAccumulationBytes = 8;  // RGBA16F
constexpr std::int64_t kShadowBytes = 4;        // one 32-bit channel
}  // namespace

int Viewer3DMemoryEstimate::ReflectionMapSize(Viewer3DSettings::ObjectReflection iReflection) {
  switch (iReflection) {
    case Viewer3DSettings::ObjectReflection::Low: return 256;
    case Viewer3DSettings::ObjectReflection::High: return 1024;
    default: return 0;
  }
}

std::int64_t Viewer3DMemoryEstimate::Bytes(const Viewer3DSettings& iSettings, int iWidth, int iHeight) {
  const auto width = static_cast<std::int64_t>(std::ceil(iWidth / iSettings.downsampling));
  const auto height = static_cast<std::int64_t>(std::ceil(iHeight / iSettings.downsampling));
  const std::int64_t pixels = width * height;
  std::int64_t bytes = pixels * (kColourBytes + kDepthBytes);
  // Ambient occlusion samples a depth texture of its own and writes the occlusion beside it.
  if (iSettings.ambientOcclusion) bytes += pixels * (kDepthBytes + kColourBytes);
  // The shadow map and the copy it is blurred through.
  if (iSettings.groundShadow || iSettings.objectShadow) {
    const std::int64_t side = iSettings.shadowMapSize;
    bytes += 2 * side * side * kShadowBytes;
  }
  // Six faces and their mip chain (a third more).
  if (const std::int64_t side = ReflectionMapSize(iSettings.objectReflection))
    bytes += 6 * side * side * kColourBytes * 4 / 3;
  if (iSettings.accumulation > 0) bytes += 2 * pixels * kAccumulationBytes;
  return bytes;
}
