#pragma once
// The studio's first start on a device: once a frame told the device, the render modes whose
// preset the user never chose are measured briefly and given the recommended quality, through
// the Viewer menu's own measuring and applying (host commands, so a capture replays it). It hears
// the user's choices in the back-end's journal from the start on and keeps them in the studio's
// settings, so that a chosen preset is never overwritten, then or later.
#include <QObject>
#include <QString>
#include <QTimer>

#include "StudioFirstStartRule.h"
#include "StudioPresetChoices.h"
#include "VqmSessionObserver.h"

class StudioMainWindow;
class StudioMeasureActions;
class StudioSession;

class StudioFirstStart : public QObject, private VqmSessionObserver {
  Q_OBJECT
 public:
  // iFlags: how the studio runs; its modes and device are filled in here.
  StudioFirstStart(StudioMainWindow& iWindow, StudioSession& iSession, StudioMeasureActions& iActions,
                   const QString& iSettingsFile, StudioFirstStartRule::Situation iFlags);
  ~StudioFirstStart() override;
  StudioFirstStart(const StudioFirstStart&) = delete;
  StudioFirstStart& operator=(const StudioFirstStart&) = delete;

  // Waits (the event loop running) for the first frame to tell the device, then does what the rule says.
  void Begin();

 private:
  void JournalLine(const std::string& iLine) override;
  void Poll();

  StudioMainWindow& _window;
  StudioSession& _session;
  StudioMeasureActions& _actions;
  StudioPresetChoices _choices;
  StudioFirstStartRule::Situation _situation;
  QTimer _poll;
  int _pollsLeft = 0;
  // Our own applying is no choice of the user's.
  bool _applying = false;
};
