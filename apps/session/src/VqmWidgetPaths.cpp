/*
 * Translates between widgets and the slash-separated paths of scripts. Walk finds the root for the
 * first part of a path and then goes down one named widget per part; Resolve makes a missing
 * widget an error, while Find returns null. PathOf goes the other way, building candidate paths
 * and walking them until one leads back to the widget.
 */
#include "VqmWidgetPaths.h"

#include "VqmCommandError.h"
#include "kor/KORVidCtl.h"

namespace {
// Depth first: a child and its whole subtree are searched before the next sibling, and the first
// match wins. A path may thus leave out levels in between.
KORVidWidget* FindDescendant(KORVidWidget* from, const std::string& name) {
  for (int i = 0; i < from->GetChildCount(); ++i) {
    KORVidWidget* child = from->GetChild(i);
    if (child->GetName().str() == name) return child;
    if (KORVidWidget* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// "a/b" gives "a" and "b", and "a//b" has an empty part in the middle. An empty path still gives
// one empty part, so Walk may call front() on the result.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}
}  // namespace

KORVidWidget* VqmWidgetPaths::FindChild(KORVidWidget* iFrom, const std::string& iName) {
  // A control's own named objects come before the tree search, so they win over a child widget of
  // the same name.
  if (auto* ctl = KORCast<KORVidCtl>(iFrom))
    if (auto* named = KORCast<KORVidWidget>(ctl->TryRetrieveSypNamedObject(iName))) return named;
  return FindDescendant(iFrom, iName);
}

KORVidWidget* VqmWidgetPaths::Resolve(const std::string& iPath) const {
  std::string missing;
  KORVidWidget* widget = Walk(iPath, missing);
  if (!widget) throw VqmCommandError(missing);
  return widget;
}

KORVidWidget* VqmWidgetPaths::Find(const std::string& iPath) const {
  std::string missing;
  return Walk(iPath, missing);
}

KORVidWidget* VqmWidgetPaths::Walk(const std::string& iPath, std::string& oMissing) const {
  const std::vector<std::string> parts = SplitPath(iPath);
  const std::string& rootWord = parts.front();
  KORVidWidget* widget = nullptr;
  bool rootKnown = false;
  for (const Root& root : _roots) {
    // A root with an argument needs only its prefix at the start: "dialog:Save" looks for "Save".
    // One without must equal the whole word. The first match settles it, even when it finds no
    // widget.
    if (root.takesArgument ? rootWord.rfind(root.prefix, 0) == 0 : rootWord == root.prefix) {
      rootKnown = true;
      widget = root.find(root.takesArgument ? rootWord.substr(root.prefix.size()) : std::string());
      break;
    }
  }
  // Thrown for Find as well, unlike a missing widget, which comes back as null with the reason in
  // oMissing.
  if (!rootKnown) throw VqmCommandError("unknown path root '" + rootWord + "'");
  if (!widget) {
    oMissing = "no widget for '" + rootWord + "'";
    return nullptr;
  }
  std::string reached = rootWord;
  for (size_t i = 1; i < parts.size(); ++i) {
    KORVidWidget* next = FindChild(widget, parts[i]);
    if (!next) {
      oMissing = "no widget '" + parts[i] + "' under " + reached;
      return nullptr;
    }
    widget = next;
    reached += "/" + parts[i];
  }
  return widget;
}

std::string VqmWidgetPaths::PathOf(const KORVidWidget* iWidget) const {
  const KORVidWidget* window = iWidget ? iWidget->GetWindow() : nullptr;
  if (!window) return "";
  std::string path;
  for (const Root& root : _roots) {
    path = root.name(window);
    if (!path.empty()) break;
  }
  if (path.empty() || iWidget == window) return path;
  std::vector<std::string> names;
  for (const KORVidWidget* w = iWidget; w && w != window; w = w->GetParentWidget())
    if (!w->GetName().IsEmpty()) names.insert(names.begin(), w->GetName().str());
  // The shortest tail of the named ancestors that still leads to the widget.
  for (size_t first = names.size(); first-- > 0;) {
    std::string candidate = path;
    for (size_t i = first; i < names.size(); ++i) candidate += "/" + names[i];
    // Walking the candidate back is what proves it: a name used twice may lead to another widget,
    // and then a longer tail is tried.
    if (Find(candidate) == iWidget) return candidate;
  }
  return "";
}
