#include "kor/KORRecord.h"

#include <fstream>
#include <sstream>

namespace {
std::unique_ptr<KORRecord>& MainRecord() {
  static std::unique_ptr<KORRecord> record;
  return record;
}
KORRecord::PathNamer& Namer() {
  static KORRecord::PathNamer namer;
  return namer;
}
}  // namespace

KORRecord* KORRecord::GetMain() { return MainRecord().get(); }

bool KORRecord::StartCapture(const std::string& iFile) {
  if (MainRecord()) return false;
  std::unique_ptr<KORRecord> record(new KORRecord(true));
  record->_file = iFile;
  record->_out.reset(std::fopen(iFile.c_str(), "w"));
  if (!record->_out) return false;
  std::fputs("# interaction record\n", record->_out.get());
  MainRecord() = std::move(record);
  return true;
}

bool KORRecord::StartReplay(const std::string& iFile, std::string* oError) {
  if (MainRecord()) {
    if (oError) *oError = "a recorder already runs";
    return false;
  }
  std::ifstream in(iFile);
  if (!in) {
    if (oError) *oError = "cannot read " + iFile;
    return false;
  }
  std::unique_ptr<KORRecord> record(new KORRecord(false));
  record->_file = iFile;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream words(text);
    std::string verb, name;
    int level = 0;
    if (words >> verb && verb == "level") {
      // A level is a count of the recorder's own: never negative, never missing.
      std::string rest;
      if (!(words >> name >> level) || level < 0 || words >> rest) {
        if (oError) *oError = iFile + ":" + std::to_string(number) + ": not a level line (level NAME 0|1|2...)";
        return false;
      }
      record->_levels[name] = level;
      continue;
    }
    record->_replayLines.push_back({number, text});
  }
  MainRecord() = std::move(record);
  return true;
}

std::string KORRecord::QuoteWord(const std::string& iWord) {
  if (!iWord.empty() && iWord.find_first_of(" \t\r#\"\\") == std::string::npos) return iWord;
  std::string quoted = "\"";
  for (char c : iWord) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

void KORRecord::StopMain() { MainRecord().reset(); }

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
  if (record && record->_capture) record->WriteLine(iLine);
}

void KORRecord::WriteLine(const std::string& iLine) {
  if (!_out) return;
  std::fputs((iLine + "\n").c_str(), _out.get());
  std::fflush(_out.get());
}
