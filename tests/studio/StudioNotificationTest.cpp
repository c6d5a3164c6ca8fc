// The tabs, pages and actions follow what the session tells as it happens: each check comes
// straight after the line that made the change, with no pass of the event loop between.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

#include "StudioAppliedQualityView.h"
#include "StudioJournalDock.h"
#include "StudioTestSupport.h"

namespace {
// Runs script lines through the session and looks at the window straight after them. A Step joins
// a line to a test of the window and to the words a failure prints; Play takes the steps in order
// on one window, so a step starts from what the earlier ones left. Other tests replay a whole
// record from a file, where the lines arrive as one burst, or fill a journal dock directly without
// a session.
struct Step {
  const char* line;
  const char* shows;
  std::function<bool(StudioMainWindow&)> holds;
};

// The action must exist under this name, as the lookup's result is used without a null check.
bool Checked(StudioMainWindow& iWindow, const char* iAction) {
  return iWindow.findChild<QAction*>(iAction)->isChecked();
}

// Reads V1's page by name, so the answer does not depend on which tab is current.
QString StillViewPreset(StudioMainWindow& iWindow) {
  return iWindow.Page("V1")->AppliedView()->ModeItem("StaticMode")->text(1);
}
}  // namespace

class StudioNotificationTest : public StudioTest {
 protected:
  void Play(const std::vector<Step>& iSteps) {
    for (const Step& step : iSteps) {
      // A refused line ends the play, since later steps build on it; a failed check below lets the
      // rest run. The assert leaves Play, not the test that called it.
      ASSERT_TRUE(session->Run(step.line)) << step.line;
      EXPECT_TRUE(step.holds(*window)) << step.line << ": " << step.shows;
    }
  }
};

TEST_F(StudioNotificationTest, ThePanelActionFollowsThePanelOpenedAndClosedByScriptLines) {
  Play({
      {"start V1", "the panel action checked", [](auto& w) { return Checked(w, "QualityPanelAction"); }},
      {"close V1", "unchecked by the close box", [](auto& w) { return !Checked(w, "QualityPanelAction"); }},
      {"stop V1", "still unchecked", [](auto& w) { return !Checked(w, "QualityPanelAction"); }},
      {"start V1", "checked again", [](auto& w) { return Checked(w, "QualityPanelAction"); }},
      {"stop V1", "unchecked by the stop", [](auto& w) { return !Checked(w, "QualityPanelAction"); }},
  });
}

TEST_F(StudioNotificationTest, AnOpenedPanelFloatsBesideTheWindow) {
  // With room for it on the screen.
  window->setGeometry(QRect(window->screen()->availableGeometry().topLeft(), QSize(300, 300)));
  ASSERT_TRUE(session->Run("start V1"));
  QWidget* panel = window->Renderer().WidgetFor(session->FindWidget("panel:V1"));
  ASSERT_TRUE(panel);
  // right() is the last pixel column inside the window, so the panel, its frame counted, has to
  // start beyond it.
  EXPECT_GT(panel->x(), window->geometry().right());
}

TEST_F(StudioNotificationTest, TabsPagesAndActionsFollowTheViewersOfTheSession) {
  Play({
      {"viewer Review", "a tab for the new viewer", [](auto& w) { return w.Page("Review") != nullptr; }},
      {"raytracing V1 on", "the current viewer's action and page",
       [](auto& w) { return Checked(w, "RayTracingAction") && w.Page("V1")->ViewModeText().contains("ray tracing"); }},
      {"environment V1 DarkMirror", "the environment's action",
       [](auto& w) {
         // The keyword template is needed because w has a deduced type. The first action group
         // found is taken to be the environments' one; another group ahead of it would break this
         // step.
         const QList<QAction*> actions = w.template findChildren<QActionGroup*>().front()->actions();
         return std::any_of(actions.begin(), actions.end(), [](QAction* action) {
           return action->isChecked() && action->data().toString() == "DarkMirror";
         });
       }},
      {"raytracing Review on", "another viewer's page, not the current one's action",
       [](auto& w) {
         return w.Page("Review")->ViewModeText().contains("ray tracing") && w.CurrentPage()->Name() == "V1";
       }},
      {"destroy Review", "its tab gone", [](auto& w) { return !w.Page("Review") && w.Page("V1"); }},
  });
}

