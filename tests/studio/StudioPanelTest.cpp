// The panel and the settings page as a person works them in the studio: through the Qt widgets
// the renderer shows, with the results read on the viewer, its page and the repository.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "StudioAppliedQualityView.h"
#include "StudioPreview.h"
#include "StudioScreenshot.h"
#include "StudioTestSupport.h"
#include "VisQualityManagementPanel.h"
#include "kor/KORVidCtlLineEditor.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityRepository.h"

namespace {
// Works the panel and the settings page through real Qt clicks and keys, then checks the viewer,
// its page and the repository. Shown finds the Qt widget behind a session path, and Settle lets
// the window catch up before the next look. The panel fixture opens V1's panel and offers helpers
// that build on one another: open the advanced display, edit a value, then open the save dialog.
// Another fixture keeps its repository in a file, so that a second process can confirm what was
// saved.
QPushButton* DialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  auto* box = dialog->findChild<QDialogButtonBox*>();
  return box ? box->button(which) : nullptr;
}
}  // namespace

class StudioPanelTest : public StudioTest {
 protected:
  // The base makes the window first; the action then opens the panel, and settling lets its
  // widgets appear before a test looks for them.
  void SetUp() override {
    StudioTest::SetUp();
    window->findChild<QAction*>("QualityPanelAction")->trigger();
    Settle();
  }

  // The click toggles the switch, so a second call in the same test would close the advanced
  // display again.
  void OpenAdvancedDisplay() {
    QCheckBox* advanced = Shown<QCheckBox>("panel:V1/AdvancedSwitch");
    ASSERT_TRUE(advanced);
    Click(advanced);
    Settle();
  }

  // The save button shows once the values differ from the preset's.
  void EditAValue() {
    Click(Shown<QCheckBox>("panel:V1/PresetEditor/AllowSSAO/BoolCheckBox"));
    Settle();
  }

  // The save dialog's name field, null when it did not open.
  QLineEdit* OpenSaveDialog() {
    // Needs an edited value beforehand, or there is no save button to click.
    Click(Shown<QAbstractButton>("panel:V1/PresetEditor/SavePreset"));
    Settle();
    return Shown<QLineEdit>("dialog:SavePresetDialog/NameEditor");
  }

  void SavePreset(const char* name, QDialogButtonBox::StandardButton answer) {
    QLineEdit* editor = OpenSaveDialog();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, name);
    // OK and Cancel belong to the Qt dialog's button box, so the dialog's Qt widget is fetched and
    // searched for the button.
    Click(DialogButton(window->Renderer().WidgetFor(session->FindWidget("dialog:SavePresetDialog")), answer));
    Settle();
  }
};

TEST_F(StudioPanelTest, APresetPickedInTheQtComboIsAppliedOnTheViewerAndInThePreviewCaption) {
  QComboBox* combo = Shown<QComboBox>("panel:V1/StaticCombo");
  ASSERT_TRUE(combo);
  // Pins entry 2 to High, so that a reordered list fails here and not in the checks of the applied
  // preset.
  ASSERT_EQ(combo->itemText(2), "High");
  Pick(combo, 2);
  Settle();
  EXPECT_EQ(Page()->Viewer()->GetApplied(0).id, VisQuality::High);
  EXPECT_EQ(Page()->AppliedView()->ModeItem("StaticMode")->text(1), "High");
  EXPECT_TRUE(Page()->PreviewCaption().startsWith("Still view: High")) << Page()->PreviewCaption().toStdString();
}

TEST_F(StudioPanelTest, AQtSliderOfTheAdvancedDisplayChangesTheViewersValue) {
  Pick(Shown<QComboBox>("panel:V1/StaticCombo"), 2);
  OpenAdvancedDisplay();
  QSlider* slider = Shown<QSlider>("panel:V1/PresetEditor/MaxBloomQuality/IntSlider");
  ASSERT_TRUE(slider);
  // End takes a slider to its maximum, here 5, whatever value the preset had set.
  QTest::keyClick(slider, Qt::Key_End);
  Settle();
  EXPECT_EQ(Page()->AppliedView()->ValueOf("StaticMode", "MaxBloomQuality"), "5");
  EXPECT_EQ(Page()->Preview()->Settings().bloomQuality, 5);
}

