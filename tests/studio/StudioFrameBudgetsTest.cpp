// The viewer tabs' frame budgets in the options dialog: OK gives them to every viewer tab and
// keeps them for the next start, Cancel forgets them, and the session's record never sees them.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "StudioFrameBudgets.h"
#include "StudioOptionsDialog.h"
#include "StudioTestSupport.h"
#ifdef VQM_STUDIO_VIEWER3D
#include "viewer3d/Viewer3DView.h"
#endif

namespace {
// Every file under a folder.
QStringList FilesUnder(const QString& iFolder) {
  // Lists paths only, so comparing two lists shows files added or removed, not files whose
  // contents changed.
  QStringList files;
  for (QDirIterator it(iFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
  return files;
}
}  // namespace

// Lets GoogleTest print budgets readably when a comparison fails, for example "45/20/120 Hz" in
// the order still, moving, virtual reality.
static std::ostream& operator<<(std::ostream& ioStream, const StudioFrameBudgets& iBudgets) {
  return ioStream << iBudgets.stillHz << "/" << iBudgets.movingHz << "/" << iBudgets.virtualRealityHz << " Hz";
}

class StudioFrameBudgetsTest : public StudioTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so that a start made there already has the path. The folder
    // is the fixture's own, which keeps one case's budgets away from the next.
    settingsFile = folder.filePath("VisQualityManagementUI/VQM Studio.conf");
    StudioTest::SetUp();
  }

  // The options dialog's viewer tab, opened from the menu.
  StudioOptionsDialog* OpenViewerOptions() {
    window->findChild<QAction*>("OptionsAction")->trigger();
    StudioOptionsDialog* options = window->Options();
    // An ASSERT macro returns without a value and cannot be used in a function that returns one.
    // The failure is recorded here, a null pointer goes back, and the callers assert on it before
    // using the dialog.
    EXPECT_TRUE(options);
    if (options) options->Categories()->setCurrentIndex(options->Categories()->indexOf(ViewerTab(options)));
    Settle();
    return options;
  }
  static QWidget* ViewerTab(StudioOptionsDialog* iOptions) { return iOptions->findChild<QWidget*>("ViewerOptions"); }

  // What a person types into each of the tab's fields.
  static void Type(StudioOptionsDialog* iOptions, const StudioFrameBudgets& iBudgets) {
    // Goes through real key presses so that the fields' own checks on input take part. A missing
    // field ends this function only, not the test that called it.
    const std::pair<const char*, int> fields[] = {{"StillBudget", iBudgets.stillHz},
                                                  {"MovingBudget", iBudgets.movingHz},
                                                  {"VirtualRealityBudget", iBudgets.virtualRealityHz}};
    for (const auto& [name, hz] : fields) {
      auto* field = iOptions->findChild<QSpinBox*>(name);
      ASSERT_TRUE(field) << name;
      field->setFocus();
      // Selecting the old number first makes the typed digits replace it instead of joining it.
      field->selectAll();
      QTest::keyClicks(field, QString::number(hz));
      // Leaving the field makes the spin box settle the typed text into a value within its range.
      QTest::keyClick(field, Qt::Key_Tab);
    }
  }
  // Reads the fields of the open dialog, not the budgets in force. Inside this fixture the name
  // hides the Shown<Widget>(path) that other studio tests use.
  static StudioFrameBudgets Shown(StudioOptionsDialog* iOptions) {
    auto value = [iOptions](const char* iName) { return iOptions->findChild<QSpinBox*>(iName)->value(); };
    return {.stillHz = value("StillBudget"),
            .movingHz = value("MovingBudget"),
            .virtualRealityHz = value("VirtualRealityBudget")};
  }
  void Press(QDialogButtonBox::StandardButton iButton) {
    Click(window->Options()->Buttons()->button(iButton));
    Settle();
  }

