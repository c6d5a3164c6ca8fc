/*
 * Checks how panels are started, found, hidden and destroyed for a viewer, and which of two
 * controller generations they show. The cases start panels through the fixture's Start, then look
 * at the window's flags, its applicative widget and the registry, which IsStarted queries and
 * s_Panels exposes by viewer. Stopping a panel takes its entry away at once, but the window itself
 * lives until KORDelayedDestruction::Perform runs. Cases that check a weak reference therefore
 * call Perform first.
 */
#include <fstream>
#include <sstream>

#include "PanelTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORRecord.h"
#include "kor/KORVidCtlCheckBox.h"
#include "support/OwnProcess.h"
#include "support/TestScratchPath.h"

TEST_F(PanelTest, OnePanelPerViewerUntilItIsStopped) {
  KORVidFraPanel* first = Start(viewer.get(), true);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Panel::IsStarted(viewer.get()));
  EXPECT_EQ(first->GetTitle().str(), "Visualization quality");
  EXPECT_EQ(first->GetIcon().str(), "I_VisQualityMgtHdr.png");
  EXPECT_TRUE(first->GetVisibleFlag());
  EXPECT_TRUE(first->GetCloseButtonFlag());
  EXPECT_TRUE(first->GetMinimiseButtonFlag());
  EXPECT_TRUE(first->GetIconInTitleBarFlag());
  EXPECT_FALSE(first->GetVisibleWhenDeactivatedFlag());

  // A viewer that already has a panel gets null, not the existing panel. The true argument forces
  // the new generation of controller; it does not replace the first panel, which stays visible and
  // remains the single entry.
  EXPECT_EQ(Start(viewer.get(), true), nullptr);
  EXPECT_TRUE(first->GetVisibleFlag());
  EXPECT_EQ(Panel::s_Panels.size(), 1u);

  // The weak reference is taken while the panel is alive, because the raw pointer may not be used
  // once Perform has destroyed the window.
  KORBaseUnknown_WR weakFirst(first);
  Panel::Stop(viewer.get());
  EXPECT_FALSE(Panel::IsStarted(viewer.get()));  // unregistered at once, destroyed later
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(weakFirst.IsAlive());

  KORVidFraPanel* second = Start(viewer.get(), true);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Panel::IsStarted(viewer.get()));
}

TEST_F(PanelTest, APanelTheFrameworkDestroysLeavesNoEntry) {
  KORVidFraPanel* panel = Start(viewer.get(), true);
  ASSERT_NE(panel, nullptr);
  panel->ReleaseOwnership();  // the framework destroys the window
  // Neither Stop nor Perform has run, so the entry has to go together with the window.
  EXPECT_FALSE(Panel::IsStarted(viewer.get()));
  EXPECT_EQ(Panel::s_Panels.count(viewer.get()), 0u);
}

TEST_F(PanelTest, ClosingAPanelStartedToDieOnCloseUnregistersIt) {
  KORVidFraPanel* panel = Start(viewer.get(), true, true);
  ASSERT_TRUE(panel->UserClose());
  // The panel can still be read here because its destruction waits for Perform. After that call
  // only the map is examined.
  EXPECT_FALSE(panel->GetVisibleFlag());
  EXPECT_FALSE(Panel::IsStarted(viewer.get()));
  KORDelayedDestruction::Perform();
  EXPECT_EQ(Panel::s_Panels.count(viewer.get()), 0u);
}

TEST_F(PanelTest, ClosingAnyOtherPanelOnlyHidesIt) {
  KORVidFraPanel* panel = Start(viewer.get(), true, false);
  ASSERT_TRUE(panel->UserClose());
  // Running the pending destructions first makes the checks meaningful: a panel wrongly queued by
  // the close would be gone by now.
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(panel->GetVisibleFlag());
  EXPECT_TRUE(Panel::IsStarted(viewer.get()));
}

TEST_F(PanelTest, ACustomEditionMakesTheWindowResizableUntilItEnds) {
  KORVidFraPanel* panel = Start(viewer.get(), true);
  // The unchecked cast relies on Start having given the new generation, which the forcing argument
  // ensures as long as OldQualityManager is not defined.
  auto* controller =
      static_cast<VisNewQualityManagementCtl*>(static_cast<KORVidFraWindow*>(panel)->GetApplicativeWidget());
  auto* advanced = KORCast<KORVidCtlCheckBox>(controller->TryRetrieveSypNamedObject("AdvancedSwitch"));
  ASSERT_NE(advanced, nullptr);

  ASSERT_TRUE(advanced->UserCheck(true));
  // Resizable and compact switch in opposite directions: an edition sets the first and clears the
  // second, and its end restores both.
  EXPECT_TRUE(panel->GetResizableFlag());
  EXPECT_FALSE(panel->GetCompactFlag());
  ASSERT_TRUE(advanced->UserCheck(false));
  EXPECT_FALSE(panel->GetResizableFlag());
  EXPECT_TRUE(panel->GetCompactFlag());
}

