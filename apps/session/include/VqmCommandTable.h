#pragma once
// Script commands by name. Each command group registers its own.
#include <functional>
#include <map>
#include <string>
#include <vector>

class VqmSession;

class VqmCommandTable {
 public:
  using Arguments = std::vector<std::string>;
  using Command = std::function<void(VqmSession& iSession, const Arguments& iArgs)>;

  struct Entry {
    Command command;
    // A host command that a capture writes into the record so that its replay repeats it
    // (viewers, panels); user actions are written by the toolkit itself.
    bool recorded = false;
  };

  // A name is registered once: a second command under a taken name is a programming error,
  // reported and refused (false), and the first command stays.
  bool Add(const std::string& iName, Command iCommand, bool iRecorded = false);
  const Entry* Find(const std::string& iName) const;

 private:
  std::map<std::string, Entry> _commands;
};