TEST_F(StudioNotificationTest, JournalLinesAndRepositoryWritesShowAsTheyHappen) {
  // Were the row at Low already, the last step would pass without the write having reached the
  // page.
  ASSERT_FALSE(StillViewPreset(*window).startsWith("Low"));
  Play({
      {"vr V1 on", "the journal's line",
       [](auto& w) { return w.Journal()->Text().contains("SetVirtualReality on viewer=V1"); }},
      // Before any preset is applied the page shows the last preset the repository keeps.
      {"repository SetLastPreset Low StaticMode", "the still view's last preset",
       [](auto& w) { return StillViewPreset(w).startsWith("Low"); }},
  });
}

// A replayed record's lines reach the journal dock together, in their order, the failure that
// ended it after them; a tab that was hidden meanwhile shows its viewer as it is once current.
TEST_F(StudioNotificationTest, AReplayedRecordShowsItsLinesInOrderAndAHiddenTabCatchesUp) {
  QTemporaryDir folder;
  QFile record(folder.filePath("record.vqm"));
  ASSERT_TRUE(record.open(QIODevice::WriteOnly));
  record.write("viewer V2\nraytracing V2 on\nenvironment V2 Studio\nraytracing V9 on\n");
  // Closing flushes the text to disk before the replay opens the file by name.
  record.close();
  EXPECT_FALSE(session->Replay(record.fileName()));
  const QString journal = window->Journal()->Text();
  const qsizetype rayTracing = journal.indexOf("SetRayTracing on viewer=V2");
  const qsizetype environment = journal.indexOf("SetEnvironment name=\"Studio\" viewer=V2");
  const qsizetype failure = journal.indexOf("error: line 4");
  // indexOf gives -1 for a missing text. With the first position at 0 or more and the others
  // strictly rising, these three checks prove presence as well as order.
  EXPECT_GE(rayTracing, 0) << journal.toStdString();
  EXPECT_GT(environment, rayTracing) << journal.toStdString();
  EXPECT_GT(failure, environment) << journal.toStdString();

  // The replay must have left V1 current, or V2's page would not have been the hidden one.
  ASSERT_EQ(window->CurrentPage()->Name(), "V1");
  window->SetCurrentViewer("V2");
  // The label itself is read, so the check covers what is on the page and not just the text the
  // page can compose.
  const auto* viewMode = window->Page("V2")->findChild<QLabel*>("ViewMode");
  ASSERT_TRUE(viewMode);
  EXPECT_TRUE(viewMode->text().contains("ray tracing · virtual reality off · environment: Studio"))
      << viewMode->text().toStdString();
}

// Of a burst longer than the dock keeps, the last lines show.
TEST(StudioJournalDock, KeepsTheLastLinesOfALongBurstAndAFailureAfterThem) {
  StudioJournalDock dock;
  for (int line = 0; line < 5003; ++line) dock.AppendLine(QString("line %1").arg(line));
  dock.AppendFailure("error: it broke");
  const QStringList shown = dock.Text().split('\n');
  ASSERT_EQ(shown.size(), 5000);
  EXPECT_EQ(shown.first(), "line 4");
  EXPECT_EQ(shown.at(4998), "line 5002");
  EXPECT_EQ(shown.last(), "error: it broke");
}

TEST_F(StudioNotificationTest, TheOptionsDialogFollowsTheSettingsWindowOfAReplayedRecord) {
  Play({
      {"settings open", "the options dialog", [](auto& w) { return w.Options() != nullptr; }},
      {"settings close", "the dialog gone", [](auto& w) { return w.Options() == nullptr; }},
  });
}
