#pragma once
// The built-in session the main job plays without a display: the first viewer's panel opens,
// the user picks a preset, opens the advanced display, edits a value and saves a custom preset.
// Each step runs through the session as script lines (the same user actions a click makes)
// and leaves a picture in the folder.
#include <QString>
#include <QStringList>

class StudioMainWindow;
class StudioSession;

class StudioTour {
 public:
  struct Step {
    const char* file;     // image name, without the folder
    const char* caption;  // what the step shows
    QStringList lines;    // script lines on viewer V1; empty opens the panel
  };
  static const QList<Step>& Steps();

  // 0 when every step ran and its picture was written; prints each picture's path.
  static int Play(StudioMainWindow& iWindow, StudioSession& iSession, const QString& iFolder);
};
