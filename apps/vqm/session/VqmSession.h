#pragma once
// The state one `vqm run` or `vqm replay` works on: output, failure reports, widget paths,
// and the simulated viewers by script name.
#include <iosfwd>
#include <map>
#include <string>

#include "VqmReportPrinter.h"
#include "VqmWidgetPaths.h"
#include "kor/KORRef.h"

class KORVizViewer;

class VqmSession {
 public:
  VqmSession(std::ostream& iOut, bool iTrace);
  ~VqmSession();
  VqmSession(const VqmSession&) = delete;
  VqmSession& operator=(const VqmSession&) = delete;

  std::ostream& Out() { return _out; }
  bool Trace() const { return _trace; }
  VqmReportPrinter& Reports() { return _reports; }
  VqmWidgetPaths& Paths() { return _paths; }

  // Throws VqmCommandError for a name no `viewer` command made (or one destroyed).
  KORVizViewer* GetViewer(const std::string& iName) const;
  KORVizViewer* FindViewer(const std::string& iName) const;
  void AddViewer(const std::string& iName, KORVizViewer* iViewer);  // takes the reference
  void RemoveViewer(const std::string& iName);
  // The script name of a viewer, or empty.
  std::string NameOf(const KORVizViewer* iViewer) const;

 private:
  std::ostream& _out;
  bool _trace;
  VqmReportPrinter _reports;
  VqmWidgetPaths _paths;
  std::map<std::string, KORRef<KORVizViewer>> _viewers;
};
