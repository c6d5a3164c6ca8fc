#pragma once
// The framework dictionary: names to factories of meta-class builders
// ("<Class>SYPMetaClassBuilder"). Built on first use, so static initialisers may fill it.
#include <string>
#include <string_view>
#include <vector>

class KORMetaClass;
class KORSYPMetaClassBuilder;

class KORDictionary {
 public:
  using BuilderFactory = KORSYPMetaClassBuilder* (*)();

  static void Register(const char* iKey, BuilderFactory iFactory);
  static BuilderFactory Find(const char* iKey);
  static std::vector<std::string> Keys();

  // The builder of a class, made once per process from "<Class>SYPMetaClassBuilder"; null
  // when the class registered none.
  static const KORSYPMetaClassBuilder* GetBuilder(std::string_view iClassName);
  // The same for a meta-class, found by address once found by name (every widget asks).
  static const KORSYPMetaClassBuilder* GetBuilder(const KORMetaClass* iClass);
};
