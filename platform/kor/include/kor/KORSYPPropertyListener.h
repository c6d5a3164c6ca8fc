#pragma once
// Told synchronously each time an adapter dispatches a modification of one of its properties.
// The adapter looks the name up once per dispatch: listeners that keep the entries they watch
// compare addresses (PropertyEntryModified, where iEntry is null for a name the class does not
// publish); the others get the name.
class KORSYPIntrospectableAdapter;
struct KORSYPPropertyEntry;

class KORSYPPropertyListener {
 public:
  virtual ~KORSYPPropertyListener() = default;
  virtual void PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) = 0;
  virtual void PropertyEntryModified(KORSYPIntrospectableAdapter* iAdapter, const KORSYPPropertyEntry* /*iEntry*/,
                                     const char* iName) {
    PropertyModified(iAdapter, iName);
  }
};
