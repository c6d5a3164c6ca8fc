/*
 * Binds an object's method to a widget event through a weak handler. A null widget, event or
 * object is refused before the handler is allocated.
 */
#include "kor/KORSYPBindHandler.h"

#include "kor/KORFailureReport.h"

bool KORSYPBindWeakHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj,
                           KORSYPWeakMethodHandler::Method iMethod) {
  if (!KOR_CHECK(i_pSupport) || !KOR_CHECK(i_pEvent) || !KOR_CHECK(i_pObj)) return false;
  auto* handler = new KORSYPWeakMethodHandler(i_pObj, std::move(iMethod));
  i_pSupport->AddHandler(i_pEvent, handler);
  handler->Release();  // the widget keeps its own reference
  return true;
}