// Mended: the panels are keyed by viewer address, so a panel left behind by a dead viewer would
// refuse a new viewer born at the same address, or reach the dead one.
TEST_F(PanelTest, ADestroyedViewersPanelUnregistersAndCloses) {
  KORVidFraPanel* panel = Start(viewer.get(), true);
  KORBaseUnknown_WR weakPanel(panel);
  KORVizViewer* address = viewer.get();
  // The test still holds its reference here, so the panel must react to Destroy itself and not to
  // the release of the viewer.
  viewer->Destroy();
  EXPECT_FALSE(panel->GetVisibleFlag());
  EXPECT_FALSE(Panel::IsStarted(address));
  // The viewer is let go before the pending panel is destroyed, so the panel's destruction is
  // exercised after the test has given up its reference.
  viewer = KORRef<KORVizViewer>();
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(weakPanel.IsAlive());
}

TEST_F(PanelTest, ANullViewerGetsAPanelUnderTheNullKey) {
  KORVidFraPanel* panel = Start(nullptr, true);
  ASSERT_NE(panel, nullptr);
  // Null is a key like any other, so IsStarted finds the panel under it.
  EXPECT_TRUE(Panel::IsStarted(nullptr));
  EXPECT_TRUE(ShowsNewGeneration(panel));
}

TEST_F(PanelTest, WithoutARecordTheNewGenerationIsShown) {
  EXPECT_TRUE(ShowsNewGeneration(Start(viewer.get(), false)));
}

TEST_F(PanelTest, TheFirstBuildFixesTheGenerationForLaterPanels) {
  const std::string file = TestScratchPath("old-level.vqm");
  // The temporary stream closes at the end of this statement, so the line is in the file before
  // the replay opens it.
  std::ofstream(file) << "level NewQualityManager 1\n";
  EXPECT_TRUE(ShowsNewGeneration(Start(viewer.get(), true)));
  // Chosen again, a replay of level 1 without forcing would give the old generation.
  ASSERT_TRUE(KORRecord::StartReplay(file));
  // A second viewer is needed because Start would return null for the first, which still has its
  // panel.
  KORRef<KORVizViewer> other = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V2"));
  EXPECT_TRUE(ShowsNewGeneration(Start(other.get(), false)));
  KORRecord::StopMain();
}

class PanelInOwnProcess : public PanelTest {
 protected:
  // One replay a process: the record's level chooses the generation.
  void ExpectReplayedLevelChoosesTheGeneration(const std::string& iLevel) {
    const std::string file = TestScratchPath("replayed-level-" + iLevel + ".vqm");
    std::ofstream(file) << "# recorded\nlevel NewQualityManager " << iLevel << "\n";
    ASSERT_TRUE(KORRecord::StartReplay(file));
    // With "2" both sides are true; with "1" both are false. Forcing stays off so that the
    // record's level can decide.
    EXPECT_EQ(ShowsNewGeneration(Start(viewer.get(), false)), iLevel == "2");
    KORRecord::StopMain();
  }
};

// Started with OldQualityManager defined.
TEST_F(PanelInOwnProcess, OldQualityManagerWinsOverForcing) {
  VQM_NEEDS_OWN_PROCESS("OldQualityManager");
  EXPECT_TRUE(ShowsOldGeneration(Start(viewer.get(), true)));
}

TEST_F(PanelInOwnProcess, AReplayedRecordOfLevel1ShowsTheOldGeneration) {
  VQM_NEEDS_OWN_PROCESS();
  ExpectReplayedLevelChoosesTheGeneration("1");
}

TEST_F(PanelInOwnProcess, AReplayedRecordOfLevel2ShowsTheNewGeneration) {
  VQM_NEEDS_OWN_PROCESS();
  ExpectReplayedLevelChoosesTheGeneration("2");
}

TEST_F(PanelTest, ACaptureWritesTheNewGenerationLevel) {
  VQM_NEEDS_OWN_PROCESS();
  const std::string file = TestScratchPath("captured-level.vqm");
  ASSERT_TRUE(KORRecord::StartCapture(file));
  EXPECT_TRUE(ShowsNewGeneration(Start(viewer.get(), false)));
  // The capture is stopped before the file is read back, so the check sees the finished record.
  KORRecord::StopMain();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // A substring is searched for, so other lines in the record do not matter. The level line has
  // the same form as those the replay cases write.
  EXPECT_NE(text.str().find("level NewQualityManager 2"), std::string::npos) << text.str();
}

// Started with a resource path that has no templates: no controller can be made.
TEST_F(PanelInOwnProcess, AControllerThatCannotBeMadeLeavesAnEmptyPanel) {
  VQM_NEEDS_OWN_PROCESS("VQM_CATALOG");
  // The sink exists before Start so that it catches what is reported while the panel is being
  // built.
  KORCapturingFailureSink sink;
  KORVidFraPanel* panel = Start(viewer.get(), true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(static_cast<KORVidFraWindow*>(panel)->GetApplicativeWidget(), nullptr);
  // The missing controller is reported twice under this condition, yet Start still returns a
  // visible panel.
  EXPECT_EQ(sink.Count("i_pSupport"), 2);
  EXPECT_TRUE(panel->GetVisibleFlag());
}
