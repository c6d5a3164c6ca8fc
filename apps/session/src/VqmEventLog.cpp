#include "VqmEventLog.h"

#include <ostream>

#include "VqmScriptLexer.h"
#include "VqmWidgetPaths.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORVidWidget.h"

VqmEventLog::VqmEventLog(const VqmWidgetPaths& iPaths, std::ostream* iTrace) : _paths(iPaths), _trace(iTrace) {}

VqmEventLog::~VqmEventLog() { Stop(); }

void VqmEventLog::EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs&) {
  _entries.push_back(Entry{iEvent.GetName(), iSender.IsA(), _paths.PathOf(&iSender)});
  if (_trace) *_trace << "trace-event " << Line(_entries.back()) << "\n";
}

std::string VqmEventLog::Line(const Entry& iEntry) {
  return VqmScriptLexer::Quote(iEntry.name) + " " + iEntry.senderClass + " " + VqmScriptLexer::Quote(iEntry.senderPath);
}
