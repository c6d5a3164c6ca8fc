/*
 * Turns a failed check into a KORFailureReport and gives it to the installed sink, or prints it to
 * stderr when there is none. Null texts become empty ones.
 */
#include "kor/KORFailureReport.h"

#include <cstdio>

namespace {
KORFailureSink*& CurrentSink() {
  static KORFailureSink* sink = nullptr;
  return sink;
}
}  // namespace

void KORReportFailure(const char* condition, const char* file, int line) {
  KORFailureReport report{condition ? condition : "", file ? file : "", line};
  if (KORFailureSink* sink = CurrentSink()) {
    sink->Report(report);
    return;
  }
  std::fprintf(stderr, "check failed: \"%s\" at %s:%d\n", report.condition.c_str(), report.file.c_str(), report.line);
}

// Returns the sink it replaces, so that a caller can restore it later.
KORFailureSink* KORSetFailureSink(KORFailureSink* sink) {
  KORFailureSink* previous = CurrentSink();
  CurrentSink() = sink;
  return previous;
}
