#pragma once
// Keeps the failure reports in order for a test; installs itself for its lifetime.
#include <vector>

#include "kor/KORFailureReport.h"

class KORCapturingFailureSink : public KORFailureSink {
 public:
  KORCapturingFailureSink();
  ~KORCapturingFailureSink() override;
  KORCapturingFailureSink(const KORCapturingFailureSink&) = delete;
  KORCapturingFailureSink& operator=(const KORCapturingFailureSink&) = delete;

  void Report(const KORFailureReport& report) override;

  const std::vector<KORFailureReport>& Reports() const { return _reports; }
  int Count(const std::string& condition) const;
  bool Has(const std::string& condition) const { return Count(condition) > 0; }
  // Position of the first report with this condition, -1 when absent (for order checks).
  int IndexOf(const std::string& condition) const;
  void Clear() { _reports.clear(); }

 private:
  std::vector<KORFailureReport> _reports;
  KORFailureSink* _previous = nullptr;
};