TEST_F(StudioPanelTest, ACustomPresetIsSavedThroughTheQtDialogOnlyWhenAccepted) {
  OpenAdvancedDisplay();
  EditAValue();
  // Cancel drops the name but keeps the edited value, which is why the second save below opens
  // without another edit.
  SavePreset("Kept back", QDialogButtonBox::Cancel);
  EXPECT_EQ(session->FindWidget("dialog:SavePresetDialog"), nullptr);
  QComboBox* combo = Shown<QComboBox>("panel:V1/StaticCombo");
  EXPECT_EQ(combo->findText("Kept back"), -1);

  SavePreset("Evening review", QDialogButtonBox::Ok);
  Click(Shown<QAbstractButton>("panel:V1/OKButton"));
  Settle();
  // The combo is looked up again after the save and OK, so the checks do not lean on a widget that
  // may have been replaced.
  combo = Shown<QComboBox>("panel:V1/StaticCombo");
  ASSERT_NE(combo->findText("Evening review"), -1);
  EXPECT_EQ(combo->currentText(), "Evening review");
}

TEST_F(StudioPanelTest, TheSaveDialogOpensTypingInTheNameFieldWhichShowsTheNameAnEmptyOneSavesUnder) {
  OpenAdvancedDisplay();
  EditAValue();
  QLineEdit* editor = OpenSaveDialog();
  ASSERT_TRUE(editor);
  QWidget* dialog = editor->window();
  // focusWidget() of the dialog is its own record of focus, so this holds even when the dialog is
  // not the active window.
  EXPECT_EQ(dialog->focusWidget(), editor);
  EXPECT_EQ(editor->placeholderText(), "VQM_User_1");
  EXPECT_TRUE(editor->text().isEmpty());
  // The proposed name is a placeholder alone; the session's editor must still hold an empty text.
  EXPECT_EQ(static_cast<KORVidCtlLineEditor*>(session->FindWidget("dialog:SavePresetDialog/NameEditor"))->GetText(),
            "");

  // Saved empty, it takes the name shown; the next empty one would take the next name.
  Click(DialogButton(dialog, QDialogButtonBox::Ok));
  Settle();
  EXPECT_NE(Shown<QComboBox>("panel:V1/PresetEditor/GroupEnumValue")->findText("VQM_User_1"), -1);
  // After the save the values match the new preset, so another edit is needed to bring the save
  // button back.
  EditAValue();
  editor = OpenSaveDialog();
  ASSERT_TRUE(editor);
  // VQM_User_1 is taken by now, so the proposal gains a suffix.
  EXPECT_EQ(editor->placeholderText(), "VQM_User_1_1");
  // A space typed goes into the name, not onto OK.
  QTest::keyClicks(editor->window()->focusWidget(), "Dusk review");
  EXPECT_EQ(editor->text(), "Dusk review");
  EXPECT_NE(session->FindWidget("dialog:SavePresetDialog"), nullptr);
}

TEST_F(StudioPanelTest, APictureShowsTheSaveDialogAboveThePanelItBelongsTo) {
  OpenAdvancedDisplay();
  EditAValue();
  QLineEdit* editor = OpenSaveDialog();
  ASSERT_TRUE(editor);
  const QList<QWidget*> drawn = StudioScreenshot::Windows(window.get());
  // Main window, panel and save dialog, in drawing order: a later one is painted over those before
  // it.
  ASSERT_EQ(drawn.size(), 3);
  EXPECT_EQ(drawn.front(), window.get());
  EXPECT_EQ(drawn[1], Shown<QCheckBox>("panel:V1/AdvancedSwitch")->window());
  EXPECT_EQ(drawn.back(), editor->window());
}

