#include "kor/KORSYPMetaClassBuilder.h"

#include "kor/KORDictionary.h"

KORSYPMetaClassBuilder::KORSYPMetaClassBuilder(const char* iClassName, const char* iBaseClassName)
    : _className(iClassName ? iClassName : ""), _baseClassName(iBaseClassName ? iBaseClassName : "") {}

void KORSYPMetaClassBuilder::AddProperty(KORSYPPropertyEntry iEntry) {
  // Without a setter the property is read-only, whatever the caller set.
  if (!iEntry.setter) iEntry.readOnly = true;
  _properties.push_back(std::move(iEntry));
}

void KORSYPMetaClassBuilder::AddEvent(const char* iName, EventAccessor iAccessor) {
  _events.push_back({iName, std::move(iAccessor)});
}

void KORSYPMetaClassBuilder::AddHandler(const char* iName, HandlerMethod iMethod) {
  _handlers.push_back({iName, std::move(iMethod)});
}

// A base registered later (its module loaded later) is found then.
const KORSYPMetaClassBuilder* KORSYPMetaClassBuilder::GetBaseBuilder() const {
  // Only a base that was found is cached; a null result is looked up again on the next call. A
  // class that names itself as base has none, which keeps the searches up the chain from recursing
  // forever.
  if (_base || _baseClassName.empty() || _baseClassName == _className) return _base;
  return _base = KORDictionary::GetBuilder(_baseClassName);
}

// The index is made again when entries were added since; the first of two entries of one name
// wins.
template <class Entry>
const Entry* KORSYPMetaClassBuilder::FindOwn(std::string_view iName, const std::vector<Entry>& iOwn,
                                             NameIndex<Entry>& ioIndex) {
  // The index points into the vector, and adding an entry may move the others. Comparing the sizes
  // notices each addition, so the old pointers are dropped before they are used.
  if (ioIndex.indexed != iOwn.size()) {
    ioIndex.entries.clear();
    for (const Entry& entry : iOwn) ioIndex.entries.emplace(entry.name, &entry);
    ioIndex.indexed = iOwn.size();
  }
  const auto found = ioIndex.entries.find(iName);
  return found == ioIndex.entries.end() ? nullptr : found->second;
}

const KORSYPPropertyEntry* KORSYPMetaClassBuilder::FindProperty(std::string_view iName) const {
  if (const KORSYPPropertyEntry* own = FindOwn(iName, _properties, _propertyIndex)) return own;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindProperty(iName) : nullptr;
}

const KORSYPPropertyEntry* KORSYPMetaClassBuilder::FindAnnounced(const char* iName) const {
  Announced& slot = _announced[(reinterpret_cast<std::uintptr_t>(iName) >> 3) % _announced.size()];
  if (slot.name == iName && std::strcmp(slot.entry->name.c_str(), iName) == 0) return slot.entry;
  const KORSYPPropertyEntry* entry = FindProperty(std::string_view(iName));
  if (entry) slot = {iName, entry};
  return entry;
}

const KORSYPMetaClassBuilder::EventEntry* KORSYPMetaClassBuilder::FindEvent(std::string_view iName) const {
  if (const EventEntry* own = FindOwn(iName, _events, _eventIndex)) return own;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindEvent(iName) : nullptr;
}

const KORSYPMetaClassBuilder::HandlerEntry* KORSYPMetaClassBuilder::FindHandler(std::string_view iName) const {
  if (const HandlerEntry* own = FindOwn(iName, _handlers, _handlerIndex)) return own;
  const KORSYPMetaClassBuilder* base = GetBaseBuilder();
  return base ? base->FindHandler(iName) : nullptr;
}

// Gives null for a class that has no create function.
KORBaseUnknown* KORSYPMetaClassBuilder::CreateInstance() const { return _create ? _create() : nullptr; }
