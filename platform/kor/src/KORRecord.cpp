/*
 * Captures user actions and host commands as lines of text, or replays such a record line by line.
 * At most one recorder runs in the process, held by MainRecord: StartCapture or StartReplay
 * installs it once all checks have passed, and StopMain takes it out. A capture is the heading,
 * the lines sent through WriteLine and the end line, and only StopMain commits it. A replay loads
 * all level lines first, and NextReplayLine then gives out the others in order.
 */
#include "kor/KORRecord.h"

#include <sstream>

#include "kor/KORFailureReport.h"
#include "kor/KORInputFile.h"

namespace {
std::unique_ptr<KORRecord>& MainRecord() {
  static std::unique_ptr<KORRecord> record;
  return record;
}
KORRecord::PathNamer& Namer() {
  static KORRecord::PathNamer namer;
  return namer;
}

// A line whose verb is "level"; oWellFormed when it is as a capture writes it, its level (a count
// of the recorder's own: never negative, never missing) then in oName and oLevel.
bool ReadLevel(const std::string& iText, std::string& oName, int& oLevel, bool& oWellFormed) {
  std::istringstream words(iText);
  std::string verb, rest;
  if (!(words >> verb) || verb != "level") return false;
  // "level Foo 2" is well formed; "level Foo", "level Foo -1" and "level Foo 2 x" are not, yet
  // they still return true as level lines.
  oWellFormed = words >> oName >> oLevel && oLevel >= 0 && !(words >> rest);
  return true;
}

// A captured record (it starts with the heading) that does not end with the end line was cut.
bool CutShort(const std::string& iText) {
  const std::string head = std::string(KORRecord::kHeadLine) + "\n";
  // The newline in front makes the end line match only as a line of its own, not as the tail of a
  // longer one.
  const std::string end = std::string("\n") + KORRecord::kEndLine + "\n";
  if (iText.compare(0, head.size(), head) != 0) return false;
  return iText.size() < end.size() || iText.compare(iText.size() - end.size(), end.size(), end) != 0;
}
}  // namespace

KORRecord* KORRecord::GetMain() { return MainRecord().get(); }

bool KORRecord::StartCapture(const std::string& iFile, std::string* oError) {
  std::string error = "a recorder already runs";
  std::unique_ptr<KORRecord> record(new KORRecord(true));
  // When a recorder already runs, the first test ends the chain: the file is not touched and the
  // preset error stands. After a failed heading, destroying the local record removes the partial
  // file.
  if (MainRecord() || !record->_out.Open(iFile, error) || !record->_out.Write(std::string(kHeadLine) + "\n", error)) {
    if (oError) *oError = error;
    return false;
  }
  MainRecord() = std::move(record);
  return true;
}

bool KORRecord::StartReplay(const std::string& iFile, std::string* oError) {
  std::string error = "a recorder already runs";
  std::unique_ptr<KORRecord> record(new KORRecord(false));
  // Stays None when a recorder already runs, as Read is then not called, so the rewrites below
  // leave that message alone.
  KORInputFile::Refusal refusal = KORInputFile::Refusal::None;
  if (MainRecord() ||
      !KORInputFile::Read(iFile, {kMaxFileBytes, kMaxLineBytes, false}, record->_text, error, &refusal)) {
    // A record that is not there is told as it always was; a refused one names why.
    if (refusal == KORInputFile::Refusal::Unreadable) error = "cannot read " + iFile;
    if (refusal == KORInputFile::Refusal::OtherKind || refusal == KORInputFile::Refusal::PastCap)
      error = "cannot replay " + error;
    if (oError) *oError = error;
    return false;
  }
  if (CutShort(record->_text)) {
    if (oError)
      *oError = "cannot replay " + iFile + ": cut short: a captured record ends with \"" + kEndLine +
                "\"; nothing of it is replayed";
    return false;
  }
  // A full pass before the replay begins, so that one bad level line refuses the record before any
  // of it is replayed.
  KORTextLines lines(record->_text);
  int number = 0;
  std::string text, name;
  int level = 0;
  bool wellFormed = false;
  while (lines.Next(number, text)) {
    if (!ReadLevel(text, name, level, wellFormed)) continue;
    if (!wellFormed) {
      if (oError) *oError = iFile + ":" + std::to_string(number) + ": not a level line (level NAME 0|1|2...)";
      return false;
    }
    // A name that comes twice keeps its last level, and that level holds from the first replayed
    // line on.
    record->_levels[name] = level;
  }
  record->_lines = std::make_unique<KORTextLines>(record->_text);
  MainRecord() = std::move(record);
  return true;
}

