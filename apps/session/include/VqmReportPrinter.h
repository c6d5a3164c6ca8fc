#pragma once
// The session's failure sink: prints each report as it happens
// (report "CONDITION" FILE:LINE), tells the session's observers, and keeps those since the
// last expect-report.
#include <ostream>
#include <string>
#include <vector>

#include "kor/KORFailureReport.h"

class VqmObserverList;

class VqmReportPrinter : public KORFailureSink {
 public:
  VqmReportPrinter(std::ostream& iOut, const VqmObserverList& iObservers);
  ~VqmReportPrinter() override;
  VqmReportPrinter(const VqmReportPrinter&) = delete;
  VqmReportPrinter& operator=(const VqmReportPrinter&) = delete;

  void Report(const KORFailureReport& iReport) override;
  const std::vector<KORFailureReport>& Pending() const { return _pending; }
  void ClearPending() { _pending.clear(); }

  // The report as the session prints it for people, without the line's end.
  static std::string Line(const KORFailureReport& iReport);

 private:
  std::ostream& _out;
  const VqmObserverList& _observers;
  std::vector<KORFailureReport> _pending;
  KORFailureSink* _previous;
};
