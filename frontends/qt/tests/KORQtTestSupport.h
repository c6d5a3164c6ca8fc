#pragma once
// What the renderer's tests observe: the user actions the toolkit took (as the interaction
// record writes them), the events raised, and the Qt event loop run to rest.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QtGlobal>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "kor/KORDelayedDestruction.h"
#include "kor/KORRecord.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORSYPEventHook.h"
#include "kor/KORVidWidget.h"

// A test class's initMain, run before its application starts: a run by hand where no display is
// found and no platform is named goes to the offscreen platform instead of aborting.
inline void UseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The events raised while it is installed, as "<sender name>.<event name>".
class EventLog : public KORSYPEventHook {
 public:
  EventLog() { Install(this); }
  ~EventLog() override { Remove(this); }
  void EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs&) override {
    events.push_back(iSender.GetName().str() + "." + iEvent.GetName());
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

// The accepted user actions, read back from the process's interaction record (widgets named by
// their own names, so that two trees built alike give the same lines). A record takes its place
// when its capture stops, so each reading stops the capture and starts a new one.
class ActionLog {
 public:
  ActionLog() {
    _file = _dir.filePath("actions.record").toStdString();
    KORRecord::StartCapture(_file);
    KORRecord::SetPathNamer([](const KORVidWidget* iWidget) { return iWidget->GetName().str(); });
  }
  ~ActionLog() { KORRecord::StopMain(); }

  // The lines written since the last call.
  std::vector<std::string> Take() {
    KORRecord::StopMain();
    std::ifstream in(_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') lines.push_back(line);
    KORRecord::StartCapture(_file);
    return lines;
  }

 private:
  QTemporaryDir _dir;
  std::string _file;
};

// Runs what the Qt loop has queued: the renderer's pending builds, the toolkit's delayed
// destructions and the Qt widgets deleted later.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KORDelayedDestruction::Perform();
  }
}
