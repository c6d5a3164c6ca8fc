/*
 * Turns the named text values of one render mode into the typed settings the view draws with. From
 * takes one of two paths: a ray-tracing mode gets fixed settings and reads only its downsampling
 * and sample count, while the other modes read each effect by name. Missing or malformed numbers
 * take a fallback, and numbers are then clamped or rounded to a supported step.
 */
#include "viewer3d/Viewer3DSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {
// GetValue answers 0 on success; a failure reads the same as an empty value.
std::string Value(const VisQualityData& iValues, const char* iName) {
  KORUnicodeString value;
  return iValues.GetValue(KORUnicodeString(iName), value) == 0 ? value.str() : std::string();
}

// Only the exact text "true" switches an effect on; a missing value leaves it off.
bool Flag(const VisQualityData& iValues, const char* iName) { return Value(iValues, iName) == "true"; }

double Number(const VisQualityData& iValues, const char* iName, double iFallback) {
  const std::string text = Value(iValues, iName);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12px" takes the fallback, not 12.
  return text.empty() || *end != '\0' ? iFallback : number;
}
}  // namespace

int Viewer3DSettings::RenderedShadowMapSize(int iRequested) {
  static constexpr std::array<int, 4> kSizes{256, 512, 1024, 2048};
  // Nearest on the powers of two, so 4096 and 8192 take the largest.
  const double wanted = std::log2(std::max(1, iRequested));
  // Distance is measured in powers of two: 750 has a logarithm of about 9.55 and takes 1024,
  // though 512 is nearer by plain difference. On a tie the smaller size wins, and the floor of 1
  // above keeps zero and negative requests valid.
  return *std::min_element(kSizes.begin(), kSizes.end(), [wanted](int a, int b) {
    return std::abs(std::log2(a) - wanted) < std::abs(std::log2(b) - wanted);
  });
}

Viewer3DSettings Viewer3DSettings::From(const VisQualityData& iValues, VisQuality::RenderMode iMode) {
  Viewer3DSettings s;
  if (VisQuality::IsGIMode(iMode)) {
    s.rayTracingApproximated = true;
    s.groundShadow = s.objectShadow = s.ambientOcclusion = true;
    s.shadowMapSize = 2048;
    s.ambientOcclusionBlur = 4;
    s.groundReflection = GroundReflection::Planar;
    s.objectReflection = ObjectReflection::High;
    s.levelOfDetail = 2.0;
    s.downsampling = std::clamp(Number(iValues, "GIDownsamplingFactor", 1.0), 1.0, 4.0);
    // More samples per pixel accumulate more frames.
    const double samples = Number(iValues, "SamplesPerPixel", 1);
    // 512 samples or more give 3, 64 to 511 give 2, and fewer or none stated give 1, so these
    // modes always accumulate.
    s.accumulation = samples >= 512 ? 3 : samples >= 64 ? 2 : 1;
    return s;
  }
  s.groundShadow = Flag(iValues, "AllowGroundShadow");
  s.objectShadow = Flag(iValues, "AllowInterObjShadow");
  s.shadowMapSize = RenderedShadowMapSize(static_cast<int>(Number(iValues, "ShadowMapSize", 1024)));
  s.ambientOcclusion = Flag(iValues, "AllowSSAO");
  // The fraction is cut off before clamping: 3.9 becomes 3.
  s.ambientOcclusionBlur = std::clamp(static_cast<int>(Number(iValues, "SSAOMaxBlurLevel", 0)), 0, 8);
  // A ray-traced ground reflection has no rasterized form but the planar one.
  const std::string ground = Value(iValues, "GroundReflMode");
  s.groundReflection = ground == "Planar" || ground == "RayTraced" ? GroundReflection::Planar : GroundReflection::Off;
  const std::string objects = Value(iValues, "InterObjReflMode");
  // Text other than "High" or "Low", a missing value included, means no object reflections.
  s.objectReflection = objects == "High"  ? ObjectReflection::High
                       : objects == "Low" ? ObjectReflection::Low
                                          : ObjectReflection::Off;
  s.bloom = Flag(iValues, "AllowBloom");
  s.bloomQuality = std::clamp(static_cast<int>(Number(iValues, "MaxBloomQuality", 1)), 1, 5);
  s.depthOfField = Flag(iValues, "AllowDoF");
  s.outline = Flag(iValues, "AllowOutline");
  s.levelOfDetail = std::clamp(Number(iValues, "LODQuality", 1.0), 0.0, 2.0);
  // At least 1, because the memory estimate divides the view's size by it.
  s.downsampling = std::clamp(Number(iValues, "DownsamplingFactor", 1.0), 1.0, 4.0);
  s.cullMinPixelSize = std::clamp(static_cast<int>(Number(iValues, "CullMinPixelSize", 0)), 0, 16);
  return s;
}
