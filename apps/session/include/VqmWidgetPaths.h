#pragma once
// Widget paths: a root ("panel:V1", "settings", "dialog:NAME", "window:NAME"), then '/'-separated
// widget names, each looked up among the named objects of the widget reached so far, then among
// its descendants depth first. Roots are provided by the command groups that own them.
#include <functional>
#include <string>
#include <vector>

class KORVidWidget;

class VqmWidgetPaths {
 public:
  struct Root {
    std::string prefix;  // "panel:" (followed by an argument) or "settings" (exact)
    bool takesArgument;
    // Null when the window is not there; throws VqmCommandError when the argument names nothing
    // the session knows (a viewer never made).
    std::function<KORVidWidget*(const std::string& iArgument)> find;
    // The root word naming this window, or empty when it is not this root's.
    std::function<std::string(const KORVidWidget* iWindow)> name;
  };

  void AddRoot(Root iRoot) { _roots.push_back(std::move(iRoot)); }
  // Throws VqmCommandError naming the first part that does not resolve.
  KORVidWidget* Resolve(const std::string& iPath) const;
  // Null when the path names no widget; still throws for an unknown root word and for a root
  // argument the session does not know.
  KORVidWidget* Find(const std::string& iPath) const;
  // The path that resolves back to the widget, or empty when none does (used by the recorder).
  std::string PathOf(const KORVidWidget* iWidget) const;

  static KORVidWidget* FindChild(KORVidWidget* iFrom, const std::string& iName);

 private:
  // The widget, or null with the reason in oMissing.
  KORVidWidget* Walk(const std::string& iPath, std::string& oMissing) const;

  std::vector<Root> _roots;
};
