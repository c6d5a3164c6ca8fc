#pragma once
// The state one `vqm run` or `vqm replay` works on: output, failure reports, widget paths, the
// event log, and the simulated viewers by script name.
#include <iosfwd>
#include <map>
#include <set>
#include <string>

#include "VqmEventLog.h"
#include "VqmReportPrinter.h"
#include "VqmWidgetPaths.h"
#include "kor/KORRef.h"

class KORVizViewer;

class VqmSession {
 public:
  VqmSession(std::ostream& iOut, bool iTrace, bool iTraceEvents);
  ~VqmSession();
  VqmSession(const VqmSession&) = delete;
  VqmSession& operator=(const VqmSession&) = delete;

  std::ostream& Out() { return _out; }
  bool Trace() const { return _trace; }
  VqmReportPrinter& Reports() { return _reports; }
  VqmWidgetPaths& Paths() { return _paths; }
  VqmEventLog& Events() { return _events; }

  // Throws VqmCommandError for a name no `viewer` command made (or one destroyed).
  KORVizViewer* GetViewer(const std::string& iName) const;
  KORVizViewer* FindViewer(const std::string& iName) const;
  void AddViewer(const std::string& iName, KORVizViewer* iViewer);  // takes the reference
  // A removed viewer's name is remembered as destroyed until a viewer of that name is made again.
  void RemoveViewer(const std::string& iName);
  bool WasDestroyed(const std::string& iName) const { return _destroyed.count(iName) != 0; }
  // The script name of a viewer, or empty.
  std::string NameOf(const KORVizViewer* iViewer) const;

 private:
  std::ostream& _out;
  bool _trace;
  VqmReportPrinter _reports;
  VqmWidgetPaths _paths;
  VqmEventLog _events;
  std::map<std::string, KORRef<KORVizViewer>> _viewers;
  std::set<std::string> _destroyed;
};
