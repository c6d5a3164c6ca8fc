#include "VqmScriptRunner.h"

#include <fstream>
#include <iostream>

#include "VqmCommandError.h"
#include "VqmExpectationFailure.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "kor/KORDelayedDestruction.h"

VqmScriptRunner::VqmScriptRunner(VqmSession& iSession, const VqmCommandTable& iCommands, std::ostream& iErrors)
    : _session(iSession), _commands(iCommands), _errors(iErrors) {}

int VqmScriptRunner::RunFile(const std::string& iPath) {
  std::ifstream in(iPath);
  if (!in) {
    FileFailed("cannot read script " + iPath);
    return 1;
  }
  std::vector<KORRecord::Line> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) lines.push_back({number, text});
  return RunLines(lines);
}

int VqmScriptRunner::RunLines(const std::vector<KORRecord::Line>& iLines) {
  for (const auto& line : iLines)
    if (!RunLine(line.number, line.text)) return 1;
  return 0;
}

bool VqmScriptRunner::RunLine(int iNumber, const std::string& iText) {
  std::vector<std::string> words;
  std::string error;
  try {
    if (!VqmScriptLexer::Split(iText, words, error)) throw VqmCommandError(error);
    if (words.empty()) return true;
    const VqmCommandTable::Entry* entry = _commands.Find(words[0]);
    if (!entry) throw VqmCommandError("unknown command '" + words[0] + "'");
    const VqmCommandTable::Arguments args(words.begin() + 1, words.end());
    if (entry->recorded) KORRecord::NoteHostCommand(iText);
    entry->command(_session, args);
    KORDelayedDestruction::Perform();
    _session.Out().flush();
    return true;
  } catch (const VqmExpectationFailure& failure) {
    _session.Out().flush();
    _errors << ExpectationText(iNumber, failure.what()) << "\n";
    _session.Observers().Tell(&VqmSessionObserver::ExpectationFailed, iNumber, std::string(failure.what()));
  } catch (const VqmCommandError& failure) {
    _session.Out().flush();
    _errors << CommandErrorText(iNumber, failure.what()) << "\n";
    _session.Observers().Tell(&VqmSessionObserver::CommandFailed, iNumber, std::string(failure.what()));
  }
  KORDelayedDestruction::Perform();
  return false;
}

void VqmScriptRunner::FileFailed(const std::string& iReason) {
  _errors << ErrorText(iReason) << "\n";
  _session.Observers().Tell(&VqmSessionObserver::FileFailed, iReason);
}

std::string VqmScriptRunner::ErrorText(const std::string& iReason) { return "error: " + iReason; }

std::string VqmScriptRunner::CommandErrorText(int iNumber, const std::string& iReason) {
  return ErrorText("line " + std::to_string(iNumber) + ": " + iReason);
}

std::string VqmScriptRunner::ExpectationText(int iNumber, const std::string& iFound) {
  return "expect failed: line " + std::to_string(iNumber) + ": " + iFound;
}
