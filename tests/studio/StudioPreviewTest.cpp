// The preview draws what the viewer renders with: each previewed parameter changes its pixels.
#include <gtest/gtest.h>

#include "StudioPreviewPainter.h"
#include "StudioPreviewSettings.h"
#include "StudioSlotQuality.h"

namespace {
// One parameter changed from one value to another in one mode. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct PreviewCase {
  const char* name;
  VisQuality::RenderMode mode;
  const char* parameter;
  const char* from;
  const char* to;
};

// Values of a still view where every effect can show.
VisQualityData Baseline(VisQuality::RenderMode mode) {
  // Picks one of two value sets by mode: GI modes get the three path tracing values, the others
  // the rasterizer's. Effects that others depend on are switched on, for example AllowSSAO,
  // without which a change of SSAOMaxBlurLevel from 2 to 6 would have nothing to act on.
  VisQualityData data;
  const char* const rasterizer[][2] = {
      {"AllowGroundShadow", "true"}, {"AllowInterObjShadow", "true"}, {"ShadowMapSize", "4096"},
      {"GroundReflMode", "Planar"},  {"InterObjReflMode", "Low"},     {"AllowSSAO", "true"},
      {"SSAOMaxBlurLevel", "2"},     {"AllowBloom", "true"},          {"MaxBloomQuality", "3"},
      {"AllowDoF", "false"},         {"AllowOutline", "false"},       {"DownsamplingFactor", "1.0"},
      {"LODQuality", "1.0"}};
  const char* const gi[][2] = {{"SamplesPerPixel", "16"}, {"Denoiser", "false"}, {"GIDownsamplingFactor", "1.0"}};
  if (VisQuality::IsGIMode(mode))
    for (const auto& [name, value] : gi) data.SetValue(KORUnicodeString(name), KORUnicodeString(value));
  else
    for (const auto& [name, value] : rasterizer) data.SetValue(KORUnicodeString(name), KORUnicodeString(value));
  return data;
}

QImage Render(VisQuality::RenderMode mode, const char* parameter, const char* value) {
  // Builds the quality a viewer slot would report, without a viewer. Environment and picture size
  // are fixed, so two renders in the same mode can differ only by the parameter passed in.
  StudioSlotQuality quality;
  quality.mode = mode;
  quality.applied = true;
  quality.values = Baseline(mode);
  // Set after the baseline, so it replaces the baseline's value for this parameter.
  quality.values.SetValue(KORUnicodeString(parameter), KORUnicodeString(value));
  return StudioPreviewPainter::Render(StudioPreviewSettings::From(quality, "PureWhite"), QSize(480, 300));
}

class PreviewPixels : public ::testing::TestWithParam<PreviewCase> {};
}  // namespace

// Renders the starting value twice before changing it. Without the equality check, a picture that
// varied from run to run would pass the inequality check for the wrong reason.
TEST_P(PreviewPixels, ChangeWithTheParameter) {
  const PreviewCase& c = GetParam();
  const QImage before = Render(c.mode, c.parameter, c.from);
  EXPECT_EQ(before, Render(c.mode, c.parameter, c.from)) << "the same values draw the same picture";
  EXPECT_NE(before, Render(c.mode, c.parameter, c.to));
}

// The starting value in each row equals the one in Baseline(), so the change is the only departure
// from it: ShadowMapSize goes from 4096 to 512 with both shadows on. A row must use a mode whose
// value set holds the parameter, which is why the sampling and denoiser rows use GIStaticMode. The
// function at the end turns the row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewPixels,
    ::testing::Values(PreviewCase{"GroundShadow", VisQuality::StaticMode, "AllowGroundShadow", "true", "false"},
                      PreviewCase{"ObjectShadow", VisQuality::StaticMode, "AllowInterObjShadow", "true", "false"},
                      PreviewCase{"ShadowMapSize", VisQuality::StaticMode, "ShadowMapSize", "4096", "512"},
                      PreviewCase{"GroundReflectionOff", VisQuality::StaticMode, "GroundReflMode", "Planar", "Off"},
                      PreviewCase{"GroundReflectionRayTraced", VisQuality::StaticMode, "GroundReflMode", "Planar",
                                  "RayTraced"},
                      PreviewCase{"ObjectReflection", VisQuality::StaticMode, "InterObjReflMode", "Low", "High"},
                      PreviewCase{"AmbientOcclusion", VisQuality::StaticMode, "AllowSSAO", "true", "false"},
                      PreviewCase{"AmbientOcclusionBlur", VisQuality::StaticMode, "SSAOMaxBlurLevel", "2", "6"},
                      PreviewCase{"Bloom", VisQuality::StaticMode, "AllowBloom", "true", "false"},
                      PreviewCase{"BloomQuality", VisQuality::StaticMode, "MaxBloomQuality", "3", "5"},
                      PreviewCase{"DepthOfField", VisQuality::DynamicMode, "AllowDoF", "false", "true"},
                      PreviewCase{"Outline", VisQuality::StaticMode, "AllowOutline", "false", "true"},
                      PreviewCase{"Downsampling", VisQuality::VRMode, "DownsamplingFactor", "1.0", "2.5"},
                      PreviewCase{"LevelOfDetail", VisQuality::StaticMode, "LODQuality", "1.0", "0.2"},
                      PreviewCase{"Samples", VisQuality::GIStaticMode, "SamplesPerPixel", "16", "1024"},
                      PreviewCase{"Denoiser", VisQuality::GIStaticMode, "Denoiser", "false", "true"},
                      PreviewCase{"GIDownsampling", VisQuality::GIStaticMode, "GIDownsamplingFactor", "1.0", "3.0"}),
    [](const ::testing::TestParamInfo<PreviewCase>& c) { return std::string(c.param.name); });

// Checks the caption's text alone, with no picture drawn. Some parts join two parameters: "ambient
// occlusion blur 2" comes from AllowSSAO being true and SSAOMaxBlurLevel being 2, and "bloom
// quality 3" from AllowBloom and MaxBloomQuality.
TEST(PreviewCaption, NamesEachPreviewedValue) {
  StudioSlotQuality quality;
  quality.mode = VisQuality::StaticMode;
  quality.values = Baseline(VisQuality::StaticMode);
  const QString caption = StudioPreviewSettings::From(quality, "").Describe();
  for (const char* part : {"ground on", "map 4096", "ground planar, objects low", "ambient occlusion blur 2",
                           "bloom quality 3", "depth of field off", "level of detail 1.0", "downsampling 1.0"})
    EXPECT_TRUE(caption.contains(part)) << part << " in " << caption.toStdString();
}
