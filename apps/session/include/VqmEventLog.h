#pragma once
// The session's event log, apart from the journal: every event raised through the toolkit, with
// its name, the sender's class and the sender's path as it was when the event was raised (empty
// when no path leads to the sender, e.g. a widget not yet placed in a window). With a trace
// stream each event is also printed as it happens; the session's observers hear each one.
#include <iosfwd>
#include <string>
#include <vector>

#include "kor/KORSYPEventHook.h"

class VqmObserverList;
class VqmWidgetPaths;

class VqmEventLog : public KORSYPEventHook {
 public:
  struct Entry {
    std::string name;
    std::string senderClass;
    std::string senderPath;
  };

  VqmEventLog(const VqmWidgetPaths& iPaths, std::ostream* iTrace, const VqmObserverList& iObservers);
  ~VqmEventLog() override;
  VqmEventLog(const VqmEventLog&) = delete;
  VqmEventLog& operator=(const VqmEventLog&) = delete;

  // Logging runs between Start and Stop (the session's windows are torn down after Stop).
  void Start() { Install(this); }
  void Stop() { Remove(this); }

  void EventRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs& iArgs) override;

  const std::vector<Entry>& Entries() const { return _entries; }
  void Clear() { _entries.clear(); }
  // One line as `events` prints it: NAME CLASS PATH, each word quoted as the script language
  // writes it.
  static std::string Line(const Entry& iEntry);

 private:
  const VqmWidgetPaths& _paths;
  std::ostream* _trace;
  const VqmObserverList& _observers;
  std::vector<Entry> _entries;
};
