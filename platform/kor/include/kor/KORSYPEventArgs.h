#pragma once
// Plain event arguments: the event they carry, or null for arguments made without one.
#include "kor/KORBaseUnknown.h"

class KORSYPEvent;

class KORSYPEventArgs : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORSYPEventArgs)
 public:
  explicit KORSYPEventArgs(KORSYPEvent* iEvent = nullptr) : _event(iEvent) {}
  KORSYPEvent* GetEvent() const { return _event; }

 private:
  KORSYPEvent* _event;
};
