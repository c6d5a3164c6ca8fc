// The studio's host commands and views, driven as the menus and a replayed record drive them.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "StudioAppliedQualityView.h"
#include "StudioJournalDock.h"
#include "StudioPreview.h"
#include "StudioScreenshot.h"
#include "StudioTestSupport.h"
#include "VisQualityManagementPanel.h"
#include "visquality/KORVizViewer.h"
#ifdef VQM_STUDIO_VIEWER3D
#include "viewer3d/Viewer3DView.h"
#endif

namespace {
// Works the main window through its named actions, the fixture's script lines and the window's own
// host calls, then reads the outcome from the viewers, their pages, the status bar and the
// journal. The tests start with viewer V1 and change it step by step, so later checks in a test
// rest on the state earlier lines left. Actions are found by object name; an unknown name gives
// null, which the tests would then dereference. The last two tests leave the quality settings
// aside and look at the saved picture and at the kind of view the tab shows.
QAction* Action(QWidget* window, const char* name) { return window->findChild<QAction*>(name); }
}  // namespace

TEST_F(StudioTest, NewViewerAddsATabAndTheActionsFollowTheCurrentViewer) {
  Action(window.get(), "NewViewerAction")->trigger();
  ASSERT_NE(window->Page("V2"), nullptr);
  EXPECT_EQ(window->CurrentPage()->Name(), "V2");

  // The new tab is current, so the action must reach V2; the check on V1 would catch a mode set on
  // both viewers.
  Action(window.get(), "RayTracingAction")->trigger();
  EXPECT_TRUE(window->Page("V2")->Viewer()->ViewMode(KORVizViewer::RayTracingViewMode));
  EXPECT_FALSE(window->Page("V1")->Viewer()->ViewMode(KORVizViewer::RayTracingViewMode));
  EXPECT_TRUE(window->Page("V2")->ViewModeText().contains("ray tracing"));
  // V2 still has ray tracing on here, so the action is unchecked by the change of tab and not by
  // the mode being turned off.
  window->SetCurrentViewer("V1");
  EXPECT_FALSE(Action(window.get(), "RayTracingAction")->isChecked());
}

TEST_F(StudioTest, ThePanelActionStartsAndStopsThePanelOfTheCurrentViewer) {
  QAction* panel = Action(window.get(), "QualityPanelAction");
  panel->trigger();
  EXPECT_TRUE(VisQualityManagementPanel::IsStarted(Page()->Viewer()));
  EXPECT_TRUE(panel->isChecked());
  // The user's close box hides the panel: the action follows, and opens a fresh panel again.
  Run("close V1");
  EXPECT_FALSE(panel->isChecked());
  panel->trigger();
  EXPECT_TRUE(window->IsPanelOpen());
  // Unlike the close box, the action on an open panel ends it: IsStarted turns false, where hiding
  // alone would not show that.
  panel->trigger();
  EXPECT_FALSE(VisQualityManagementPanel::IsStarted(Page()->Viewer()));
}

TEST_F(StudioTest, APresetPickedInThePanelShowsOnTheViewerAndInThePreviewCaption) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  Run("select panel:V1/StaticCombo 2");
  EXPECT_EQ(Page()->AppliedView()->ModeItem("StaticMode")->text(1), "High");
  // The prefix ends at the dash, so the preset's name and kind are pinned while the values after
  // it stay free to change.
  EXPECT_TRUE(Page()->PreviewCaption().startsWith("Still view: High (built-in preset) — "))
      << Page()->PreviewCaption().toStdString();
  // The edited value reaches the viewer's values and the preview.
  Run("check panel:V1/AdvancedSwitch on");
  Run("check panel:V1/PresetEditor/AllowSSAO/BoolCheckBox off");
  EXPECT_EQ(Page()->AppliedView()->ValueOf("StaticMode", "AllowSSAO"), "false");
  EXPECT_TRUE(Page()->PreviewCaption().contains("ambient occlusion off"));
}

