// The frame in a process started with GIBATCH_ACTIVATE.
#include "OldEditorTestSupport.h"
#include "support/OwnProcess.h"

namespace {
class OldEditorInOwnProcess : public OldEditorTest {};

TEST_F(OldEditorInOwnProcess, BatchHidesSamplingAndSendsUngroupedParametersToThePreviousGroup) {
  VQM_NEEDS_OWN_PROCESS("GIBATCH_ACTIVATE");
  auto frame = MakeFrame(VisQuality::GIBatchMode);
  EXPECT_EQ(ParamOf(frame.get(), "SamplesPerPixel"), nullptr);
  EXPECT_EQ(ParamOf(frame.get(), "GIDownsamplingFactor"), nullptr);
  EXPECT_EQ(GroupOf(frame.get(), "GIDownsamplingGr"), nullptr);
  // The search starts at GIAccumulativeSettingsGr and not at the frame, so a match proves that the
  // parameter joined this group after its own, GIDownsamplingGr, was left out of the stack.
  EXPECT_EQ(ParamOf(GroupOf(frame.get(), "GIAccumulativeSettingsGr"), "DownsampleFilter")->GetParamName().str(),
            "DownsampleFilter");
}
}  // namespace
