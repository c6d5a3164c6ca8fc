// Where the studio's windows open: the first size fits the screen, each panel's Qt window names
// its viewer, and the places a person gave the windows come back at the next start, on a
// visible screen, with nothing kept when there is no configuration folder.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>

#include "StudioJournalDock.h"
#include "StudioTestSupport.h"
#include "StudioWindowSettings.h"
#include "kor/KORVidFraWindow.h"

namespace {
// The area without the space that the desktop keeps for its own bars, so a window inside it is not
// hidden under them.
QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Every file under a folder.
QStringList FilesUnder(const QString& iFolder) {
  QStringList files;
  for (QDirIterator it(iFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
  return files;
}
}  // namespace

// Cases on this fixture keep the windows' places in a file; those on the plain StudioTest run
// without one.
class StudioWindowPlacesTest : public StudioTest {
 protected:
  void SetUp() override {
    // Set before the base set-up, which hands the path to the main window's constructor. A later
    // change would not reach that window.
    settingsFile = folder.filePath("VisQualityManagementUI/VQM Studio.conf");
    StudioTest::SetUp();
  }

  // Quits, then starts again as the next run would.
  void Restart() {
    // The window is closed before it is destroyed, as at a real quit. Start() then opens a fresh
    // repository in memory, but passes the same settings file, which is how the places carry over.
    window->close();
    TearDown();
    Start();
  }

  // Looked up afresh at each call, because Restart() destroys the widgets and a pointer kept from
  // before would dangle.
  QWidget* Panel(const char* iViewer) {
    return window->Renderer().WidgetFor(session->FindWidget(QString("panel:") + iViewer));
  }

  QTemporaryDir folder;
};

TEST_F(StudioTest, TheFirstSizeFitsTheScreen) {
  // The frame counts too: a window whose contents fit could still have its title bar or border off
  // the screen.
  EXPECT_TRUE(Screen().contains(window->frameGeometry()))
      << "on a screen of " << Screen().width() << "x" << Screen().height();
}

TEST_F(StudioTest, EachPanelsQtWindowNamesItsViewerAndTheToolkitTitleStays) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  ASSERT_EQ(window->AddViewer(), "V2");
  ASSERT_TRUE(window->SetPanelOpen(true));
  for (const QString viewer : {"V1", "V2"}) {
    auto* toolkit = static_cast<KORVidFraWindow*>(session->FindWidget("panel:" + viewer));
    // The toolkit's title is the same for both panels; only the Qt window adds the viewer's name.
    EXPECT_EQ(toolkit->GetTitle().str(), "Visualization quality");
    EXPECT_EQ(window->Renderer().WidgetFor(toolkit)->windowTitle(), "Visualization quality — " + viewer);
  }
  // Shown again after the close box, the title still names the viewer.
  Run("close V2");
  ASSERT_TRUE(window->SetPanelOpen(true));
  EXPECT_EQ(window->Renderer().WidgetFor(session->FindWidget("panel:V2"))->windowTitle(), "Visualization quality — V2");
}

TEST_F(StudioTest, APanelFloatsBesideTheWindowWhereTheScreenHasRoomAndStaysOnTheScreen) {
  struct Case {
    const char* name;
    QRect window;
    bool right;
    bool left;
  };
  const QRect screen = Screen();
  // On a screen with columns 0 to 1919, topRight() is at 1919, so the second window covers 1619 to
  // 1918 and leaves one column on its right. The third covers the screen, so the panel has to
  // overlap it.
  const std::vector<Case> cases = {
      {"room on the right", QRect(screen.topLeft(), QSize(300, 300)), true, false},
      {"room on the left only", QRect(screen.topRight() - QPoint(300, 0), QSize(300, 300)), false, true},
      {"no room", screen, false, false},
  };
  for (const Case& c : cases) {
    window->setGeometry(c.window);
    ASSERT_TRUE(window->SetPanelOpen(true));
    const QWidget* panel = window->Renderer().WidgetFor(session->FindWidget("panel:V1"));
    // setGeometry() places the contents without the frame, so the frame's real edges are read back
    // before the panel is compared with them.
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(panel->x() > frame.right(), c.right) << c.name;
    EXPECT_EQ(panel->frameGeometry().right() < frame.left(), c.left) << c.name;
    EXPECT_TRUE(screen.contains(panel->frameGeometry())) << c.name;
    // Each turn needs the panel opened anew, since the case is about where opening puts it.
    Run("stop V1");
  }
}

TEST_F(StudioWindowPlacesTest, TheWindowTheDocksAndThePanelsComeBackWhereTheyWereLeft) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  window->addDockWidget(Qt::RightDockWidgetArea, window->Journal());
  window->setGeometry(QRect(Screen().topLeft() + QPoint(60, 50), QSize(640, 520)));
  Panel("V1")->move(Screen().topLeft() + QPoint(30, 400));
  Settle();
  // The places are read back after settling instead of reusing the requested ones, because a
  // window manager may adjust what was asked for.
  const QRect geometry = window->geometry();
  const QPoint panel = Panel("V1")->pos();
  Restart();
  EXPECT_EQ(window->geometry(), geometry);
  EXPECT_EQ(window->dockWidgetArea(window->Journal()), Qt::RightDockWidgetArea);
  // The panel has to be opened again before its place can be compared; a restart brings back the
  // main window, with V1 added.
  ASSERT_TRUE(window->SetPanelOpen(true));
  EXPECT_EQ(Panel("V1")->pos(), panel);
}

TEST_F(StudioWindowPlacesTest, WindowsLeftOffTheScreenComeBackOnIt) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  // The window and the panel leave by opposite corners, so both directions of bringing a window
  // back are covered.
  window->move(Screen().bottomRight() + QPoint(2000, 2000));
  Panel("V1")->move(Screen().topLeft() - QPoint(3000, 3000));
  Restart();
  EXPECT_TRUE(Screen().contains(window->frameGeometry()));
  ASSERT_TRUE(window->SetPanelOpen(true));
  EXPECT_TRUE(Screen().contains(Panel("V1")->frameGeometry()));
}

TEST_F(StudioTest, NothingIsKeptWithoutAConfigurationFolder) {
  // The cases' configuration folder, where a settings file Qt chose by itself would land.
  const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(configuration.isEmpty());
  // Compared with a listing from before, not with an empty one, so files already in the folder do
  // not matter.
  const QStringList before = FilesUnder(configuration);
  ASSERT_TRUE(window->SetPanelOpen(true));
  window->close();
  EXPECT_EQ(FilesUnder(configuration), before);
}

TEST(StudioWindowSettings, TheFileLiesBesideTheQualitySettingsInTheConfigurationFolder) {
  // The test program's main sets neither name. The expected path below has the organization as its
  // folder and the application as its file name.
  QCoreApplication::setOrganizationName("VisQualityManagementUI");
  QCoreApplication::setApplicationName("VQM Studio");
  const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
  EXPECT_EQ(StudioWindowSettings::DefaultFile(), configuration + "/VisQualityManagementUI/VQM Studio.conf");
  EXPECT_EQ(QFileInfo(StudioWindowSettings::DefaultFile()).dir(),
            QFileInfo(QString::fromStdString(VisQualityRepository::DefaultPath().value())).dir());
}
