#include "kor/KORSYPIntrospectableAdapter.h"

#include <algorithm>

#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPPropertyListener.h"

KORSYPIntrospectableAdapter::KORSYPIntrospectableAdapter(KORBaseUnknown* iObject,
                                                         const KORSYPMetaClassBuilder* iBuilder)
    : _object(iObject), _builder(iBuilder) {}

const KORSYPPropertyEntry* KORSYPIntrospectableAdapter::FindProperty(const std::string& iName) const {
  return _builder ? _builder->FindProperty(iName) : nullptr;
}

std::vector<const KORSYPPropertyEntry*> KORSYPIntrospectableAdapter::GetAllProperties() const {
  std::vector<const KORSYPMetaClassBuilder*> chain;
  for (const KORSYPMetaClassBuilder* b = _builder; b; b = b->GetBaseBuilder()) chain.push_back(b);
  std::vector<const KORSYPPropertyEntry*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& entry : (*it)->GetOwnProperties()) all.push_back(&entry);
  return all;
}

bool KORSYPIntrospectableAdapter::GetProperty(const std::string& iName, KORSYPValue& oValue) const {
  const KORSYPPropertyEntry* entry = FindProperty(iName);
  if (!entry || !entry->getter) return false;
  oValue = entry->getter(_object);
  return true;
}

bool KORSYPIntrospectableAdapter::SetProperty(const std::string& iName, const KORSYPValue& iValue) {
  const KORSYPPropertyEntry* entry = FindProperty(iName);
  if (!entry || entry->readOnly || !entry->setter) return false;
  const KORSYPValue converted = iValue.ConvertTo(entry->type);
  if (converted.IsNone()) return false;
  entry->setter(_object, converted);
  return true;
}

void KORSYPIntrospectableAdapter::DispatchModifyProperty(const char* iName) {
  if (!iName || _listeners.empty()) return;
  const std::vector<KORSYPPropertyListener*> snapshot = _listeners;
  for (KORSYPPropertyListener* listener : snapshot) {
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) continue;
    listener->PropertyModified(this, iName);
  }
}

void KORSYPIntrospectableAdapter::AddListener(KORSYPPropertyListener* iListener) {
  if (iListener) _listeners.push_back(iListener);
}

void KORSYPIntrospectableAdapter::RemoveListener(KORSYPPropertyListener* iListener) {
  auto it = std::find(_listeners.begin(), _listeners.end(), iListener);
  if (it != _listeners.end()) _listeners.erase(it);
}
