// The studio's tests need a QApplication for the whole process; ctest gives each case its own.
// Offscreen unless the environment names a platform (the run under Xvfb asks for xcb). Each
// case opens a repository of its own; until then, one in memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never the user's own settings file.
  setenv("VQM_REPOSITORY", ":memory:", 0);
  // Nor the user's configuration folder, whatever a case would write there.
  const QTemporaryDir configuration;
  setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
