/*
 * Registers modules by name and runs their dictionary functions on construction.
 */
#include "kor/KOROMModule.h"

#include <map>

namespace {
std::map<std::string, const KOROMModule*>& Modules() {
  static std::map<std::string, const KOROMModule*> modules;
  return modules;
}
}  // namespace

KOROMModule::KOROMModule(const char* iName, std::vector<DictionaryFunction> iFunctions)
    : _name(iName ? iName : ""), _functions(std::move(iFunctions)) {
  // A later module of the same name replaces the earlier one. Registering first lets a dictionary
  // function already find its module.
  Modules()[_name] = this;
  for (DictionaryFunction function : _functions)
    if (function) function();
}

const KOROMModule* KOROMModule::Find(const char* iName) {
  if (!iName) return nullptr;
  auto it = Modules().find(iName);
  return it == Modules().end() ? nullptr : it->second;
}
