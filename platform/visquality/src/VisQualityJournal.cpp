#include "visquality/VisQualityJournal.h"

namespace {
struct JournalState {
  std::vector<std::string> lines;
  VisQualityJournal::Listener listener;
};
JournalState& State() {
  static JournalState state;
  return state;
}
}  // namespace

void VisQualityJournal::Record(const std::string& iLine) {
  JournalState& state = State();
  state.lines.push_back(iLine);
  if (state.listener) state.listener(iLine);
}

const std::vector<std::string>& VisQualityJournal::Lines() { return State().lines; }

void VisQualityJournal::Clear() { State().lines.clear(); }

void VisQualityJournal::SetListener(Listener iListener) { State().listener = std::move(iListener); }

std::string VisQualityJournal::Quote(const std::string& iText) {
  std::string quoted = "\"";
  for (char c : iText) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}
