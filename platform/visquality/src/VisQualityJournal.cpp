#include "visquality/VisQualityJournal.h"

#include "visquality/VisQualityData.h"

namespace {
// A host open all day records without end; only the newest lines stay readable.
constexpr size_t kKeptLines = 100000;

// A line waiting for its value set's text (the values are shared, not copied).
struct DeferredLine {
  size_t index;
  std::string head;
  VisQualityData data;
  std::string tail;
};

struct JournalState {
  std::vector<std::string> lines;
  std::vector<DeferredLine> deferred;
  VisQualityJournal::Listener listener;

  void WriteDeferred() {
    for (const DeferredLine& line : deferred) lines[line.index] = line.head + line.data.ToText().str() + line.tail;
    deferred.clear();
  }
  // Room for one more line: the oldest tenth goes, its unread texts never written.
  void MakeRoom() {
    if (lines.size() < kKeptLines) return;
    constexpr size_t kDropped = kKeptLines / 10;
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(kDropped));
    std::erase_if(deferred, [](const DeferredLine& iLine) { return iLine.index < kDropped; });
    for (DeferredLine& line : deferred) line.index -= kDropped;
  }
};
JournalState& State() {
  static JournalState state;
  return state;
}
}  // namespace

void VisQualityJournal::Record(const std::string& iLine) {
  JournalState& state = State();
  state.MakeRoom();
  state.lines.push_back(iLine);
  if (state.listener) state.listener(iLine);
}

void VisQualityJournal::Record(const std::string& iHead, const VisQualityData& iData, const std::string& iTail) {
  JournalState& state = State();
  if (state.listener) return Record(iHead + iData.ToText().str() + iTail);
  state.MakeRoom();
  state.deferred.push_back({state.lines.size(), iHead, iData, iTail});
  state.lines.emplace_back();
}

const std::vector<std::string>& VisQualityJournal::Lines() {
  JournalState& state = State();
  state.WriteDeferred();
  return state.lines;
}

size_t VisQualityJournal::KeptLines() { return kKeptLines; }

void VisQualityJournal::Clear() {
  State().lines.clear();
  State().deferred.clear();
}

void VisQualityJournal::SetListener(Listener iListener) { State().listener = std::move(iListener); }

std::string VisQualityJournal::Quote(const std::string& iText) {
  std::string quoted = "\"";
  for (char c : iText) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}
