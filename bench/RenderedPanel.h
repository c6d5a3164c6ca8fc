#pragma once
// The measured panel shown through the Qt renderer on the offscreen platform, and the Qt loop
// run until what changed is painted: the end point of every rendered and hand-written measure.
#include <string>

class KORQtRenderer;
class KORVidWidget;
class QWidget;

namespace bench {

// The renderer of the process, following every toolkit window that shows: made on first use,
// after the application, and ended by EndRenderer before the application ends.
KORQtRenderer& Renderer();
void EndRenderer();

// Runs the Qt loop's queued work (the renderer's builds, the toolkit's delayed destructions),
// then paints what is dirty in every shown window, at once.
void RenderAndPaint();

// The Qt widget of the measured panel's widget at that path, or null.
QWidget* RenderedWidget(const std::string& iPath);
QWidget* RenderedPanelWindow();

}  // namespace bench
