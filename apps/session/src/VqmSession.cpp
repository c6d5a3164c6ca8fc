#include "VqmSession.h"

#include <ostream>

#include "VqmCommandError.h"
#include "visquality/KORVizViewer.h"

VqmSession::VqmSession(std::ostream& iOut, bool iTrace, bool iTraceEvents)
    : _out(iOut), _trace(iTrace), _reports(iOut), _events(_paths, iTraceEvents ? &iOut : nullptr) {}

VqmSession::~VqmSession() = default;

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
  _viewers[iName] = KORRef<KORVizViewer>::Adopt(iViewer);
  _destroyed.erase(iName);
}

void VqmSession::RemoveViewer(const std::string& iName) {
  if (_viewers.erase(iName)) _destroyed.insert(iName);
}

std::string VqmSession::NameOf(const KORVizViewer* iViewer) const {
  for (const auto& [name, viewer] : _viewers)
    if (viewer.get() == iViewer) return name;
  return "";
}
