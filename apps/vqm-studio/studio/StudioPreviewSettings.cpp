/*
 * Turns the textual values of a viewer's quality into typed fields for the preview, and those
 * fields into a caption. From reads each parameter by name through the small readers below, which
 * replace missing or unreadable text with a fallback, and takes a separate path for ray-traced
 * modes. Describe branches on the same rayTraced field, so a field added to one path needs its
 * place in both methods.
 */
#include "StudioPreviewSettings.h"

#include <QStringList>
#include <algorithm>

#include "StudioSlotQuality.h"

namespace {
// GetValue returns 0 when it found the name; otherwise the result is an empty string, which the
// readers below take as unset.
QString Value(const VisQualityData& data, const char* name) {
  KORUnicodeString value;
  return data.GetValue(KORUnicodeString(name), value) == 0 ? QString::fromStdString(value.str()) : QString();
}

// Exact match: a missing value, "True" or "1" all count as off.
bool Flag(const VisQualityData& data, const char* name) { return Value(data, name) == "true"; }

// The fallback also covers text that is no whole number, so "2.5" does not become 2.
int Number(const VisQualityData& data, const char* name, int fallback) {
  bool ok = false;
  const int number = Value(data, name).toInt(&ok);
  return ok ? number : fallback;
}

double Real(const VisQualityData& data, const char* name, double fallback) {
  bool ok = false;
  const double number = Value(data, name).toDouble(&ok);
  return ok ? number : fallback;
}

// indexOf gives -1 for unknown or missing text, which becomes 0, the off level. "Planar" in
// {"Off", "Planar", "RayTraced"} gives 1. The result stays a valid index for the word arrays in
// Describe.
int Level(const QString& text, const QStringList& levels) { return std::max(0, int(levels.indexOf(text))); }
}  // namespace

StudioPreviewSettings StudioPreviewSettings::From(const StudioSlotQuality& iQuality, const QString& iEnvironment) {
  StudioPreviewSettings settings;
  settings.environment = iEnvironment;
  const VisQualityData& data = iQuality.values;
  // Ray-traced values are not asked for rasterizer switches; those effects are set outright, and
  // the early return leaves bloom, depth of field and outline at their defaults. Downsampling has
  // its own parameter name here.
  if (VisQuality::IsGIMode(iQuality.mode)) {
    settings.rayTraced = true;
    settings.groundShadow = settings.objectShadow = settings.ambientOcclusion = true;
    settings.shadowMapSize = 8192;
    settings.groundReflection = settings.objectReflection = 2;
    settings.ambientOcclusionBlur = 4;
    settings.levelOfDetail = 2.0;
    settings.samplesPerPixel = Number(data, "SamplesPerPixel", 1);
    settings.denoiser = Flag(data, "Denoiser");
    settings.downsampling = Real(data, "GIDownsamplingFactor", 1.0);
    return settings;
  }
  settings.groundShadow = Flag(data, "AllowGroundShadow");
  settings.objectShadow = Flag(data, "AllowInterObjShadow");
  // The fallbacks from here down equal the defaults of the struct's fields, so a missing value
  // leaves a field as it was.
  settings.shadowMapSize = Number(data, "ShadowMapSize", 2048);
  settings.groundReflection = Level(Value(data, "GroundReflMode"), {"Off", "Planar", "RayTraced"});
  settings.objectReflection = Level(Value(data, "InterObjReflMode"), {"Off", "Low", "High"});
  settings.ambientOcclusion = Flag(data, "AllowSSAO");
  settings.ambientOcclusionBlur = Number(data, "SSAOMaxBlurLevel", 0);
  settings.bloom = Flag(data, "AllowBloom");
  settings.bloomQuality = Number(data, "MaxBloomQuality", 1);
  settings.depthOfField = Flag(data, "AllowDoF");
  settings.outline = Flag(data, "AllowOutline");
  settings.downsampling = Real(data, "DownsamplingFactor", 1.0);
  settings.levelOfDetail = Real(data, "LODQuality", 1.0);
  return settings;
}

QString StudioPreviewSettings::Describe() const {
  const QString on = tr("on"), off = tr("off");
  const auto onOff = [&](bool iOn) { return iOn ? on : off; };
  QStringList parts;
  if (rayTraced) {
    parts << tr("ray traced, %1 samples per pixel").arg(samplesPerPixel) << tr("denoiser %1").arg(onOff(denoiser));
  } else {
    // The order must match the level lists in From, since the stored level is the index: object
    // reflection 2 is "High" there and "high" here.
    const QString reflections[] = {off, tr("planar"), tr("ray traced")};
    const QString objectReflections[] = {off, tr("low"), tr("high")};
    parts
        << tr("shadows: ground %1, objects %2, map %3").arg(onOff(groundShadow), onOff(objectShadow)).arg(shadowMapSize)
        << tr("reflections: ground %1, objects %2")
               .arg(reflections[groundReflection], objectReflections[objectReflection])
        << tr("ambient occlusion %1").arg(ambientOcclusion ? tr("blur %1").arg(ambientOcclusionBlur) : off)
        << tr("bloom %1").arg(bloom ? tr("quality %1").arg(bloomQuality) : off)
        << tr("depth of field %1").arg(onOff(depthOfField)) << tr("outline %1").arg(onOff(outline))
        << tr("level of detail %1").arg(levelOfDetail, 0, 'f', 1);
  }
  // Shown for both kinds of view, with one decimal: 2 reads "2.0".
  parts << tr("downsampling %1").arg(downsampling, 0, 'f', 1);
  return parts.join(" · ");
}
