#pragma once
// Runs script lines: one command a line; stops at the first failing command or expectation.
// Delayed destruction is performed after every command.
#include <string>
#include <vector>

#include "VqmCommandTable.h"
#include "kor/KORRecord.h"

class VqmSession;

class VqmScriptRunner {
 public:
  VqmScriptRunner(VqmSession& iSession, const VqmCommandTable& iCommands);

  // 0 when every line ran and every expectation held, 1 otherwise.
  int RunFile(const std::string& iPath);
  int RunLines(const std::vector<KORRecord::Line>& iLines);

 private:
  bool RunLine(int iNumber, const std::string& iText);

  VqmSession& _session;
  const VqmCommandTable& _commands;
};