TEST_F(StudioPanelTest, ClosingThePanelWindowUnchecksThePanelCommand) {
  QWidget* panel = window->Renderer().WidgetFor(session->FindWidget("panel:V1"));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  // The frame is included, so the title bar has to be on the screen too.
  EXPECT_TRUE(window->screen()->availableGeometry().contains(panel->frameGeometry()))
      << "the panel floats on the screen";
  panel->close();
  Settle();
  EXPECT_FALSE(window->findChild<QAction*>("QualityPanelAction")->isChecked());
  EXPECT_FALSE(window->IsPanelOpen());
}

class StudioDestroyOnCloseTest : public StudioPanelTest {
 protected:
  void SetUp() override {
    // Set before the base's SetUp, so the choice is in place when the session and the panel are
    // made.
    destroyOnClose = true;
    StudioPanelTest::SetUp();
  }
};

TEST_F(StudioDestroyOnCloseTest, ClosingThePanelWindowEndsThePanel) {
  ASSERT_TRUE(window->IsPanelOpen());
  window->Renderer().WidgetFor(session->FindWidget("panel:V1"))->close();
  Settle();
  EXPECT_FALSE(VisQualityManagementPanel::IsStarted(Page()->Viewer()));
  EXPECT_EQ(session->FindWidget("panel:V1"), nullptr);
}

// The settings page's save reaches the repository file, which another process then reads.
class StudioRepositoryFileTest : public StudioTest {
 protected:
  void SetUp() override { Start(QString(), file); }
  // Goes back to a repository in memory, so later tests in this process do not use the file, whose
  // folder is removed with the fixture.
  void TearDown() override {
    StudioTest::TearDown();
    VisQualityRepository::Open(":memory:");
  }

  // Must stay declared before file, whose initial value is a path inside this folder.
  QTemporaryDir dir;
  QString file = dir.filePath("options-dialog.sqlite");
};

TEST_F(StudioRepositoryFileTest, TheOptionsDialogSavesTheSettingsPageOnOkOnly) {
  window->findChild<QAction*>("OptionsAction")->trigger();
  ASSERT_TRUE(window->Options());
  Click(Shown<QPushButton>("settings/AddUserPresetBtn"));
  // The page numbers its rows from 0, so settings/User1 is the second row, which the repository
  // keeps as User2.
  QLineEdit* name = Shown<QLineEdit>("settings/User1/NameEditor");
  ASSERT_TRUE(name);
  name->selectAll();
  QTest::keyClicks(name, "Walkthrough");
  Click(window->Options()->Buttons()->button(QDialogButtonBox::Ok));
  Settle();
  EXPECT_FALSE(window->Options());

  // Cancel leaves the repository as it is.
  window->findChild<QAction*>("OptionsAction")->trigger();
  Click(Shown<QPushButton>("settings/AddUserPresetBtn"));
  Click(window->Options()->Buttons()->button(QDialogButtonBox::Cancel));
  Settle();
  EXPECT_FALSE(window->Options());
  // Called early so that this process is done with the file before vqm reads it. The framework
  // calls TearDown again after the test, so it has to bear running twice.
  TearDown();

  QFile check(dir.filePath("check.vqm"));
  ASSERT_TRUE(check.open(QIODevice::WriteOnly));
  // User2 proves that OK saved the name and made the preset active; User3, still inactive, proves
  // that the row added before Cancel was not kept.
  check.write(
      "expect-repository GetPresetName User2 StaticMode = Walkthrough\n"
      "expect-repository GetIsActive User2 StaticMode = true\n"
      "expect-repository GetIsActive User3 StaticMode = false\n");
  check.close();
  QProcess vqm;
  vqm.start(VQM_EXECUTABLE, {"run", "--repository", file, check.fileName()});
  ASSERT_TRUE(vqm.waitForFinished(60000));
  EXPECT_EQ(vqm.exitCode(), 0) << vqm.readAllStandardError().toStdString();
}
