#pragma once
// Failed-precondition reporting. A failure never throws: the caller reports and returns
// (or carries on) as its contract says.
#include <string>

struct KORFailureReport {
  std::string condition;
  std::string file;
  int line = 0;
};

class KORFailureSink {
 public:
  virtual ~KORFailureSink() = default;
  virtual void Report(const KORFailureReport& report) = 0;
};

// Sends one report to the process-wide sink (stderr unless a sink is installed).
void KORReportFailure(const char* condition, const char* file, int line);

// Installs a sink for the whole process and returns the previous one; null restores stderr.
KORFailureSink* KORSetFailureSink(KORFailureSink* sink);

#define KOR_REPORT(text) KORReportFailure((text), __FILE__, __LINE__)
// Evaluates to the condition's truth; reports its source text when it is false.
#define KOR_CHECK(cond) (static_cast<bool>(cond) ? true : (KORReportFailure(#cond, __FILE__, __LINE__), false))
