/*
 * Runs a script by reading its whole text first and then taking it line by line. RunLine splits a
 * line into words, looks the first one up in the command table and calls that command with the
 * rest. A command reports trouble by throwing; RunLine turns the two exception types it knows into
 * an error text, a call to the session's observers and a false result, which stops the script. The
 * host's replay sends recorded lines through RunLine as well.
 */
#include "VqmScriptRunner.h"

#include <iostream>
#include <vector>

#include "VqmCommandError.h"
#include "VqmExpectationFailure.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORInputFile.h"
#include "kor/KORTextLines.h"

namespace {
bool RecordFailed() {
  const KORRecord* record = KORRecord::GetMain();
  return record && record->IsCapture() && !record->GetFault().empty();
}
}  // namespace

VqmScriptRunner::VqmScriptRunner(VqmSession& iSession, const VqmCommandTable& iCommands, std::ostream& iErrors)
    : _session(iSession), _commands(iCommands), _errors(iErrors) {}

// Gives 0 when all lines ran and 1 at the first failure; the lines after a failed one are not run.
int VqmScriptRunner::RunFile(const std::string& iPath) {
  // A script may come through a pipe (standard input, a process substitution).
  std::string text, error;
  KORInputFile::Refusal refusal;
  if (!KORInputFile::Read(iPath, {KORRecord::kMaxFileBytes, KORRecord::kMaxLineBytes, true}, text, error, &refusal)) {
    // A script that is not there is told as it always was; a refused one names why.
    FileFailed("cannot read script " + (refusal == KORInputFile::Refusal::Unreadable ? iPath : error));
    return 1;
  }
  KORTextLines lines(text);
  int number = 0;
  std::string line;
  while (lines.Next(number, line))
    if (!RunLine(number, line)) return 1;
  return 0;
}

bool VqmScriptRunner::RunLine(int iNumber, const std::string& iText) {
  std::vector<std::string> words;
  std::string error;
  try {
    if (!VqmScriptLexer::Split(iText, words, error)) throw VqmCommandError(error);
    // A blank or comment line succeeds without a lookup; past this point words[0] exists.
    if (words.empty()) return true;
    const VqmCommandTable::Entry* entry = _commands.Find(words[0]);
    if (!entry) throw VqmCommandError("unknown command '" + words[0] + "'");
    const VqmCommandTable::Arguments args(words.begin() + 1, words.end());
    // The line is noted as written and before the command runs, so a command that throws has been
    // noted too.
    if (entry->recorded) KORRecord::NoteHostCommand(iText);
    const bool recordFailedBefore = RecordFailed();
    entry->command(_session, args);
    // Destruction the command asked for is done before the line counts as finished, so the next
    // line does not meet those objects.
    KORDelayedDestruction::Perform();
    _session.Out().flush();
    // A capture that can no longer write is a failure of the command that met it.
    if (!recordFailedBefore && RecordFailed()) throw VqmCommandError(KORRecord::GetMain()->GetFault());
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
  // A command that threw skipped the call inside the try block, so its pending destruction is done
  // here.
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
