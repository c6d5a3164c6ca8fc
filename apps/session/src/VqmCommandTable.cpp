#include "VqmCommandTable.h"

const VqmCommandTable::Entry* VqmCommandTable::Find(const std::string& iName) const {
  auto it = _commands.find(iName);
  return it == _commands.end() ? nullptr : &it->second;
}
