#pragma once
// Runs script lines: one command a line; stops at the first failing command or expectation.
// Delayed destruction is performed after every command. Failures go to the error stream
// ("error: line N: ..." or "expect failed: line N: ...") and to the session's observers.
#include <iostream>
#include <string>

#include "VqmCommandTable.h"
#include "kor/KORRecord.h"

class VqmSession;

class VqmScriptRunner {
 public:
  VqmScriptRunner(VqmSession& iSession, const VqmCommandTable& iCommands, std::ostream& iErrors = std::cerr);

  // 0 when every line ran and every expectation held, 1 otherwise (also when the script is
  // not a regular file or a pipe, or goes past the caps of a record).
  int RunFile(const std::string& iPath);
  // False when the command failed or its expectation did not hold.
  bool RunLine(int iNumber, const std::string& iText);
  // A script or record that cannot be read or written.
  void FileFailed(const std::string& iReason);

  // The failures as the error stream shows them to people, without the line's end.
  static std::string ErrorText(const std::string& iReason);
  static std::string CommandErrorText(int iNumber, const std::string& iReason);
  static std::string ExpectationText(int iNumber, const std::string& iFound);

 private:
  VqmSession& _session;
  const VqmCommandTable& _commands;
  std::ostream& _errors;
};
