#pragma once
// What a session's observers hear of the quality panels and the repository: a panel is open
// while it is started and shown, and each change of that is told once, however it came about
// (a script line, a person's close box, the viewer's destruction).
#include <map>
#include <string>

#include "kor/KOREventSubscriber.h"
#include "kor/KORVidObservation.h"
#include "kor/KORVidWidgetObserver.h"

class VqmSession;

class VqmSessionWatch : public KORVidWidgetObserver {
 public:
  // Starts from the panels open now, without telling of them.
  explicit VqmSessionWatch(VqmSession& iSession);
  VqmSessionWatch(const VqmSessionWatch&) = delete;
  VqmSessionWatch& operator=(const VqmSessionWatch&) = delete;

  void WidgetDestroying(KORVidWidget* iWidget) override;
  void PropertyChanged(KORVidWidget* iWidget, const char* iName) override;

 private:
  using OpenPanels = std::map<std::string, const KORVidWidget*>;  // viewer name -> its shown panel
  OpenPanels FindOpenPanels() const;
  void CheckPanels();

  VqmSession& _session;
  OpenPanels _openPanels;
  KOREventSubscriber _repository;
  // Last: widget changes are heard once the rest is built.
  KORVidObservation _observation;
};
