// A host project built against the installed package's Qt component: the renderer's header
// compiles on its own, and the renderer starts with the host's application.
#include <QApplication>
#include <cstdio>

#include "korqt/KORQtRenderer.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const KORQtRenderer renderer;
  const bool ready = renderer.WidgetFor(nullptr) == nullptr;
  std::printf("renderer %s\n", ready ? "ready" : "confused");
  return ready ? 0 : 1;
}