bool KORRecord::NextReplayLine(Line& oLine) {
  if (!_lines) return false;
  std::string name;
  int level = 0;
  bool wellFormed = false;
  while (_lines->Next(oLine.number, oLine.text))
    if (!ReadLevel(oLine.text, name, level, wellFormed)) return true;
  return false;
}

// An empty word becomes "" so that it still takes its place in the line, and a"b becomes "a\"b".
std::string KORRecord::QuoteWord(const std::string& iWord) {
  if (!iWord.empty() && iWord.find_first_of(" \t\r#\"\\") == std::string::npos) return iWord;
  std::string quoted = "\"";
  for (char c : iWord) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

bool KORRecord::StopMain(std::string* oError) {
  // Taken out before the file is finished, so that a new recorder can start whatever the outcome.
  // After an earlier fault nothing is committed, and the partial file goes when record is
  // destroyed.
  std::unique_ptr<KORRecord> record = std::move(MainRecord());
  if (!record || !record->_capture) return true;
  std::string error = record->_fault;
  const bool kept =
      error.empty() && record->_out.Write(std::string(kEndLine) + "\n", error) && record->_out.Commit(error);
  if (!kept && oError) *oError = error;
  return kept;
}

KORRecord::~KORRecord() = default;

bool KORRecord::GetSoftwareRecordLevel(const char* iName, int& iLevel) const {
  if (!iName) return false;
  auto it = _levels.find(iName);
  if (it == _levels.end()) return false;
  iLevel = it->second;
  return true;
}

void KORRecord::SetSoftwareRecordLevel(const char* iName, int iLevel) {
  if (!iName) return;
  auto it = _levels.find(iName);
  // An unchanged level is not written again, but the first one set for a name is, even when it is
  // 0.
  if (it != _levels.end() && it->second == iLevel) return;
  _levels[iName] = iLevel;
  if (_capture) WriteLine("level " + QuoteWord(iName) + " " + std::to_string(iLevel));
}

void KORRecord::SetPathNamer(PathNamer iNamer) { Namer() = std::move(iNamer); }

void KORRecord::NoteUserAction(const KORVidWidget* iWidget, const char* iVerb, const std::string& iArgument) {
  KORRecord* record = GetMain();
  if (!record || !record->_capture || !iWidget || !iVerb || !Namer()) return;
  const std::string path = Namer()(iWidget);
  if (path.empty()) return;
  std::string line = std::string(iVerb) + " " + QuoteWord(path);
  if (!iArgument.empty()) line += " " + QuoteWord(iArgument);
  record->WriteLine(line);
}

void KORRecord::NoteHostCommand(const std::string& iLine) {
  KORRecord* record = GetMain();
  // The line is written as given, so any quoting is up to the caller.
  if (record && record->_capture) record->WriteLine(iLine);
}

void KORRecord::WriteLine(const std::string& iLine) {
  // The first fault ends the capture: later lines are dropped, and StopMain hands the stored fault
  // back.
  if (!_fault.empty()) return;
  if (_out.Write(iLine + "\n", _fault)) return;
  _fault = "interaction record " + _fault + "; the capture stops and the record is not kept";
  KOR_REPORT(_fault.c_str());
}
