// Quitting ends the studio whichever way a person quits, with every window it opened: each
// viewer's panel, a floating dock and a dialog.
#include <QAction>
#include <QTimer>
#include <functional>

#include "StudioJournalDock.h"
#include "StudioTestSupport.h"

namespace {
struct QuitCase {
  const char* name;
  std::function<void(StudioMainWindow&)> quit;
  // A modal dialog blocks the keyboard of the windows under it.
  bool withDialog = true;
};

class StudioQuitTest : public StudioTest, public ::testing::WithParamInterface<QuitCase> {};
}  // namespace

TEST_P(StudioQuitTest, ClosesEveryWindowAndEndsTheLoop) {
  ASSERT_TRUE(window->SetPanelOpen(true));
  ASSERT_EQ(window->AddViewer(), "V2");
  ASSERT_TRUE(window->SetPanelOpen(true));
  window->Journal()->setFloating(true);
  if (GetParam().withDialog) {
    Run("check panel:V2/AdvancedSwitch on");
    Run("check panel:V2/PresetEditor/AllowSSAO/BoolCheckBox off");
    Run("click panel:V2/PresetEditor/SavePreset");
    ASSERT_TRUE(Shown<QWidget>("dialog:SavePresetDialog"));
  }
  Settle();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  QTimer::singleShot(0, window.get(), [this] { GetParam().quit(*window); });
  // Past this bound the loop would have run on for good.
  QTimer::singleShot(20000, [] { QApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  for (QWidget* shown : QApplication::topLevelWidgets())
    EXPECT_FALSE(shown->isVisible()) << shown->metaObject()->className() << " " << shown->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StudioQuitTest,
    ::testing::Values(QuitCase{"FileQuit", [](auto& w) { w.template findChild<QAction*>("QuitAction")->trigger(); }},
                      QuitCase{"CtrlQ", [](auto& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); }, false},
                      QuitCase{"CloseBox", [](auto& w) { w.close(); }}),
    [](const ::testing::TestParamInfo<QuitCase>& c) { return std::string(c.param.name); });
