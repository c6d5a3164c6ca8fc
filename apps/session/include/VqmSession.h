#pragma once
// The state one `vqm run` or `vqm replay` works on: output, failure reports, widget paths, the
// event log, the simulated viewers by script name, and the observers a host hears it through.
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "VqmEventLog.h"
#include "VqmObserverList.h"
#include "VqmReportPrinter.h"
#include "VqmWidgetPaths.h"
#include "kor/KORRef.h"

class KORVizViewer;
class VqmSessionWatch;

class VqmSession {
 public:
  using Viewers = std::map<std::string, KORRef<KORVizViewer>>;

  VqmSession(std::ostream& iOut, bool iTrace, bool iTraceEvents);
  ~VqmSession();
  VqmSession(const VqmSession&) = delete;
  VqmSession& operator=(const VqmSession&) = delete;

  std::ostream& Out() { return _out; }
  bool Trace() const { return _trace; }
  VqmReportPrinter& Reports() { return _reports; }
  VqmWidgetPaths& Paths() { return _paths; }
  VqmEventLog& Events() { return _events; }

  // The panels and the repository are watched from the first observer on, so that a session
  // nobody observes costs the toolkit nothing.
  void AddObserver(VqmSessionObserver* iObserver);
  void RemoveObserver(VqmSessionObserver* iObserver) { _observers.Remove(iObserver); }
  const VqmObserverList& Observers() const { return _observers; }
  // Tells the observers of a journal line, and of the change of the viewer it names.
  void Journaled(const std::string& iLine);

  // Throws VqmCommandError for a name no `viewer` command made (or one destroyed).
  KORVizViewer* GetViewer(const std::string& iName) const;
  KORVizViewer* FindViewer(const std::string& iName) const;
  const Viewers& AllViewers() const { return _viewers; }
  void AddViewer(const std::string& iName, KORVizViewer* iViewer);  // takes the reference
  // A removed viewer's name is remembered as destroyed until a viewer of that name is made again.
  void RemoveViewer(const std::string& iName);
  bool WasDestroyed(const std::string& iName) const { return _destroyed.count(iName) != 0; }
  // The script name of a viewer, or empty.
  std::string NameOf(const KORVizViewer* iViewer) const;

 private:
  std::ostream& _out;
  bool _trace;
  VqmObserverList _observers;
  VqmReportPrinter _reports;
  VqmWidgetPaths _paths;
  VqmEventLog _events;
  Viewers _viewers;
  std::set<std::string> _destroyed;
  std::unique_ptr<VqmSessionWatch> _watch;
};
