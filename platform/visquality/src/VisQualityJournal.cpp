/*
 * Keeps journal lines in one list for the whole process and hands each new line to a single
 * optional listener. The list and the listener share one static state, created on first use;
 * clearing the lines leaves the listener in place.
 */
#include "visquality/VisQualityJournal.h"

namespace {
// A host open all day records without end; only the newest lines stay readable.
constexpr size_t kKeptLines = 100000;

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
  // At 100000 lines the oldest 10000 go in one step, leaving 90000, so the costly shift at the
  // front happens once per 10000 records.
  if (state.lines.size() >= VisQualityJournal::KeptLines())
    state.lines.erase(state.lines.begin(), state.lines.begin() + static_cast<long>(kKeptLines / 10));
  state.lines.push_back(iLine);
  if (state.listener) state.listener(iLine);
}

const std::vector<std::string>& VisQualityJournal::Lines() { return State().lines; }

size_t VisQualityJournal::KeptLines() { return kKeptLines; }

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
