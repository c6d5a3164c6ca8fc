/*
 * Holds the viewers of a session by name and passes what happens to them on to the observers.
 * Adding and removing a viewer is told directly, while a change inside one is read out of the
 * journal lines that reach Journaled. The names of removed viewers are kept in a set of their own
 * until the name is used again.
 */
#include "VqmSession.h"

#include <ostream>

#include "VqmCommandError.h"
#include "VqmSessionWatch.h"
#include "visquality/KORVizViewer.h"

namespace {
// The back-end journals every change of a viewer with this word last.
const std::string kViewerWord = " viewer=";
}  // namespace

VqmSession::VqmSession(std::ostream& iOut, bool iTrace, bool iTraceEvents)
    : _out(iOut),
      _trace(iTrace),
      _reports(iOut, _observers),
      _events(_paths, iTraceEvents ? &iOut : nullptr, _observers) {}

VqmSession::~VqmSession() = default;

void VqmSession::AddObserver(VqmSessionObserver* iObserver) {
  _observers.Add(iObserver);
  // The first observer brings the watch into being, which takes the panels open at that moment as
  // its starting point; later observers share it.
  if (!_watch) _watch = std::make_unique<VqmSessionWatch>(*this);
}

void VqmSession::Journaled(const std::string& iLine) {
  if (_observers.IsEmpty()) return;
  _observers.Tell(&VqmSessionObserver::JournalLine, iLine);
  // The last match counts, since the name runs to the end of the line: "a=1 viewer=main" gives
  // "main".
  const size_t at = iLine.rfind(kViewerWord);
  if (at == std::string::npos) return;
  const std::string name = iLine.substr(at + kViewerWord.size());
  if (KORVizViewer* viewer = FindViewer(name)) _observers.Tell(&VqmSessionObserver::ViewerChanged, name, *viewer);
}

KORVizViewer* VqmSession::FindViewer(const std::string& iName) const {
  auto it = _viewers.find(iName);
  return it == _viewers.end() ? nullptr : it->second.get();
}

KORVizViewer* VqmSession::GetViewer(const std::string& iName) const {
  KORVizViewer* viewer = FindViewer(iName);
  if (!viewer) throw VqmCommandError("no viewer '" + iName + "'");
  return viewer;
}

void VqmSession::AddViewer(const std::string& iName, KORVizViewer* iViewer) {
  // A name already in use drops the viewer held under it, without a ViewerRemoved.
  _viewers[iName] = KORRef<KORVizViewer>::Adopt(iViewer);
  _destroyed.erase(iName);
  _observers.Tell(&VqmSessionObserver::ViewerAdded, iName, *iViewer);
}

void VqmSession::RemoveViewer(const std::string& iName) {
  auto it = _viewers.find(iName);
  if (it == _viewers.end()) return;
  // Told while the map still holds the viewer, so the reference is good during the call. The erase
  // below goes by name and needs no iterator that an observer's call could have made stale.
  _observers.Tell(&VqmSessionObserver::ViewerRemoved, iName, *it->second.get());
  _viewers.erase(iName);
  _destroyed.insert(iName);
}

std::string VqmSession::NameOf(const KORVizViewer* iViewer) const {
  for (const auto& [name, viewer] : _viewers)
    if (viewer.get() == iViewer) return name;
  return "";
}
