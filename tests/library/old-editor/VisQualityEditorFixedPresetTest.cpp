// The old editor frame's fixed presets: a button is offered only for a preset the frame's tools
// can give, decided again when the frame's mode or tools change, and a preset they cannot give
// loads nothing.
#include "OldEditorTestSupport.h"

namespace {
class OldEditorFixedPresets : public OldEditorTest {
 protected:
  static bool Enabled(const VisQualityEditorFrame* iFrame, const char* iName) {
    return NamedChild<KORVidCtlButton>(iFrame, iName)->GetEnableFlag();
  }
};

// The test catalogue has no Ultra, and none of the six presets among the ray-traced ones.
TEST_F(OldEditorFixedPresets, ATemplateBuiltFrameOffersThePresetsOfEachModeItIsGiven) {
  // As an owner's template builds it: no mode and no tools while the template is applied.
  WidgetPtr<VisQualityEditorFrame> frame(new VisQualityEditorFrame(VisQuality::NoMode));
  frame->SetCustomStyle("VisQualityEditorFrame.sypstyle", "Default", "");
  struct Case {
    VisQuality::RenderMode mode;
    bool low, ultra, defaultPreset, immersive;
  };
  const Case cases[] = {
      {VisQuality::StaticMode, true, false, true, true},
      {VisQuality::GIStaticMode, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(VisQuality::Convert(c.mode).str());
    frame->SetRenderMode(c.mode);
    EXPECT_EQ(Enabled(frame.get(), "LowPresetBtn"), c.low);
    EXPECT_EQ(Enabled(frame.get(), "UltraPresetBtn"), c.ultra);
    EXPECT_EQ(Enabled(frame.get(), "DefaultPresetBtn"), c.defaultPreset);
    EXPECT_EQ(Enabled(frame.get(), "ImmersivePresetBtn"), c.immersive);
  }
}

TEST_F(OldEditorFixedPresets, APresetTheToolsCannotGiveLeavesTheValuesAsTheyAre) {
  auto frame = MakeFrame(VisQuality::GIStaticMode);
  VisQualityData before;
  VisQualityTools::FindPreset(VisQuality::OptInterior, VisQuality::GIStaticMode, &before);
  frame->SetPresetData(before);
  auto modified = CountEvents(frame.get(), VisQualityEditorFrame::PresetModified());
  frame->SetFixedPreset(VisQuality::Default);
  EXPECT_TRUE(
      _failures.Has("0 == _pTools->GetPresetData(iPresetID, oData, VisQualityServices::GetQualityMode(_pViewer))"));
  EXPECT_EQ(frame->GetPresetData(), before);
  EXPECT_EQ(modified->count, 0);
}
}  // namespace
