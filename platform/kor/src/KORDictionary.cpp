/*
 * Maps keys to builder factories, and class names to the builders those factories make. GetBuilder
 * by name tries the kept builders first, then looks for a factory under the class name plus
 * "SYPMetaClassBuilder" and keeps what it makes; GetBuilder by class puts a cache keyed by pointer
 * in front of that. The two maps are function-local statics, so Register can be called while other
 * files are still initialising their statics.
 */
#include "kor/KORDictionary.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "kor/KORMetaClass.h"
#include "kor/KORSYPMetaClassBuilder.h"

namespace {
std::map<std::string, KORDictionary::BuilderFactory>& Factories() {
  static std::map<std::string, KORDictionary::BuilderFactory> factories;
  return factories;
}
// Looked up by class name at every widget a template makes: found without a copy of the name.
std::map<std::string, std::unique_ptr<KORSYPMetaClassBuilder>, std::less<>>& Builders() {
  static std::map<std::string, std::unique_ptr<KORSYPMetaClassBuilder>, std::less<>> builders;
  return builders;
}
}  // namespace

void KORDictionary::Register(const char* iKey, BuilderFactory iFactory) {
  // A second registration under the same key replaces the factory, but a builder already made for
  // that class stays in use.
  if (iKey && iFactory) Factories()[iKey] = iFactory;
}

KORDictionary::BuilderFactory KORDictionary::Find(const char* iKey) {
  if (!iKey) return nullptr;
  auto it = Factories().find(iKey);
  return it == Factories().end() ? nullptr : it->second;
}

std::vector<std::string> KORDictionary::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, factory] : Factories()) keys.push_back(key);
  return keys;
}

const KORSYPMetaClassBuilder* KORDictionary::GetBuilder(std::string_view iClassName) {
  auto& builders = Builders();
  auto it = builders.find(iClassName);
  if (it != builders.end()) return it->second.get();
  const std::string name(iClassName);
  BuilderFactory factory = Find((name + "SYPMetaClassBuilder").c_str());
  if (!factory) return nullptr;
  auto& slot = builders[name];
  slot.reset(factory());
  return slot.get();
}

// Only found builders are kept: a class whose module registers later is looked up again.
const KORSYPMetaClassBuilder* KORDictionary::GetBuilder(const KORMetaClass* iClass) {
  // The builders pointed to are owned by Builders(), from which nothing is erased, so these plain
  // pointers stay valid.
  static std::unordered_map<const KORMetaClass*, const KORSYPMetaClassBuilder*> byClass;
  if (!iClass) return nullptr;
  if (auto it = byClass.find(iClass); it != byClass.end()) return it->second;
  const KORSYPMetaClassBuilder* builder = GetBuilder(std::string_view(iClass->GetName()));
  if (builder) byClass.emplace(iClass, builder);
  return builder;
}
