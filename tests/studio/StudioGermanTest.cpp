// The studio under --locale de, each case in a process of its own started with VQM_LOCALE=de
// (and a German system locale): its menus, dialogs and the panel read German, Qt's standard
// buttons too, while values keep the catalogue's text form.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>

#include "StudioOptionsDialog.h"
#include "StudioOutsideChangeDialog.h"
#include "StudioTestSupport.h"
#include "StudioTranslations.h"

namespace {
QStringList MenuTitles(QMainWindow& iWindow) {
  QStringList titles;
  for (QAction* action : iWindow.menuBar()->actions()) titles << action->text();
  return titles;
}
}  // namespace

class StudioInGermanInOwnProcess : public StudioTest {
 protected:
  void SetUp() override {
    // All cases in one process, by hand, run in English.
    if (StudioTranslations::Language() != "de") GTEST_SKIP() << "needs VQM_LOCALE=de";
    // As the studio's start does, before its first window.
    ASSERT_TRUE(StudioTranslations::Install(StudioTranslations::Language(), QCoreApplication::applicationDirPath()));
    StudioTest::SetUp();
    window->findChild<QAction*>("QualityPanelAction")->trigger();
    Settle();
  }
};

TEST_F(StudioInGermanInOwnProcess, MenusDialogsAndThePanelReadGerman) {
  EXPECT_EQ(MenuTitles(*window), QStringList({"&Datei", "&Viewer", "&Ansicht", "&Hilfe"}));
  EXPECT_EQ(window->findChild<QAction*>("QualityPanelAction")->text(), "Visualisierungs&qualität");
  EXPECT_EQ(Status(), "Bereit");
  EXPECT_TRUE(Page()->ViewModeText().contains("Rasterisierung · Virtuelle Realität aus"))
      << Page()->ViewModeText().toStdString();
  EXPECT_TRUE(Page()->PreviewCaption().startsWith("Standbild: Default (mitgelieferte Voreinstellung)"))
      << Page()->PreviewCaption().toStdString();

  // The library's panel, drawn by the renderer.
  QLabel* still = Shown<QLabel>("panel:V1/StaticTitle");
  ASSERT_TRUE(still);
  EXPECT_EQ(still->text(), "Standbild");
  EXPECT_EQ(Shown<QCheckBox>("panel:V1/AdvancedSwitch")->text(), "Erweiterte Einstellungen");

  // The options dialog around the settings page, with Qt's own German buttons.
  StudioOptionsDialog* options = window->OpenOptions();
  ASSERT_TRUE(options);
  Settle();
  EXPECT_EQ(options->windowTitle(), "Optionen");
  auto* buttons = options->findChild<QDialogButtonBox*>();
  ASSERT_TRUE(buttons);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(Shown<QAbstractButton>("settings/AddUserPresetBtn")->text(), "Hinzufügen");

  StudioOutsideChangeDialog outside(window.get());
  EXPECT_EQ(outside.windowTitle(), "Parameter von außen ändern");
  EXPECT_EQ(outside.findChild<QComboBox*>()->itemText(0), "Standbild");
}

TEST_F(StudioInGermanInOwnProcess, SpinBoxesShowTheCatalogueTextFormUnderAGermanLocale) {
  if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "the process was not started with a German locale";
  Click(Shown<QCheckBox>("panel:V1/AdvancedSwitch"));
  Settle();
  auto* box = Shown<QDoubleSpinBox>("panel:V1/PresetEditor/LODQuality/FloatSpinBox");
  ASSERT_TRUE(box);
  // The Default preset's level of detail, as the catalogue writes it.
  EXPECT_EQ(box->text(), "1.1");
  // What a person types is read the same way.
  EXPECT_EQ(box->valueFromText("1.5"), 1.5);
}
