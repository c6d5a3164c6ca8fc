#pragma once
// Binds a receiver's method to a widget's event through a weak-reference handler. Reports
// "i_pSupport", "i_pEvent" or "i_pObj" for a null widget, event or receiver and binds nothing.
// A handler made lately for the same receiver and method serves again.
#include "kor/KORSYPWeakMethodHandler.h"
#include "kor/KORVidWidget.h"

// iMethod is kept for as long as the widget lives (a class's handler entry, or by
// KORSYPWeakMethodHandler::Keep).
bool KORSYPBindWeakHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj,
                           const KORSYPWeakMethodHandler::Method* iMethod);
bool KORSYPBindWeakHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, KORBaseUnknown* i_pObj,
                           const KORSYPWeakMethodHandler::Member* iMethod);

template <class T>
bool KORSYPBindHandler(KORVidWidget* i_pSupport, KORSYPEvent* i_pEvent, T* i_pObj,
                       void (T::*iMethod)(KORBaseUnknown*, KORSYPEventArgs*)) {
  return KORSYPBindWeakHandler(i_pSupport, i_pEvent, i_pObj, KORSYPWeakMethodHandler::Keep(iMethod));
}
