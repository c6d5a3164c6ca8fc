/*
 * Records each raised event as text: its name, the sender's class and the sender's path. The path
 * is worked out while the sender is still there, so an entry stays readable after the widget has
 * gone.
 */
#include "VqmEventLog.h"

#include <ostream>

#include "VqmObserverList.h"
#include "VqmScriptLexer.h"
#include "VqmWidgetPaths.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORVidWidget.h"

VqmEventLog::VqmEventLog(const VqmWidgetPaths& iPaths, std::ostream* iTrace, const VqmObserverList& iObservers)
    : _paths(iPaths), _trace(iTrace), _observers(iObservers) {}

VqmEventLog::~VqmEventLog() { Stop(); }

void VqmEventLog::EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs&) {
  _entries.push_back(Entry{iEvent.GetName(), iSender.IsA(), _paths.PathOf(&iSender)});
  const Entry& entry = _entries.back();
  // The entry is stored first, then traced if there is a trace stream, and told to the observers
  // last.
  if (_trace) *_trace << "trace-event " << Line(entry) << "\n";
  _observers.Tell(&VqmSessionObserver::EventRaised, entry.name, entry.senderClass, entry.senderPath);
}

std::string VqmEventLog::Line(const Entry& iEntry) {
  return VqmScriptLexer::Quote(iEntry.name) + " " + iEntry.senderClass + " " + VqmScriptLexer::Quote(iEntry.senderPath);
}
