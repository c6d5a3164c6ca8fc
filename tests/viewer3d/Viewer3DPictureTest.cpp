// Each parameter the view renders changes the picture, and one value gives the same picture
// each time.
#include <QDir>

#include "Viewer3DTestSupport.h"

namespace {
// One case: the base preset with the parameter at one value, then at the other. The name becomes
// the test's suffix and part of a picture's file name, so it must be unique and hold only what
// gtest allows there.
struct RenderedRow {
  const char* name;
  VisQuality::PresetID base;
  const char* parameter;
  const char* one;
  const char* other;
  bool rayTracing = false;
};

class Viewer3DPicture : public Viewer3DTest, public ::testing::WithParamInterface<RenderedRow> {};

// Bases whose other values let the parameter show: shadows need a shadow to fall, the blur
// needs the occlusion on.
const RenderedRow kRows[] = {
    {"AmbientOcclusion", VisQuality::High, "AllowSSAO", "false", "true"},
    {"AmbientOcclusionBlur", VisQuality::Ultra, "SSAOMaxBlurLevel", "0", "8"},
    {"GroundShadow", VisQuality::Low, "AllowGroundShadow", "false", "true"},
    {"ObjectShadow", VisQuality::Ultra, "AllowInterObjShadow", "false", "true"},
    {"ShadowMapSize", VisQuality::Ultra, "ShadowMapSize", "256", "2048"},
    {"Bloom", VisQuality::Low, "AllowBloom", "false", "true"},
    {"BloomQuality", VisQuality::Ultra, "MaxBloomQuality", "1", "5"},
    {"DepthOfField", VisQuality::High, "AllowDoF", "false", "true"},
    {"Outline", VisQuality::High, "AllowOutline", "false", "true"},
    {"GroundReflection", VisQuality::High, "GroundReflMode", "Off", "Planar"},
    {"ObjectReflection", VisQuality::High, "InterObjReflMode", "Off", "High"},
    {"LevelOfDetail", VisQuality::High, "LODQuality", "0.0", "2.0"},
    {"RenderScale", VisQuality::High, "DownsamplingFactor", "1.0", "4.0"},
    {"PixelSizeCulling", VisQuality::High, "CullMinPixelSize", "0", "16"},
    {"RayTracedSamples", VisQuality::Standard, "SamplesPerPixel", "16", "1024", true},
    {"RayTracedRenderScale", VisQuality::Standard, "GIDownsamplingFactor", "1.0", "3.0", true},
};
}  // namespace

TEST_P(Viewer3DPicture, TwoValuesTwoPicturesOneValueOnePicture) {
  const RenderedRow& row = GetParam();
  viewer->SetRayTracing(row.rayTracing);
  // The tools must match the mode the view rests in, or the changed value would go to a mode that
  // is not drawn.
  const int tools = row.rayTracing ? VisQualityTools::GIStatic : VisQualityTools::StaticRasterizer;
  // Apply starts from the whole base preset each time, so the pictures differ by this parameter
  // alone.
  Apply(tools, row.parameter, row.one, row.base);
  const QImage one = Picture();
  Apply(tools, row.parameter, row.other, row.base);
  const QImage other = Picture();
  // Going back after the other value shows whether anything of it lingers in the scene.
  Apply(tools, row.parameter, row.one, row.base);
  const QImage again = Picture();
  // Saved before the expectations, for looking at by eye, e.g. "Bloom-false.png" and
  // "Bloom-true.png". The folder must exist, since saving does not create it.
  if (const char* folder = getenv("VIEWER3D_PICTURES")) {
    one.save(QDir(folder).filePath(QString("%1-%2.png").arg(row.name, row.one)));
    other.save(QDir(folder).filePath(QString("%1-%2.png").arg(row.name, row.other)));
  }
  // Null images compare equal, so without this check the last expectation would pass on pictures
  // that were never taken.
  EXPECT_FALSE(one.isNull());
  EXPECT_NE(one, other) << row.parameter << " " << row.one << " and " << row.other << " look the same";
  EXPECT_EQ(one, again) << row.parameter << " " << row.one << " looks different the second time";
}

INSTANTIATE_TEST_SUITE_P(Rows, Viewer3DPicture, ::testing::ValuesIn(kRows),
                         [](const auto& iInfo) { return std::string(iInfo.param.name); });
