/*
 * Holds one renderer for the whole process, built on first demand, and drives the Qt loop by hand
 * so that a measure ends with its changes on screen.
 */
#include "RenderedPanel.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

#include "BenchSteps.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidFraPanel.h"
#include "korqt/KORQtRenderer.h"

namespace bench {

namespace {
std::unique_ptr<KORQtRenderer>& RendererSlot() {
  static std::unique_ptr<KORQtRenderer> renderer;
  return renderer;
}
}  // namespace

KORQtRenderer& Renderer() {
  std::unique_ptr<KORQtRenderer>& renderer = RendererSlot();
  if (!renderer) {
    renderer = std::make_unique<KORQtRenderer>();
    renderer->SetFollowNewWindows(true);
  }
  return *renderer;
}

// Empties the slot but keeps it usable: a later Renderer() call would build a new one.
void EndRenderer() { RendererSlot().reset(); }

void RenderAndPaint() {
  // The renderer's settling may queue a second turn (a window shown once its tree is complete).
  for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents();
  KORDelayedDestruction::Perform();
  // processEvents alone does not carry out deleteLater calls, so they are flushed here, before the
  // windows are listed and painted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    // Sent directly rather than posted, so the window paints its dirty regions before this call
    // returns.
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &paint);
  }
}

QWidget* RenderedWidget(const std::string& iPath) {
  KORVidWidget* widget = Session().Find(iPath);
  return widget ? Renderer().WidgetFor(widget) : nullptr;
}

QWidget* RenderedPanelWindow() {
  KORVidFraPanel* panel = Session().Panel();
  return panel ? Renderer().WidgetFor(panel) : nullptr;
}

}  // namespace bench
