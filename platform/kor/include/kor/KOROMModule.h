#pragma once
// A loaded module and its table of dictionary functions, each registering builders.
#include <string>
#include <vector>

class KOROMModule {
 public:
  using DictionaryFunction = void (*)();

  // Registers the module and runs its dictionary functions at once.
  KOROMModule(const char* iName, std::vector<DictionaryFunction> iFunctions);
  KOROMModule(const KOROMModule&) = delete;
  KOROMModule& operator=(const KOROMModule&) = delete;

  const std::string& GetName() const { return _name; }
  size_t GetFunctionCount() const { return _functions.size(); }

  static const KOROMModule* Find(const char* iName);

 private:
  std::string _name;
  std::vector<DictionaryFunction> _functions;
};
