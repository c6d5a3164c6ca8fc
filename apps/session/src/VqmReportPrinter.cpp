/*
 * Prints failure reports as they happen by standing in as the KOR failure sink for its lifetime.
 * The constructor remembers the sink it displaces and the destructor puts it back, so nested
 * printers must be destroyed in reverse order.
 */
#include "VqmReportPrinter.h"

#include "VqmObserverList.h"
#include "VqmScriptLexer.h"

VqmReportPrinter::VqmReportPrinter(std::ostream& iOut, const VqmObserverList& iObservers)
    : _out(iOut), _observers(iObservers), _previous(KORSetFailureSink(this)) {}

VqmReportPrinter::~VqmReportPrinter() { KORSetFailureSink(_previous); }

void VqmReportPrinter::Report(const KORFailureReport& iReport) {
  _out << Line(iReport) << "\n";
  // Kept in _pending as well as printed, before the observers are told.
  _pending.push_back(iReport);
  _observers.Tell(&VqmSessionObserver::FailureReported, iReport);
}

std::string VqmReportPrinter::Line(const KORFailureReport& iReport) {
  // The file's base name keeps the output the same whatever the build directory.
  const size_t slash = iReport.file.find_last_of('/');
  const std::string file = slash == std::string::npos ? iReport.file : iReport.file.substr(slash + 1);
  return "report " + VqmScriptLexer::Quote(iReport.condition) + " " + file + ":" + std::to_string(iReport.line);
}
