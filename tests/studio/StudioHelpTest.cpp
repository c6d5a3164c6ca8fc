// The Help menu: the user's guide in the studio's own window on F1, What's This on the main
// areas, and About with the version, the licence and the libraries.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "StudioAppliedQualityView.h"
#include "StudioHelpMenu.h"
#include "StudioHelpWindow.h"
#include "StudioJournalDock.h"
#include "StudioPreview.h"
#include "StudioTestSupport.h"
#include "VqmVersion.h"

TEST_F(StudioTest, F1ShowsTheUsersGuideInTheStudiosHelpWindow) {
  window->activateWindow();
  // Qt delivers a shortcut only to the active window, so F1 sent before activation could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F1);
  auto* help = window->findChild<StudioHelpWindow*>("HelpWindow");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  const QString shown = help->Browser()->toPlainText();
  EXPECT_TRUE(shown.contains("User's guide")) << shown.left(200).toStdString();
  EXPECT_TRUE(shown.contains("The quality panel"));
  // A second F1 brings the same window forward.
  QTest::keyClick(window.get(), Qt::Key_F1);
  // Counts the help windows among the main window's children, so a second one would be found even
  // if it were hidden.
  EXPECT_EQ(window->findChildren<StudioHelpWindow*>().size(), 1);
}

TEST(StudioHelpGuide, TheInstalledGuideComesBeforeTheSourceTreesOne) {
  QTemporaryDir prefix;
  ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
  const QString bin = prefix.filePath("bin");
  // The bin folder has no guide beside it yet, so the lookup falls back to the one in the source
  // tree.
  EXPECT_EQ(StudioHelpMenu::GuidePath(bin), QString(VQM_SOURCE_GUIDE));

  ASSERT_TRUE(QDir(prefix.path()).mkpath("share/VisQualityManagementUI/guide"));
  QFile installed(prefix.filePath("share/VisQualityManagementUI/guide/user-guide.md"));
  // The installed guide is looked for relative to the program's folder: from bin, up one level and
  // down into share. Once this file exists, it wins over the source tree's guide.
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.write("# Installed guide\n");
  // Closed before the help window reads it, since the text may still sit in the file's buffer.
  installed.close();
  EXPECT_EQ(StudioHelpMenu::GuidePath(bin), QFileInfo(installed).absoluteFilePath());

  StudioHelpWindow help;
  help.ShowGuide(StudioHelpMenu::GuidePath(bin));
  // The browser renders the Markdown, so the heading's "#" is gone from the plain text.
  EXPECT_EQ(help.Browser()->toPlainText().trimmed(), "Installed guide");
  // A missing guide must replace the page shown before with a message, not leave the old text
  // standing.
  help.ShowGuide(prefix.filePath("nowhere.md"));
  EXPECT_TRUE(help.Browser()->toPlainText().contains("not found")) << help.Browser()->toPlainText().toStdString();
}

TEST_F(StudioTest, AboutGivesTheVersionTheLicenceAndTheLibrariesWithTheirs) {
  window->findChild<QAction*>("AboutAction")->trigger();
  auto* about = window->findChild<QMessageBox*>("AboutDialog");
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isVisible());
  const QString text = about->text();
  EXPECT_TRUE(text.contains(QString("VQM Studio ") + kVqmVersion)) << text.toStdString();
  EXPECT_TRUE(text.contains("MIT licence"));
  // Each entry joins a library to its licence, so a name listed with a different licence fails
  // too.
  for (const char* library : {"Qt (LGPL-3.0)", "SQLite (public domain)", "pugixml (MIT)", "nlohmann-json (MIT)",
                              "CLI11 (BSD-3-Clause)", "Qt Quick 3D (GPL-3.0)"})
    EXPECT_TRUE(text.contains(library)) << library;
  // Not a loop of its own: the test goes on while it is open, and OK closes it.
  about->button(QMessageBox::Ok)->click();
  QApplication::processEvents();
  // The lookup comes first on purpose: if closing has deleted the dialog, findChild gives null and
  // the old pointer is never touched.
  EXPECT_FALSE(window->findChild<QMessageBox*>("AboutDialog") && about->isVisible());
}

TEST_F(StudioTest, TheMainAreasSayWhatTheyAreToWhatsThisAndScreenReaders) {
  QAction* whatsThis = window->findChild<QAction*>("WhatsThisAction");
  ASSERT_TRUE(whatsThis);
  EXPECT_EQ(whatsThis->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
  // Pending events are handled before the second viewer is added and again after it, so that work
  // queued for either moment is done before the areas are examined.
  QApplication::processEvents();
  // The areas of a viewer made after the menu as well as those made before.
  window->AddViewer();
  QApplication::processEvents();
  // The widget inside the dock is examined, not the dock around it.
  auto* journalText = window->Journal()->widget();
  // The list's type is spelled out because its entries are pointers to different widget classes,
  // from which a common type would not be deduced.
  for (QWidget* area : std::initializer_list<QWidget*>{
           window->centralWidget(), journalText, window->Page("V2")->Preview(), window->Page("V2")->AppliedView()}) {
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->whatsThis().isEmpty()) << area->metaObject()->className();
    EXPECT_FALSE(area->accessibleName().isEmpty()) << area->metaObject()->className();
  }
  EXPECT_FALSE(window->Page("V2")->Preview()->accessibleDescription().isEmpty());
  EXPECT_EQ(journalText->accessibleName(), "Back-end journal");
}
