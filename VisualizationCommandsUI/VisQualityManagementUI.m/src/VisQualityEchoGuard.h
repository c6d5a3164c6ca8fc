#pragma once
// A quality manager's announcement of its own state comes straight back: the bound control
// reads the property, changes, and its two-way binding writes the value to the setter again.
// That write repeats what the controller holds; let through, the setter's side effects
// (repository writes, usage counts, applications to the viewer) would turn a refresh into a
// choice. The controller announces its properties through this guard, and each setter with
// side effects drops a write that is the echo of the announcement under way.
#include <string>
#include <vector>

class KORVidWidget;

class VisQualityEchoGuard {
 public:
  // Notifies the owner's property; a write of that property until the call returns is its echo.
  void Announce(KORVidWidget* iOwner, const char* iProperty);
  bool IsEcho(const char* iProperty) const;

 private:
  // Announcements nest: a setter reached by another property's echo may announce again.
  std::vector<std::string> _announcing;
};
