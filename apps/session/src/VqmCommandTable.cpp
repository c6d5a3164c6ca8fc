/*
 * Keeps script commands in a map by name, where Add fills and Find looks up.
 */
#include "VqmCommandTable.h"

#include "kor/KORFailureReport.h"

bool VqmCommandTable::Add(const std::string& iName, Command iCommand, bool iRecorded) {
  if (_commands.count(iName) != 0) {
    KOR_REPORT(("a second command registered as '" + iName + "'").c_str());
    return false;
  }
  _commands.emplace(iName, Entry{std::move(iCommand), iRecorded});
  return true;
}

const VqmCommandTable::Entry* VqmCommandTable::Find(const std::string& iName) const {
  auto it = _commands.find(iName);
  // Points into the map; entries are not erased and later insertions do not move them, so it stays
  // valid while the table lives.
  return it == _commands.end() ? nullptr : &it->second;
}
