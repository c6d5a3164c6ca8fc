/*
 * Saves one rasterizer preset and one ray-traced preset, then checks that lookups by id and by
 * name, applications to a viewer and refusals keep to the right family of modes. The fixture
 * writes through static repository calls and the tests read back through the tools and services,
 * so the link between them is shared state that SetUp replaces before a test body runs. A later
 * save reaches an applied slot by way of UpdatePreset.
 */
#include <gtest/gtest.h>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORRef.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualityTools.h"

namespace {

using Q = VisQuality;

// The editor saves a rasterizer preset under StaticMode and a ray-traced one under
// GIStaticMode; the back-end answers for them in every mode of that family.
class VisQualitySavedPresets : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(DefaultCatalog());
    Save(Q::VQMPreset4, Q::StaticMode, "Mine", _rasterValues);
    Save(Q::VQMPreset5, Q::GIStaticMode, "Traced", _tracedValues);
  }

  // The active flag, the name and the values are stored by three separate calls. Mind the argument
  // order: SetCustomPresetData takes the mode first and the id last.
  static void Save(Q::PresetID id, Q::RenderMode mode, const char* name, const VisQualityData& values) {
    VisQualityRepository::SetIsVQMPresetActive(id, true, mode);
    VisQualityRepository::SetVQMPresetName(id, name, mode);
    VisQualityRepository::SetCustomPresetData(mode, values, id);
  }

  static VisQualityData Values(const char* lod) {
    VisQualityData values;
    values.SetValue("LODQuality", lod);
    return values;
  }

  VisQualityData _rasterValues = Values("0.6");
  VisQualityData _tracedValues = Values("0.7");
  KORRef<KORVizViewer> _viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
};

}  // namespace

TEST_F(VisQualitySavedPresets, EachModeOfTheFamilyFindsItUnderItsName) {
  struct Case {
    Q::PresetID id;
    Q::RenderMode mode;
    bool found;
    // The name serves both as the expected display text and as the key looked up. A mode without
    // the preset shows the enumerator name, yet looking that name up gives Invalid.
    const char* name;
  };
  const Case cases[] = {
      {Q::VQMPreset4, Q::StaticMode, true, "Mine"},
      {Q::VQMPreset4, Q::DynamicMode, true, "Mine"},
      {Q::VQMPreset4, Q::VRMode, true, "Mine"},
      {Q::VQMPreset4, Q::GIStaticMode, false, "VQMPreset4"},
      {Q::VQMPreset4, Q::GIDynamicMode, false, "VQMPreset4"},
      {Q::VQMPreset5, Q::GIDynamicMode, true, "Traced"},
      {Q::VQMPreset5, Q::GIBatchMode, true, "Traced"},
      {Q::VQMPreset5, Q::DynamicMode, false, "VQMPreset5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Q::Convert(c.id).str() + " in " + Q::Convert(c.mode).str());
    EXPECT_EQ(VisQualityRepository::GetIsVQMPresetActive(c.id, c.mode), c.found);
    VisQualityData data;
    // Tools types are fewer than modes, so VRMode is passed by name; an empty string leaves the
    // tools their own mode.
    const int answer = VisQualityTools::GetTools(VisQualityTools::GetToolType(c.mode))
                           ->GetPresetData(c.id, data, c.mode == Q::VRMode ? "VRMode" : "");
    EXPECT_EQ(answer, c.found ? 0 : 1);
    if (c.found) {
      EXPECT_EQ(data, c.id == Q::VQMPreset4 ? _rasterValues : _tracedValues);
    }
    EXPECT_EQ(VisQualityTools::GetPresetDisplayName(c.id, c.mode), c.name);
    EXPECT_EQ(VisQualityTools::GetPresetID(c.name, c.mode), c.found ? c.id : Q::Invalid);
  }
}

TEST_F(VisQualitySavedPresets, EveryToolsOfTheFamilyAppliesItAndTakesItsChanges) {
  for (int type : {VisQualityTools::StaticRasterizer, VisQualityTools::DynamicRasterizer})
    VisQualityTools::GetTools(type)->ApplyPresetID(_viewer.get(), Q::VQMPreset4);
  VisQualityServices::SetVRQuality(_viewer.get(), Q::VQMPreset4);
  for (int type : {VisQualityTools::GIStatic, VisQualityTools::GIDynamic, VisQualityTools::GIBatch})
    VisQualityTools::GetTools(type)->ApplyPresetID(_viewer.get(), Q::VQMPreset5);
  // Slots 0 to 4 carry the numbers of the tools types, while virtual reality has a slot of its
  // own, filled by SetVRQuality.
  for (int slot : {0, 1, KORVizViewer::VRSlot}) EXPECT_EQ(_viewer->DescribeApplied(slot), "preset VQMPreset4");
  for (int slot : {2, 3, 4}) EXPECT_EQ(_viewer->DescribeApplied(slot), "preset VQMPreset5");

  // A save of the preset reaches the moving view's tools as it reaches the still view's.
  const VisQualityData changed = Values("0.9");
  VisQualityRepository::SetCustomPresetData(Q::StaticMode, changed, Q::VQMPreset4);
  // The mode is StaticMode, where the preset was saved, although the tools are the dynamic ones;
  // slot 1 goes from 0.6 to 0.9.
  VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer)->UpdatePreset(Q::VQMPreset4, Q::StaticMode);
  EXPECT_EQ(_viewer->GetApplied(1).values, changed);
}

TEST_F(VisQualitySavedPresets, AnApplyOfAPresetTheModeLacksIsReportedAndChangesNothing) {
  // The sink has to exist before the refused calls whose reports it is asked for.
  KORCapturingFailureSink sink;
  VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer)->ApplyPresetID(_viewer.get(), Q::VQMPreset5);
  VisQualityTools::GetTools(VisQualityTools::GIDynamic)->ApplyPresetID(_viewer.get(), Q::VQMPreset4);
  VisQualityServices::SetVRQuality(_viewer.get(), Q::Standard);
  EXPECT_TRUE(sink.Has("quality tools 1 cannot apply VQMPreset5: no such preset in DynamicMode"));
  EXPECT_TRUE(sink.Has("quality tools 3 cannot apply VQMPreset4: no such preset in GIDynamicMode"));
  EXPECT_TRUE(sink.Has("virtual reality cannot apply Standard: no such preset in VRMode"));
  for (int slot : {1, 3, KORVizViewer::VRSlot}) EXPECT_EQ(_viewer->DescribeApplied(slot), "none");
}
