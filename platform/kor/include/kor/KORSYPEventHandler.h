#pragma once
// Something bound to a widget's event.
#include "kor/KORBaseUnknown.h"

class KORSYPEventArgs;

class KORSYPEventHandler : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORSYPEventHandler)
 public:
  virtual void Invoke(KORBaseUnknown* iSender, KORSYPEventArgs* iArgs) = 0;
};