  // What each viewer tab measures its views against, down to its 3D view where it has one.
  void ExpectEveryTabMeasuresAgainst(const StudioFrameBudgets& iBudgets) {
    // Both viewers must exist, so a test adds V2 before it calls this, and again after a restart.
    for (const QString viewer : {"V1", "V2"}) {
      SCOPED_TRACE(viewer.toStdString());
      StudioViewerPage* page = window->Page(viewer);
      ASSERT_TRUE(page);
      EXPECT_EQ(page->Budgets(), iBudgets);
#ifdef VQM_STUDIO_VIEWER3D
      if (Viewer3DView* view = page->View3D()) {
        // The 3D view holds its budget as the time for one frame, taken from the still rate: 45 Hz
        // gives 1000 / 45, about 22.2 ms.
        EXPECT_DOUBLE_EQ(view->BudgetMilliseconds(), 1000.0 / iBudgets.stillHz);
        EXPECT_TRUE(page->CostText().contains(QString("(%1 Hz, still)").arg(iBudgets.stillHz)))
            << page->CostText().toStdString();
      }
#endif
    }
  }

  QTemporaryDir folder;
};

TEST_F(StudioFrameBudgetsTest, OkGivesEveryViewerTabTheBudgetsAndTheNextStartKeepsThem) {
  ASSERT_EQ(window->AddViewer(), "V2");
  StudioOptionsDialog* options = OpenViewerOptions();
  ASSERT_TRUE(options);
  EXPECT_EQ(Shown(options), StudioFrameBudgets());
  // Three different rates, so that two fields swapped on the way through the dialog, the pages or
  // the file would show up.
  const StudioFrameBudgets chosen{.stillHz = 45, .movingHz = 20, .virtualRealityHz = 120};
  Type(options, chosen);
  EXPECT_EQ(Shown(options), chosen);
  // Nothing changes before OK.
  ExpectEveryTabMeasuresAgainst(StudioFrameBudgets());
  Press(QDialogButtonBox::Ok);
  EXPECT_FALSE(window->Options());
  ExpectEveryTabMeasuresAgainst(chosen);

  window->close();
  // Ends the first run by hand so that Start can begin a second one in the same process.
  // GoogleTest calls TearDown again after the test, then for the second run.
  TearDown();
  Start();
  ASSERT_EQ(window->AddViewer(), "V2");
  ExpectEveryTabMeasuresAgainst(chosen);
  options = OpenViewerOptions();
  ASSERT_TRUE(options);
  EXPECT_EQ(Shown(options), chosen);
}

TEST_F(StudioFrameBudgetsTest, CancelForgetsWhatWasTyped) {
  ASSERT_EQ(window->AddViewer(), "V2");
  StudioOptionsDialog* options = OpenViewerOptions();
  ASSERT_TRUE(options);
  Type(options, {.stillHz = 10, .movingHz = 5, .virtualRealityHz = 200});
  Press(QDialogButtonBox::Cancel);
  EXPECT_FALSE(window->Options());
  ExpectEveryTabMeasuresAgainst(StudioFrameBudgets());
  // Cancel must not write even the usual rates: no settings file may exist, neither from the start
  // nor from the second viewer.
  EXPECT_FALSE(QFile::exists(settingsFile));
  // Opened again to show that the fields are filled from the budgets in force and not from the
  // last text typed.
  options = OpenViewerOptions();
  ASSERT_TRUE(options);
  EXPECT_EQ(Shown(options), StudioFrameBudgets());
}

TEST_F(StudioFrameBudgetsTest, TheFieldsTakeOneToTwoHundredFortyHertz) {
  StudioOptionsDialog* options = OpenViewerOptions();
  ASSERT_TRUE(options);
  // Only the bounds are checked for 0 and 999, because the spin box decides which of the typed
  // digits it accepts. 240 is the highest rate allowed and must come through unchanged.
  Type(options, {.stillHz = 0, .movingHz = 999, .virtualRealityHz = 240});
  const StudioFrameBudgets shown = Shown(options);
  EXPECT_GE(shown.stillHz, StudioFrameBudgets::kLowestHz);
  EXPECT_LE(shown.movingHz, StudioFrameBudgets::kHighestHz);
  EXPECT_EQ(shown.virtualRealityHz, 240);
}

