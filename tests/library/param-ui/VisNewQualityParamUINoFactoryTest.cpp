// Started with KOR_NO_EVENT_FACTORY defined: the toolkit then has no event factory for the whole
// process.
#include <gtest/gtest.h>

#include "ParamUITestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "support/OwnProcess.h"

namespace {
class ParamUIInOwnProcess : public ParamUITest {};

TEST_F(ParamUIInOwnProcess, WithoutAnEventFactoryEachNeedIsReportedAndTheValueStays) {
  VQM_NEEDS_OWN_PROCESS("KOR_NO_EVENT_FACTORY");
  KORCapturingFailureSink sink;
  auto ui = Make("IntPlain");
  ui->SetValue("5", true, false);
  EXPECT_EQ(ui->GetValue().str(), "5");
  EXPECT_EQ(sink.Count("pEventFactory"), 1);
  EXPECT_EQ(sink.Count("Dispatch(pArgs)"), 1);
  EXPECT_LT(sink.IndexOf("pEventFactory"), sink.IndexOf("Dispatch(pArgs)"));

  // Creation is tried again at the next need.
  ui->SetDynValue("6", true, false);
  ui->SetOverride(true, true);
  EXPECT_EQ(sink.Count("pEventFactory"), 3);
  EXPECT_EQ(sink.Count("Dispatch(pArgs)"), 3);
  EXPECT_EQ(VisNewQualityParamUI::ValueChanged(), nullptr);
  EXPECT_TRUE(ui->GetOverride());
}
}  // namespace
