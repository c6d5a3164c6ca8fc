/*
 * Answers script questions about the events logged since the log was last emptied. `events` prints
 * the entries and then clears them, so it sets the point from which later expectations count; the
 * two expectations read the same log and leave it as it is. A malformed command throws
 * VqmCommandError, while a log that does not match throws VqmExpectationFailure.
 */
#include "VqmEventCommands.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmEventLog.h"
#include "VqmExpectationFailure.h"
#include "VqmInOrder.h"
#include "VqmScriptArgs.h"
#include "VqmSession.h"

namespace {
using Args = VqmCommandTable::Arguments;
using Entry = VqmEventLog::Entry;

// Digits only, so `-1` is no count and ExpectEvent takes it as a sender path. The unsigned char
// parameter keeps isdigit defined for bytes above 127.
bool IsCount(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The sender's path as the log writes it. A live widget is named by its shortest path, however
// the script spelled it; a sender gone since (a closed dialog) by the path the log printed.
std::string LoggedPath(VqmSession& session, const std::string& path) {
  if (KORVidWidget* widget = session.Paths().Find(path)) {
    const std::string shortest = session.Paths().PathOf(widget);
    return shortest.empty() ? path : shortest;
  }
  const auto& entries = session.Events().Entries();
  if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.senderPath == path; }))
    session.Paths().Resolve(path);  // names neither a widget nor a logged sender: the path's error
  return path;
}

void Events(VqmSession& session, const Args& args) {
  VqmScriptArgs::Need(args, 0, "events");
  for (const Entry& entry : session.Events().Entries()) session.Out() << "event " << VqmEventLog::Line(entry) << "\n";
  session.Events().Clear();
}

// The second word is a count only when it is all digits: `expect-event "A" 2 P` wants exactly two
// events from P, `expect-event "A" P` at least one, and `expect-event "A" 0` none. Three words
// without a count in the middle are a usage error.
void ExpectEvent(VqmSession& session, const Args& args) {
  const bool counted = args.size() >= 2 && IsCount(args[1]);
  if (args.empty() || args.size() > (counted ? 3u : 2u))
    throw VqmCommandError("usage: expect-event \"NAME\" [N] [PATH]");
  const bool bySender = args.size() == (counted ? 3u : 2u);
  const std::string sender = bySender ? LoggedPath(session, args.back()) : std::string();
  const auto& entries = session.Events().Entries();
  const auto count = std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
    return e.name == args[0] && (!bySender || e.senderPath == sender);
  });
  if (counted ? count == VqmScriptArgs::Int(args[1]) : count > 0) return;
  throw VqmExpectationFailure(std::to_string(count) + " events \"" + args[0] + "\"" +
                              (bySender ? " from " + sender : std::string()) + " since the last `events`");
}

void ExpectEventOrder(VqmSession& session, const Args& args) {
  if (args.empty()) throw VqmCommandError("usage: expect-event-order \"NAME1\" \"NAME2\" ...");
  // The index equals args.size() when every name was found. For a log of A, C, B the words A B
  // pass, while B A fail with index 1, and A A need two entries.
  const size_t missing = VqmInOrder::FirstMissing(
      session.Events().Entries(), args, [](const Entry& e, const std::string& name) { return e.name == name; });
  if (missing < args.size()) throw VqmExpectationFailure(VqmInOrder::Failure("event", args, missing));
}
}  // namespace

void VqmEventCommands::Register(VqmCommandTable& ioTable) {
  ioTable.Add("events", Events);
  ioTable.Add("expect-event", ExpectEvent);
  ioTable.Add("expect-event-order", ExpectEventOrder);
}
