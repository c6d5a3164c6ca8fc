/*
 * Keeps a process-wide table of metaclasses by name, filled by their constructor. The
 * function-local static makes the table exist before its first use, even when metaclasses are
 * built during static initialization.
 */
#include "kor/KORMetaClass.h"

#include <map>
#include <string>

namespace {
std::map<std::string, const KORMetaClass*>& Registry() {
  static std::map<std::string, const KORMetaClass*> registry;
  return registry;
}
}  // namespace

KORMetaClass::KORMetaClass(const char* name, const KORMetaClass* base, const char* frameworkName)
    : _name(name ? name : ""), _base(base), _framework(frameworkName ? frameworkName : "") {
  // emplace keeps the first metaclass registered under a name; a later one is not found by Find or
  // All.
  Registry().emplace(_name, this);
}

bool KORMetaClass::IsKindOf(const KORMetaClass* other) const {
  if (!other) return false;
  // Starts at this class, so a class is a kind of itself.
  for (const KORMetaClass* meta = this; meta; meta = meta->_base)
    if (meta == other) return true;
  return false;
}

const KORMetaClass* KORMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<const KORMetaClass*> KORMetaClass::All() {
  std::vector<const KORMetaClass*> all;
  for (const auto& [name, meta] : Registry()) all.push_back(meta);
  return all;
}
