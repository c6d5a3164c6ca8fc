// The 3D view's tests need a QApplication on a platform that renders OpenGL: X11 under a
// virtual display (run-under-xvfb.sh) with Mesa's software rasterizer.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  setenv("VQM_REPOSITORY", ":memory:", 0);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
