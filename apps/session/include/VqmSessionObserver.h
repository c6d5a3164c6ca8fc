#pragma once
// What a host hears from its session as it happens, one call per kind with its fields, apart
// from the text the session prints for people. Every call does nothing unless overridden; each
// comes synchronously, from within the change it tells of, so an observer only reads the state
// and must not run script lines from a call.
#include <string>

#include "kor/KORFailureReport.h"

class KORVizViewer;

class VqmSessionObserver {
 public:
  virtual ~VqmSessionObserver() = default;

  // A line of the back-end's journal, as it is recorded.
  virtual void JournalLine(const std::string& /*iLine*/) {}
  // An event the toolkit raised, as the session's event log keeps it: the sender's path is empty
  // when no path leads to the sender.
  virtual void EventRaised(const std::string& /*iName*/, const std::string& /*iSenderClass*/,
                           const std::string& /*iSenderPath*/) {}
  // A failed precondition reported by the library, the back-end or the toolkit.
  virtual void FailureReported(const KORFailureReport& /*iReport*/) {}
  // A script line that did not run, by its number.
  virtual void CommandFailed(int /*iLineNumber*/, const std::string& /*iReason*/) {}
  // A script line whose expectation did not hold, with what was found instead.
  virtual void ExpectationFailed(int /*iLineNumber*/, const std::string& /*iFound*/) {}
  // A script, or the interaction record, that could not be read or written.
  virtual void FileFailed(const std::string& /*iReason*/) {}

  virtual void ViewerAdded(const std::string& /*iName*/, KORVizViewer& /*iViewer*/) {}
  // A change journaled on the viewer: view mode, environment, applied quality.
  virtual void ViewerChanged(const std::string& /*iName*/, KORVizViewer& /*iViewer*/) {}
  // Told before the session lets the viewer go.
  virtual void ViewerRemoved(const std::string& /*iName*/, KORVizViewer& /*iViewer*/) {}
  // The viewer's quality panel was shown, or was hidden or ended.
  virtual void PanelOpened(const std::string& /*iViewer*/) {}
  virtual void PanelClosed(const std::string& /*iViewer*/) {}
  // The settings page's options window, opened or closed by `settings`.
  virtual void SettingsOpened() {}
  virtual void SettingsClosed() {}
  // The repository stored a change (once per batch): presets, their names, the last presets,
  // the overrides.
  virtual void RepositoryWritten() {}
};
