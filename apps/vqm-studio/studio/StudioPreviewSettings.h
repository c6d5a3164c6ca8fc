#pragma once
// The parameters the preview draws, read from the values a viewer renders its still view with.
// A ray-traced view has no rasterizer switches: it shows every effect, with the grain of too
// few samples unless the denoiser is on.
#include <QCoreApplication>
#include <QString>

struct StudioSlotQuality;

struct StudioPreviewSettings {
  Q_DECLARE_TR_FUNCTIONS(StudioPreviewSettings)

 public:
  bool groundShadow = false;
  bool objectShadow = false;
  int shadowMapSize = 2048;
  int groundReflection = 0;  // 0 off, 1 planar, 2 ray traced
  int objectReflection = 0;  // 0 off, 1 low, 2 high
  bool ambientOcclusion = false;
  int ambientOcclusionBlur = 0;
  bool bloom = false;
  int bloomQuality = 1;
  bool depthOfField = false;
  bool outline = false;
  double downsampling = 1.0;
  double levelOfDetail = 1.0;
  bool rayTraced = false;
  int samplesPerPixel = 0;  // ray traced only
  bool denoiser = false;
  QString environment;

  bool operator==(const StudioPreviewSettings&) const = default;

  static StudioPreviewSettings From(const StudioSlotQuality& iQuality, const QString& iEnvironment);
  // The caption under the preview: what it shows, parameter by parameter.
  QString Describe() const;
};
