// The options dialog's own check of the settings page's preset names: faults listed under the
// page, OK disabled while any is left; the page keeps saving whatever it holds.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "StudioOptionsDialog.h"
#include "StudioTestSupport.h"
#include "visquality/VisQualityRepository.h"

class StudioOptionsDialogTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    window->findChild<QAction*>("OptionsAction")->trigger();
    ASSERT_TRUE(window->Options());
    // The default catalogue's user preset "Presentation" is row 1; rows 2 and 3 are added.
    for (int i = 0; i < 2; ++i) Click(Shown<QPushButton>("settings/AddUserPresetBtn"));
    Settle();
  }

  // A person's renaming of a row (from 1) in its Qt field.
  void Rename(int iRow, const QString& iName) {
    QLineEdit* name = Shown<QLineEdit>(QString("settings/User%1/NameEditor").arg(iRow - 1));
    ASSERT_TRUE(name);
    name->selectAll();
    if (iName.isEmpty())
      QTest::keyClick(name, Qt::Key_Backspace);
    else
      QTest::keyClicks(name, iName);
    Settle();
  }

  QStringList Faults() const { return window->Options()->Faults(); }
  bool OkEnabled() const { return window->Options()->Buttons()->button(QDialogButtonBox::Ok)->isEnabled(); }
};

TEST_F(StudioOptionsDialogTest, RowFaultsAreListedUnderThePageAndHoldOkBack) {
  EXPECT_EQ(Faults(), QStringList());
  EXPECT_TRUE(OkEnabled());
  auto* list = window->Options()->findChild<QLabel*>("RowFaults");
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->isVisibleTo(window->Options()));

  const struct {
    QString second, third;
    QStringList faults;
  } cases[] = {
      {"", "Night", {"Row 2: empty name"}},
      {"   ", "Night", {"Row 2: empty name"}},
      {"Presentation",
       "Night",
       {"Row 1: \"Presentation\" is also the name of row 2", "Row 2: \"Presentation\" is also the name of row 1"}},
      {"High", "Night", {"Row 2: \"High\" is the name of a built-in preset"}},
      {"Night", "Night", {"Row 2: \"Night\" is also the name of row 3", "Row 3: \"Night\" is also the name of row 2"}},
      {"Dusk", "Night", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second.toStdString());
    Rename(2, c.second);
    Rename(3, c.third);
    EXPECT_EQ(Faults(), c.faults);
    EXPECT_EQ(list->text(), c.faults.join('\n'));
    EXPECT_EQ(list->isVisibleTo(window->Options()), !c.faults.isEmpty());
    EXPECT_EQ(OkEnabled(), c.faults.isEmpty());
  }
}

TEST_F(StudioOptionsDialogTest, ThePageItselfStillOnlyShowsADuplicateAndSavesIt) {
  Rename(3, "User.1");
  EXPECT_FALSE(OkEnabled());
  // The page's own mark, and its save through the session, are as they were.
  EXPECT_TRUE(Shown<QLabel>("settings/User2/InvalidNameMark")->isVisibleTo(window->Options()));
  Run("settings save");
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User2, VisQuality::StaticMode), "User.1");
  EXPECT_EQ(VisQualityRepository::GetPresetName(VisQuality::User3, VisQuality::StaticMode), "User.1");
}
