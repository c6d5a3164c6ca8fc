#pragma once
// Told synchronously each time an adapter dispatches a modification of one of its properties.
class KORSYPIntrospectableAdapter;

class KORSYPPropertyListener {
 public:
  virtual ~KORSYPPropertyListener() = default;
  virtual void PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) = 0;
};
