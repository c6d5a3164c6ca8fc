#pragma once
// What the renderer's tests observe: the user actions the toolkit took (as the interaction
// record writes them), the events raised, and the Qt event loop run to rest.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "kor/KORDelayedDestruction.h"
#include "kor/KORRecord.h"
#include "kor/KORRef.h"
#include "kor/KORSYPEventHandler.h"
#include "kor/KORVidWidget.h"

// Counts the events it is bound to.
class EventCounter : public KORSYPEventHandler {
 public:
  void Invoke(KORBaseUnknown*, KORSYPEventArgs*) override { ++count; }
  int count = 0;
};

inline KORRef<EventCounter> CountEvents(KORVidWidget* iWidget, KORSYPEvent* iEvent) {
  auto counter = KORRef<EventCounter>::Adopt(new EventCounter);
  iWidget->AddHandler(iEvent, counter.get());
  return counter;
}

// The accepted user actions, read back from the process's interaction record (widgets named by
// their own names, so that two trees built alike give the same lines).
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
    std::ifstream in(_file);
    std::vector<std::string> lines;
    std::string line;
    for (size_t number = 0; std::getline(in, line); ++number)
      if (number > _read) lines.push_back(line);  // line 0 is the record's heading
    _read += lines.size();
    return lines;
  }

 private:
  QTemporaryDir _dir;
  std::string _file;
  size_t _read = 0;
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
