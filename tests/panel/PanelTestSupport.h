#pragma once
// Panels on simulated viewers, with the library's own templates and the default catalogue. The
// generation is chosen once per process: each case runs in its own process (ctest starts one
// per case), and the cases that need a particular start-up run from their own CTest entries.
#include <gtest/gtest.h>

#include <string>

#include "VisNewQualityManagementCtl.h"
#include "VisQualityManagementCtl.h"
#include "VisQualityManagementPanel.h"
#include "kor/KORCommand.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORRef.h"
#include "visquality/KORVizViewer.h"

class PanelTest : public ::testing::Test {
 protected:
  using Panel = VisQualityManagementPanel;

  void SetUp() override {
    setenv("VQM_REPOSITORY", ":memory:", 1);
    command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
    viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  }

  void TearDown() override {
    for (KORVidWidget* window : KORVidWidget::GetWindows()) window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }

  KORVidFraPanel* Start(KORVizViewer* iViewer, bool iForceNew = false, bool iDestroyOnClose = false) {
    return Panel::Start(command.get(), iViewer, "VisQualityMgtPanel", iForceNew, iDestroyOnClose);
  }

  static bool ShowsNewGeneration(KORVidFraPanel* iPanel) {
    return KORCast<VisNewQualityManagementCtl>(static_cast<KORVidFraWindow*>(iPanel)->GetApplicativeWidget()) !=
           nullptr;
  }
  static bool ShowsOldGeneration(KORVidFraPanel* iPanel) {
    return KORCast<VisQualityManagementCtl>(static_cast<KORVidFraWindow*>(iPanel)->GetApplicativeWidget()) != nullptr;
  }

  KORRef<KORCommand> command;
  KORRef<KORVizViewer> viewer;
};