// A file edited by hand, or left by another version, gives the usual rate for what it garbles.
TEST(StudioFrameBudgets, ARateTheFileGarblesIsTheUsualOne) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("studio.conf");
  // Each rate is judged by itself: in the second row 1 and 240 are the limits and stay, while the
  // missing third rate becomes 90. In the third row 0, 241 and -5 are out of range, and in the
  // last no text is a whole number, so both rows give the usual rates throughout.
  const struct {
    const char* still;
    const char* moving;
    const char* virtualReality;
    StudioFrameBudgets read;
  } cases[] = {
      {"45", "20", "120", {.stillHz = 45, .movingHz = 20, .virtualRealityHz = 120}},
      {"1", "240", nullptr, {.stillHz = 1, .movingHz = 240, .virtualRealityHz = 90}},
      {"0", "241", "-5", {}},
      {"fast", "30.5", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.still);
    // Without this, the second row, which writes no virtual reality rate, would still find the 120
    // of the first.
    QFile::remove(file);
    {
      // The settings object is destroyed at the end of this block, which writes the file out
      // before Load reads it.
      QSettings settings(file, QSettings::IniFormat);
      settings.setValue("budgets/stillHz", c.still);
      settings.setValue("budgets/movingHz", c.moving);
      if (c.virtualReality) settings.setValue("budgets/virtualRealityHz", c.virtualReality);
    }
    EXPECT_EQ(StudioFrameBudgets::Load(file), c.read);
  }
  EXPECT_EQ(StudioFrameBudgets::Load(folder.filePath("missing.conf")), StudioFrameBudgets());
}

TEST_F(StudioTest, WithoutAConfigurationFolderTheBudgetsHoldForTheRunOnly) {
  const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
  // An empty path would not point at the configuration folder, and the comparison of files would
  // prove nothing.
  ASSERT_FALSE(configuration.isEmpty());
  const QStringList before = FilesUnder(configuration);
  window->findChild<QAction*>("OptionsAction")->trigger();
  ASSERT_TRUE(window->Options());
  window->Options()->findChild<QSpinBox*>("MovingBudget")->setValue(24);
  Click(window->Options()->Buttons()->button(QDialogButtonBox::Ok));
  Settle();
  EXPECT_EQ(Page()->Budgets().movingHz, 24);
  window->close();
  // Compared after the window has closed, so that a file written on closing would be noticed as
  // well.
  EXPECT_EQ(FilesUnder(configuration), before);
}

// The record of a session holds the settings page's commands only, whatever the viewer tab did.
class StudioFrameBudgetsCaptureTest : public StudioTest {
 protected:
  // Starts the session with a record file in place of the base SetUp, which is not called here.
  void SetUp() override { Start(dir.filePath("studio.vqm")); }

  QTemporaryDir dir;
};

TEST_F(StudioFrameBudgetsCaptureTest, TheRecordNeverSeesTheBudgets) {
  // A replayed opening shows the dialog as the menu does, on the settings page.
  Run("settings open");
  StudioOptionsDialog* options = window->Options();
  ASSERT_TRUE(options);
  ASSERT_EQ(options->Categories()->count(), 2);
  EXPECT_EQ(options->Categories()->currentIndex(), 0);
  EXPECT_EQ(options->Categories()->tabText(0), "Visualization quality");
  EXPECT_EQ(options->Categories()->tabText(1), "Viewer");
  // The rate is also a search word: "50" must not turn up anywhere in the record below.
  options->findChild<QSpinBox*>("StillBudget")->setValue(50);
  Click(options->Buttons()->button(QDialogButtonBox::Ok));
  Settle();
  EXPECT_EQ(Page()->Budgets().stillHz, 50);
  // The session is ended before its record is read, so lines written at the end are covered too.
  TearDown();

  QFile record(dir.filePath("studio.vqm"));
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(record.readAll());
  // The three commands have to follow each other directly, so anything recorded between opening
  // and closing fails here.
  EXPECT_TRUE(text.contains("settings open\nsettings save\nsettings close\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("50")) << text.toStdString();
  EXPECT_FALSE(text.contains("budget", Qt::CaseInsensitive)) << text.toStdString();
}
