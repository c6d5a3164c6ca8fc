#include "VqmReportPrinter.h"

#include "kor/KORRecord.h"

VqmReportPrinter::VqmReportPrinter(std::ostream& iOut) : _out(iOut), _previous(KORSetFailureSink(this)) {}

VqmReportPrinter::~VqmReportPrinter() { KORSetFailureSink(_previous); }

void VqmReportPrinter::Report(const KORFailureReport& iReport) {
  // The file's base name keeps the output the same whatever the build directory.
  const size_t slash = iReport.file.find_last_of('/');
  const std::string file = slash == std::string::npos ? iReport.file : iReport.file.substr(slash + 1);
  _out << "report " << KORRecord::QuoteWord(iReport.condition) << " " << file << ":" << iReport.line << "\n";
  _pending.push_back(iReport);
}
