#include "kor/KORSYPIntrospectableAdapter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kor/KORFailureReport.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPPropertyListener.h"

namespace {
// The adapters whose dispatch runs, innermost last: few at a time, so that none of the hundreds
// of adapters of a panel carries a depth count of its own.
std::vector<const KORSYPIntrospectableAdapter*>& Dispatching() {
  static std::vector<const KORSYPIntrospectableAdapter*> dispatching;
  return dispatching;
}

class DispatchScope {
 public:
  explicit DispatchScope(const KORSYPIntrospectableAdapter* iAdapter) : _dispatching(Dispatching()) {
    _dispatching.push_back(iAdapter);
  }
  ~DispatchScope() { _dispatching.pop_back(); }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  std::vector<const KORSYPIntrospectableAdapter*>& _dispatching;
};
}  // namespace

KORSYPIntrospectableAdapter::KORSYPIntrospectableAdapter(KORBaseUnknown* iObject,
                                                         const KORSYPMetaClassBuilder* iBuilder)
    : _object(iObject), _builder(iBuilder) {}

const KORSYPPropertyEntry* KORSYPIntrospectableAdapter::FindProperty(std::string_view iName) const {
  return _builder ? _builder->FindProperty(iName) : nullptr;
}

std::vector<const KORSYPPropertyEntry*> KORSYPIntrospectableAdapter::GetAllProperties() const {
  std::vector<const KORSYPMetaClassBuilder*> chain;
  for (const KORSYPMetaClassBuilder* b = _builder; b; b = b->GetBaseBuilder()) chain.push_back(b);
  std::vector<const KORSYPPropertyEntry*> all;
  // The chain was collected from the class up to its bases, so walking it backwards lists base
  // properties first. A name defined at two levels appears twice.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& entry : (*it)->GetOwnProperties()) all.push_back(&entry);
  return all;
}

bool KORSYPIntrospectableAdapter::GetProperty(const std::string& iName, KORSYPValue& oValue) const {
  return GetProperty(FindProperty(iName), oValue);
}

bool KORSYPIntrospectableAdapter::SetProperty(const std::string& iName, const KORSYPValue& iValue) {
  return SetProperty(FindProperty(iName), iValue);
}

bool KORSYPIntrospectableAdapter::GetProperty(const KORSYPPropertyEntry* entry, KORSYPValue& oValue) const {
  // Also covers a name that was not found; oValue then keeps its old value.
  if (!entry || !entry->getter) return false;
  oValue = entry->getter(_object);
  return true;
}

bool KORSYPIntrospectableAdapter::SetProperty(const KORSYPPropertyEntry* entry, const KORSYPValue& iValue) {
  if (!entry || entry->readOnly || !entry->setter) return false;
  // Most values come with the entry's type already: they are passed without a copy.
  if (iValue.GetType() == entry->type) {
    entry->setter(_object, iValue);
    return true;
  }
  const KORSYPValue converted = iValue.ConvertTo(entry->type);
  if (converted.IsNone()) return false;
  entry->setter(_object, converted);
  return true;
}

void KORSYPIntrospectableAdapter::DispatchModifyProperty(const char* iName) {
  if (!iName) return;
  // A misspelt name would leave every binding on it stale without a trace, listened to or not.
  const KORSYPPropertyEntry* entry = _builder ? _builder->FindAnnounced(iName) : nullptr;
  if (!entry) ReportUnpublished(iName);
  if (_listeners.empty()) return;
  // Listeners removed meanwhile leave a null slot and are skipped; those added meanwhile sit past
  // the count taken here and wait for the next dispatch. Slots are compacted once the outermost
  // dispatch is over, so nested ones keep their positions.
  {
    DispatchScope dispatching(this);
    const size_t count = _listeners.size();
    for (size_t i = 0; i < count; ++i)
      if (KORSYPPropertyListener* listener = _listeners[i]) listener->PropertyEntryModified(this, entry, iName);
  }
  auto* firstRemoved = std::find(_listeners.begin(), _listeners.end(), nullptr);
  if (firstRemoved != _listeners.end() && !IsDispatching())
    _listeners.truncate(static_cast<size_t>(std::remove(firstRemoved, _listeners.end(), nullptr) - _listeners.begin()));
}

void KORSYPIntrospectableAdapter::ReportUnpublished(const char* iName) const {
  const std::string className = _object ? _object->IsA() : "?";
  KOR_REPORT(("class " + className + " publishes no property \"" + iName + "\"").c_str());
}

bool KORSYPIntrospectableAdapter::IsDispatching() const {
  const auto& dispatching = Dispatching();
  return std::find(dispatching.begin(), dispatching.end(), this) != dispatching.end();
}

void KORSYPIntrospectableAdapter::AddListener(KORSYPPropertyListener* iListener) {
  // Not checked for duplicates: a listener added twice is called twice, and needs two removals.
  if (iListener) _listeners.push_back(iListener);
}

void KORSYPIntrospectableAdapter::RemoveListener(KORSYPPropertyListener* iListener) {
  if (!iListener) return;
  auto it = std::find(_listeners.begin(), _listeners.end(), iListener);
  if (it == _listeners.end()) return;
  if (IsDispatching())
    *it = nullptr;
  else
    _listeners.erase(it);
}
