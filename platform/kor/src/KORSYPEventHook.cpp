#include "kor/KORSYPEventHook.h"

#include <algorithm>
#include <vector>

#include "kor/KORDepthGuard.h"

namespace {
// Removal while hooks are being called leaves a hole, filled in once the outermost call ends,
// so that the loop never skips or repeats a hook.
struct HookList {
  std::vector<KORSYPEventHook*> hooks;
  int installed = 0;  // the hooks not removed, holes excluded
  int notifyDepth = 0;
};

HookList& Hooks() {
  static HookList list;
  return list;
}
}  // namespace

void KORSYPEventHook::Install(KORSYPEventHook* iHook) {
  HookList& list = Hooks();
  if (!iHook || std::find(list.hooks.begin(), list.hooks.end(), iHook) != list.hooks.end()) return;
  list.hooks.push_back(iHook);
  ++list.installed;
}

void KORSYPEventHook::Remove(KORSYPEventHook* iHook) {
  HookList& list = Hooks();
  auto found = std::find(list.hooks.begin(), list.hooks.end(), iHook);
  if (!iHook || found == list.hooks.end()) return;
  if (list.notifyDepth > 0)
    *found = nullptr;
  else
    list.hooks.erase(found);
  --list.installed;
}

bool KORSYPEventHook::AnyInstalled() { return Hooks().installed != 0; }

void KORSYPEventHook::NotifyRaised(KORVidWidget& iSender, KORSYPEvent& iEvent, KORSYPEventArgs& iArgs) {
  HookList& list = Hooks();
  {
    KORDepthGuard<int> notifying(list.notifyDepth);
    const size_t count = list.hooks.size();  // hooks installed meanwhile wait for the next event
    for (size_t i = 0; i < count; ++i)
      if (KORSYPEventHook* hook = list.hooks[i]) hook->EventRaised(iSender, iEvent, iArgs);
  }
  if (list.notifyDepth == 0) std::erase(list.hooks, nullptr);
}
