#include "kor/KORSYPBindHandler.h"

#include <algorithm>
#include <array>

#include "kor/KORFailureReport.h"

namespace {
// The handlers made last, the latest first, each with a reference of this list's own. A panel
// binds one method of one receiver to several widgets close together (a slider and its spin box,
// the combos of a group): one handler serves them all. Never destroyed, like the handlers' pool.
std::array<KORSYPWeakMethodHandler*, 8>& Recent() {
  static auto* recent = new std::array<KORSYPWeakMethodHandler*, 8>{};
  return *recent;
}

template <class Target>
KORSYPWeakMethodHandler* HandlerFor(KORBaseUnknown* iReceiver, Target iMethod) {
  auto& recent = Recent();
  auto found = std::find_if(recent.begin(), recent.end(), [&](const KORSYPWeakMethodHandler* iHandler) {
    return iHandler && iHandler->Calls(iReceiver, iMethod);
  });
  if (found == recent.end()) {
    found = recent.end() - 1;
    if (*found) (*found)->Release();
    *found = new KORSYPWeakMethodHandler(iReceiver, iMethod);
  }
  std::rotate(recent.begin(), found, found + 1);
  return recent.front();
}

template <class Target>
bool Bind(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj, Target iMethod) {
  if (!KOR_CHECK(i_pSupport) || !KOR_CHECK(i_pEvent) || !KOR_CHECK(i_pObj)) return false;
  i_pSupport->AddHandler(i_pEvent, HandlerFor(i_pObj, iMethod));  // the widget takes its own reference
  return true;
}
}  // namespace

bool KORSYPBindWeakHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj,
                           const KORSYPWeakMethodHandler::Method* iMethod) {
  return Bind(i_pSupport, i_pEvent, i_pObj, iMethod);
}

bool KORSYPBindWeakHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj,
                           const KORSYPWeakMethodHandler::Member* iMethod) {
  return Bind(i_pSupport, i_pEvent, i_pObj, iMethod);
}
