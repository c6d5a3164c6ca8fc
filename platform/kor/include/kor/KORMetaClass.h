#pragma once
// Runtime class description: name, base and framework name. Registered by name once per
// process (from static initialisers, so the registry is built on first use).
#include <string>
#include <vector>

class KORMetaClass {
 public:
  KORMetaClass(const char* name, const KORMetaClass* base, const char* frameworkName);
  KORMetaClass(const KORMetaClass&) = delete;
  KORMetaClass& operator=(const KORMetaClass&) = delete;

  const char* GetName() const { return _name.c_str(); }
  const KORMetaClass* GetBase() const { return _base; }
  const char* GetFrameworkName() const { return _framework.c_str(); }
  // True for this class and each of its bases.
  bool IsKindOf(const KORMetaClass* other) const;

  // The registered meta-class of that name, or null.
  static const KORMetaClass* Find(const char* name);
  static std::vector<const KORMetaClass*> All();

 private:
  std::string _name;
  const KORMetaClass* _base;
  std::string _framework;
};

// Declares the standard meta-class answers inside a class body.
#define KOR_DECLARE_METACLASS(Class)                             \
 public:                                                         \
  static const KORMetaClass* ClassMetaObject();                  \
  const KORMetaClass* GetMetaObject() const override;            \
  const char* IsA() const override;                              \
  bool IsAKindOf(const KORMetaClass* iMetaClass) const override; \
                                                                 \
 private:

// Defines them; Base is the C++ base whose meta-class is the registered base.
#define KOR_DEFINE_METACLASS(Class, Base, Framework)                                                            \
  const KORMetaClass* Class::ClassMetaObject() {                                                                \
    static const KORMetaClass meta(#Class, Base::ClassMetaObject(), Framework);                                 \
    return &meta;                                                                                               \
  }                                                                                                             \
  const KORMetaClass* Class::GetMetaObject() const { return Class::ClassMetaObject(); }                         \
  const char* Class::IsA() const { return #Class; }                                                             \
  bool Class::IsAKindOf(const KORMetaClass* iMetaClass) const { return GetMetaObject()->IsKindOf(iMetaClass); } \
  namespace {                                                                                                   \
  [[maybe_unused]] const KORMetaClass* const kRegistered##Class = Class::ClassMetaObject();                     \
  }
