#include "kor/KORSYPMetaClassBuilder.h"

#include "kor/KORDictionary.h"

KORSYPMetaClassBuilder::KORSYPMetaClassBuilder(const char* iClassName, const char* iBaseClassName)
    : _className(iClassName ? iClassName : ""), _baseClassName(iBaseClassName ? iBaseClassName : "") {}

void KORSYPMetaClassBuilder::AddProperty(KORSYPPropertyEntry iEntry) {
  if (!iEntry.setter) iEntry.readOnly = true;
  _properties.push_back(std::move(iEntry));
}

void KORSYPMetaClassBuilder::AddEvent(const char* iName, EventAccessor iAccessor) {
  _events.push_back({iName, std::move(iAccessor)});
}

void KORSYPMetaClassBuilder::AddHandler(const char* iName, HandlerMethod iMethod) {
  _handlers.push_back({iName, std::move(iMethod)});
}

const KORSYPMetaClassBuilder* KORSYPMetaClassBuilder::GetBaseBuilder() const {
  if (_baseClassName.empty() || _baseClassName == _className) return nullptr;
  return KORDictionary::GetBuilder(_baseClassName);
}

const KORSYPPropertyEntry* KORSYPMetaClassBuilder::FindProperty(const std::string& iName) const {
  for (const auto& entry : _properties)
    if (entry.name == iName) return &entry;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindProperty(iName) : nullptr;
}

const KORSYPMetaClassBuilder::EventEntry* KORSYPMetaClassBuilder::FindEvent(const std::string& iName) const {
  for (const auto& entry : _events)
    if (entry.name == iName) return &entry;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindEvent(iName) : nullptr;
}

const KORSYPMetaClassBuilder::HandlerEntry* KORSYPMetaClassBuilder::FindHandler(const std::string& iName) const {
  for (const auto& entry : _handlers)
    if (entry.name == iName) return &entry;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindHandler(iName) : nullptr;
}

KORBaseUnknown* KORSYPMetaClassBuilder::CreateInstance() const { return _create ? _create() : nullptr; }
