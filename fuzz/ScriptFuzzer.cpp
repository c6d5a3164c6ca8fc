// Script lines and interaction records of arbitrary bytes: every line split into words, every
// word read as each kind of argument, and the whole text loaded as a record to replay.
#include <sys/mman.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "VqmCommandError.h"
#include "VqmScriptArgs.h"
#include "VqmScriptLexer.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORRecord.h"

namespace {
template <class Read>
void TryWord(const std::string& iWord, Read iRead) {
  try {
    iRead(iWord);
  } catch (const VqmCommandError&) {
    // A bad word is a script error, which is what it must be.
  }
}

void ReadAsArguments(const std::string& iWord) {
  TryWord(iWord, VqmScriptArgs::Int);
  TryWord(iWord, VqmScriptArgs::OnOff);
  TryWord(iWord, VqmScriptArgs::Bool);
  TryWord(iWord, VqmScriptArgs::Mode);
  TryWord(iWord, VqmScriptArgs::Preset);
  TryWord(iWord, VqmScriptArgs::Data);
  TryWord(iWord, [](const std::string& iNames) { VqmScriptArgs::NamesText(VqmScriptArgs::Names(iNames)); });
}

void Replay(const std::string& iText) {
  const int file = memfd_create("record", 0);
  if (file < 0) return;
  if (write(file, iText.data(), iText.size()) == static_cast<ssize_t>(iText.size())) {
    std::string error;
    if (KORRecord::StartReplay("/proc/self/fd/" + std::to_string(file), &error)) {
      int level = 0;
      KORRecord::GetMain()->GetSoftwareRecordLevel("GIDYNAMIC_ACTIVATE", level);
      KORRecord::StopMain();
    }
  }
  close(file);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const KORCapturingFailureSink quiet;
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  std::istringstream lines(text);
  std::vector<std::string> words;
  std::string error;
  for (std::string line; std::getline(lines, line);) {
    if (!VqmScriptLexer::Split(line, words, error)) continue;
    for (const std::string& word : words) ReadAsArguments(word);
    for (const std::string& word : words) KORRecord::QuoteWord(word);
  }
  Replay(text);
  return 0;
}
