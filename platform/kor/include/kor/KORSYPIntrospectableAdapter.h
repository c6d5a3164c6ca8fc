#pragma once
// Introspection of one live object through its class builder: get and set by name, and the
// dispatch of property modifications to listeners (bindings, renderers, tests). Getters are
// called at each read; nothing is cached. Dispatch is re-entrant: listeners may be added or
// removed while it runs (removed ones are skipped).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kor/KORSYPValue.h"
#include "kor/KORSmallVector.h"

class KORBaseUnknown;
class KORSYPMetaClassBuilder;
class KORSYPPropertyListener;
struct KORSYPPropertyEntry;

class KORSYPIntrospectableAdapter {
 public:
  KORSYPIntrospectableAdapter(KORBaseUnknown* iObject, const KORSYPMetaClassBuilder* iBuilder);
  KORSYPIntrospectableAdapter(const KORSYPIntrospectableAdapter&) = delete;
  KORSYPIntrospectableAdapter& operator=(const KORSYPIntrospectableAdapter&) = delete;

  KORBaseUnknown* GetObject() const { return _object; }
  const KORSYPMetaClassBuilder* GetBuilder() const { return _builder; }
  // For an adapter made with its object before the class's builder was looked up.
  void SetBuilder(const KORSYPMetaClassBuilder* iBuilder) { _builder = iBuilder; }
  const KORSYPPropertyEntry* FindProperty(std::string_view iName) const;
  // Every property of the class, base classes first, in declaration order.
  std::vector<const KORSYPPropertyEntry*> GetAllProperties() const;

  bool GetProperty(const std::string& iName, KORSYPValue& oValue) const;
  // False for an unknown or read-only property or a value that does not convert.
  bool SetProperty(const std::string& iName, const KORSYPValue& iValue);
  // The same with an entry of this object's class (null: unknown).
  bool GetProperty(const KORSYPPropertyEntry* iEntry, KORSYPValue& oValue) const;
  bool SetProperty(const KORSYPPropertyEntry* iEntry, const KORSYPValue& iValue);

  // Tells the listeners; a name the class does not publish is reported and still told.
  void DispatchModifyProperty(const char* iName);
  void AddListener(KORSYPPropertyListener* iListener);
  void RemoveListener(KORSYPPropertyListener* iListener);

 private:
  void ReportUnpublished(const char* iName) const;
  bool IsDispatching() const;

  KORBaseUnknown* _object;
  const KORSYPMetaClassBuilder* _builder;
  // A control has its two-way binding; a renderer or an owner with many bindings reserves more.
  KORSmallVector<KORSYPPropertyListener*, 1> _listeners;
};
