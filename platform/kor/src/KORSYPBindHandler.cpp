#include "kor/KORSYPBindHandler.h"

#include "kor/KORFailureReport.h"

namespace {
template <class Target>
bool Bind(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj, Target iMethod) {
  if (!KOR_CHECK(i_pSupport) || !KOR_CHECK(i_pEvent) || !KOR_CHECK(i_pObj)) return false;
  auto* handler = new KORSYPWeakMethodHandler(i_pObj, iMethod);
  i_pSupport->AddHandler(i_pEvent, handler);
  handler->Release();  // the widget keeps its own reference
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
