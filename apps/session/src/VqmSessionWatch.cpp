/*
 * Keeps a map from viewer name to shown quality panel and tells the session's observers how it
 * changes. A change of visibility makes it look up the panels afresh and compare them with the
 * map, while a widget being destroyed is taken out of the map directly. Modifications of the
 * quality repository are passed on as they come.
 */
#include "VqmSessionWatch.h"

#include <cstring>
#include <utility>

#include "VqmPanels.h"
#include "VqmSession.h"
#include "kor/KORVidFraWindow.h"
#include "visquality/KORSettingRepository.h"
#include "visquality/VisQualityRepository.h"

VqmSessionWatch::VqmSessionWatch(VqmSession& iSession)
    : _session(iSession), _openPanels(FindOpenPanels()), _observation(this) {
  _repository.AddCallbackFunction(VisQualityRepository::GetRepository(), KORSettingRepository::Repository_Modified,
                                  [this](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
                                    _session.Observers().Tell(&VqmSessionObserver::RepositoryWritten);
                                  });
}

void VqmSessionWatch::WidgetDestroying(KORVidWidget* iWidget) {
  // The dying panel may only be compared as an address.
  for (auto it = _openPanels.begin(); it != _openPanels.end();) {
    if (it->second != iWidget) {
      ++it;
      continue;
    }
    // Copied because the erase destroys the key. The entry is gone before observers hear of it, so
    // a check started by their call does not tell the same closing again.
    const std::string name = it->first;
    it = _openPanels.erase(it);
    _session.Observers().Tell(&VqmSessionObserver::PanelClosed, name);
  }
}

void VqmSessionWatch::PropertyChanged(KORVidWidget*, const char* iName) {
  // Showing, hiding and the viewer's end all pass through a window's visibility.
  if (std::strcmp(iName, "Visible") == 0) CheckPanels();
}

VqmSessionWatch::OpenPanels VqmSessionWatch::FindOpenPanels() const {
  OpenPanels open;
  for (const auto& [name, viewer] : _session.AllViewers())
    if (const KORVidFraWindow* panel = VqmPanels::FindOpen(viewer.get())) open[name] = panel;
  return open;
}

void VqmSessionWatch::CheckPanels() {
  // Kept before telling: an observer's call may change a panel again.
  const OpenPanels before = std::exchange(_openPanels, FindOpenPanels());
  // The loops run over copies, since a nested check may replace _openPanels while observers are
  // being told.
  const OpenPanels now = _openPanels;
  // A panel counts as changed when the other map lacks the viewer or holds a different panel for
  // it. If viewer "a" had panel P and now has Q, the first loop tells of a closing and the second
  // of an opening.
  auto changed = [](const OpenPanels& from, const OpenPanels& to, const std::string& name) {
    auto it = to.find(name);
    return it == to.end() || it->second != from.at(name);
  };
  for (const auto& entry : before)
    if (changed(before, now, entry.first)) _session.Observers().Tell(&VqmSessionObserver::PanelClosed, entry.first);
  for (const auto& entry : now)
    if (changed(now, before, entry.first)) _session.Observers().Tell(&VqmSessionObserver::PanelOpened, entry.first);
}