TEST_F(StudioTest, ViewModeEnvironmentAndOutsideChangesShowOnTheViewerPage) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  Run("select panel:V1/StaticCombo 2");
  ASSERT_TRUE(window->SetVirtualReality(true));
  ASSERT_TRUE(window->SetEnvironment("DarkMirror"));
  EXPECT_TRUE(Page()->ViewModeText().contains("virtual reality on"));
  EXPECT_TRUE(Page()->ViewModeText().contains("environment: DarkMirror"));
  // Virtual reality takes the caption over from the still view's High; it is switched off again
  // before the still view's values are checked.
  EXPECT_TRUE(Page()->PreviewCaption().startsWith("Virtual reality: ")) << Page()->PreviewCaption().toStdString();
  ASSERT_TRUE(window->SetVirtualReality(false));

  // One value set past the panel must turn the row from High to Modified and reach the preview as
  // the number 256, not just as text.
  ASSERT_TRUE(window->ChangeFromOutside("StaticMode", "ShadowMapSize", "256"));
  EXPECT_EQ(Page()->AppliedView()->ValueOf("StaticMode", "ShadowMapSize"), "256");
  EXPECT_EQ(Page()->AppliedView()->ModeItem("StaticMode")->text(1), "Modified");
  EXPECT_EQ(Page()->Preview()->Settings().shadowMapSize, 256);
  EXPECT_TRUE(window->Journal()->Text().contains("viewer=V1"));
}

TEST_F(StudioTest, FailuresShowInTheStatusBarAndTheJournal) {
  // Refused by the session: no such render mode.
  EXPECT_FALSE(window->ChangeFromOutside("NoSuchMode", "ShadowMapSize", "256"));
  EXPECT_TRUE(Status().startsWith("error: ")) << Status().toStdString();
  // The whole status text is searched for in the journal, so both places must carry the same
  // message.
  EXPECT_TRUE(window->Journal()->Text().contains(Status()));
  // Reported by the back-end: the repository never stores Modified as a preset.
  Run("repository SetPresetName Modified x StaticMode");
  EXPECT_TRUE(Status().startsWith("report \"iID != VisQuality::Modified\"")) << Status().toStdString();
  EXPECT_TRUE(window->Journal()->Text().contains(Status()));
}

TEST_F(StudioTest, TabsFollowViewersMadeAndDestroyedByTheSession) {
  Run("viewer Review environment=Studio");
  ASSERT_NE(window->Page("Review"), nullptr);
  Run("destroy Review");
  EXPECT_EQ(window->Page("Review"), nullptr);
  EXPECT_NE(window->Page("V1"), nullptr);
}

TEST_F(StudioTest, AScreenshotLandsWholeAndOnlyWhereItWasPointed) {
  QTemporaryDir folder;
  const QString path = folder.filePath("shot.png");
  QString error;
  ASSERT_TRUE(StudioScreenshot::Save(window.get(), path, &error)) << error.toStdString();
  QFile shot(path);
  ASSERT_TRUE(shot.open(QIODevice::ReadOnly));
  // The first four bytes of a PNG file. The hex escape ends at P, which is no hex digit, so the
  // literal holds exactly four characters.
  EXPECT_EQ(shot.read(4), QByteArray("\x89PNG"));
  // Hidden files are counted too, so a temporary file left beside the picture would make this 2.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // A link at the path stays a link, and the file it points to is not written.
  const QString link = folder.filePath("link.png");
  // The link's target is never created, so a save that followed the link would give itself away by
  // making "victim".
  ASSERT_TRUE(QFile::link(folder.filePath("victim"), link));
  EXPECT_FALSE(StudioScreenshot::Save(window.get(), link, &error));
  EXPECT_EQ(error, link + ": not a regular file; it is left as it is");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_FALSE(QFile::exists(folder.filePath("victim")));
}

// Offscreen no OpenGL context can be made: the painted preview shows and the tab says so. On a
// display the 3D view shows, with what a frame costs.
TEST_F(StudioTest, TheViewerTabShowsTheThreeDViewOrSaysWhyNot) {
  Settle();
  const bool offscreen = QGuiApplication::platformName() == "offscreen";
  // Compared with the flag rather than expected true: on a display the painted preview must be
  // hidden.
  EXPECT_EQ(Page()->Preview()->isVisible(), offscreen);
  if (offscreen) {
    EXPECT_TRUE(Page()->ViewKindText().startsWith("Painted preview: no OpenGL context"))
        << Page()->ViewKindText().toStdString();
    EXPECT_TRUE(Page()->CostText().isEmpty());
    return;
  }
#ifdef VQM_STUDIO_VIEWER3D
  ASSERT_NE(Page()->View3D(), nullptr);
  // The view is left to finish its work first, since the cost text below speaks of a frame.
  EXPECT_TRUE(Viewer3DView::WaitUntilIdle({Page()->View3D()}));
  EXPECT_EQ(Page()->ViewKindText(), "3D view");
  EXPECT_TRUE(Page()->CostText().startsWith("frame ")) << Page()->CostText().toStdString();
  Run("raytracing V1 on");
  EXPECT_EQ(Page()->ViewKindText(), "3D view · ray tracing: approximated");
#endif
}
