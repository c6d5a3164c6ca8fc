#pragma once
// The Viewer menu's measuring: "Measure presets…" measures the current viewer's presets in its
// 3D view with a progress dialog that cancels, and keeps them by device and scene; "Measure
// parameters…" measures what each parameter of the presets in force saves at Low; "Apply
// recommended quality" selects the recommended preset of each rasterizer mode in the viewer's
// quality panel through host commands, as a script would, so that a capture replays it, and
// says in the status bar what it applied and why.
#include <QObject>
#include <QString>
#include <vector>

#include "StudioFirstStartRule.h"
#include "StudioPresetMeasurer.h"

class QMenu;
class StudioMainWindow;
class StudioSession;

class StudioMeasureActions : public QObject {
  Q_OBJECT
 public:
  StudioMeasureActions(StudioMainWindow& iWindow, StudioSession& iSession, QMenu& iMenu);

  // False when cancelled or nothing could be measured (the status bar says why).
  bool MeasurePresets(StudioPresetMeasurer::Frames iFrames = {});
  // What each parameter of the current viewer's presets in force saves at Low, shown on its page;
  // false when cancelled or there is no 3D view to measure in.
  bool MeasureParameters(StudioPresetMeasurer::Frames iFrames = {});
  // Of the modes given; false when nothing was measured on this device and scene, or a host command failed.
  bool ApplyRecommendedQuality(const std::vector<VisQuality::RenderMode>& iModes = StudioFirstStartRule::Modes());

 private:
  StudioMainWindow& _window;
  StudioSession& _session;
};
