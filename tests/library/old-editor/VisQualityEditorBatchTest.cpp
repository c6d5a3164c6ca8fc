// The frame in a process started with GIBATCH_ACTIVATE (run by its own CTest entry).
#include "OldEditorTestSupport.h"

namespace {
class OldEditorInBatch : public OldEditorTest {};

TEST_F(OldEditorInBatch, DISABLED_BatchHidesSamplingAndSendsUngroupedParametersToThePreviousGroup) {
  auto frame = MakeFrame(VisQuality::GIBatchMode);
  EXPECT_EQ(ParamOf(frame.get(), "SamplesPerPixel"), nullptr);
  EXPECT_EQ(ParamOf(frame.get(), "GIDownsamplingFactor"), nullptr);
  EXPECT_EQ(GroupOf(frame.get(), "GIDownsamplingGr"), nullptr);
  EXPECT_EQ(ParamOf(GroupOf(frame.get(), "GIAccumulativeSettingsGr"), "DownsampleFilter")->GetParamName().str(),
            "DownsampleFilter");
}
}  // namespace
