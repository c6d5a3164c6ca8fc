/*
 * Records failure reports for a test by taking the place of the current sink and putting it back
 * on destruction. Nested instances must therefore end in reverse order.
 */
#include "kor/KORCapturingFailureSink.h"

KORCapturingFailureSink::KORCapturingFailureSink() { _previous = KORSetFailureSink(this); }

KORCapturingFailureSink::~KORCapturingFailureSink() { KORSetFailureSink(_previous); }

// Reports are kept here and not passed on to the previous sink.
void KORCapturingFailureSink::Report(const KORFailureReport& report) { _reports.push_back(report); }

int KORCapturingFailureSink::Count(const std::string& condition) const {
  int count = 0;
  for (const auto& report : _reports) count += report.condition == condition ? 1 : 0;
  return count;
}

int KORCapturingFailureSink::IndexOf(const std::string& condition) const {
  for (size_t i = 0; i < _reports.size(); ++i)
    if (_reports[i].condition == condition) return static_cast<int>(i);
  return -1;
}
