#pragma once
// The session's failure sink: prints each report as it happens
// (report "CONDITION" FILE:LINE) and keeps those since the last expect-report.
#include <ostream>
#include <string>
#include <vector>

#include "kor/KORFailureReport.h"

class VqmReportPrinter : public KORFailureSink {
 public:
  explicit VqmReportPrinter(std::ostream& iOut);
  ~VqmReportPrinter() override;
  VqmReportPrinter(const VqmReportPrinter&) = delete;
  VqmReportPrinter& operator=(const VqmReportPrinter&) = delete;

  void Report(const KORFailureReport& iReport) override;
  const std::vector<KORFailureReport>& Pending() const { return _pending; }
  void ClearPending() { _pending.clear(); }

 private:
  std::ostream& _out;
  std::vector<KORFailureReport> _pending;
  KORFailureSink* _previous;
};
