/*
 * Registers the script commands that drive the simulated viewers, the repository and the journal,
 * and the expectations that check them. Each handler gets the words after the command name and
 * reports trouble by throwing: VqmCommandError when the line cannot run, VqmExpectationFailure
 * when the state found differs from the one expected. The journal is shared state outside the
 * session, and printing it with `journal` also empties it, so later expectations see only lines
 * recorded since. StartJournal ties that journal to one session until Shutdown unties it.
 */
#include "VqmBackEndCommands.h"

#include <ostream>

#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmExpectationFailure.h"
#include "VqmInOrder.h"
#include "VqmRepositoryOperations.h"
#include "VqmScriptArgs.h"
#include "VqmScriptLexer.h"
#include "VqmSession.h"
#include "kor/KORRecord.h"
#include "visquality/KORVisBaseEnv.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityTools.h"

namespace {
using Args = VqmCommandTable::Arguments;
using A = VqmScriptArgs;

// "preset=NAME", "custom {...}" or "none" for one tools slot.
std::string AppliedText(const KORVizViewer& viewer, int slot) {
  const KORVizViewer::AppliedQuality& applied = viewer.GetApplied(slot);
  switch (applied.kind) {
    case KORVizViewer::AppliedQuality::ByID: return "preset=" + VisQuality::Convert(applied.id).str();
    case KORVizViewer::AppliedQuality::ByData: return "custom " + applied.values.ToText().str();
    default: return "none";
  }
}

// Numbers pass only from 0 to 4, so 5 or -1 is refused before GetApplied is asked for such a slot;
// the VR slot is reached by its word.
int SlotOf(const std::string& word) {
  if (word == "vr") return KORVizViewer::VRSlot;
  const int slot = A::Int(word);
  if (slot < 0 || slot > 4) throw VqmCommandError("tools type must be 0 to 4 or vr, got '" + word + "'");
  return slot;
}

std::string SlotName(int slot) { return slot == KORVizViewer::VRSlot ? "vr" : std::to_string(slot); }

void CreateViewer(VqmSession& session, const Args& args) {
  if (args.empty())
    throw VqmCommandError("usage: viewer V [raytracing] [vr] [environment=NAME] [bloom=N] [outline] [version=N]");
  if (session.FindViewer(args[0])) throw VqmCommandError("viewer '" + args[0] + "' exists already");
  KORVizViewer* viewer = KORVizViewer::Create(KORString(args[0]));
  // Added before the options are applied, so a change they journal concerns a viewer the session
  // already knows. An unknown option further on fails the line but leaves the viewer in place.
  session.AddViewer(args[0], viewer);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Cuts by length without checking, so each branch must match the prefix first: "bloom=2" gives
    // "2". The version option differs from the others in that its setter takes no viewer.
    auto value = [&](const char* prefix) { return option.substr(std::string(prefix).size()); };
    if (option == "raytracing")
      viewer->SetRayTracing(true);
    else if (option == "vr")
      viewer->SetVirtualReality(true);
    else if (option == "outline")
      viewer->SetOutline(true);
    else if (option.rfind("environment=", 0) == 0)
      viewer->SetEnvironment(KORString(value("environment=")));
    else if (option.rfind("bloom=", 0) == 0)
      viewer->SetBloomType(A::Int(value("bloom=")));
    else if (option.rfind("version=", 0) == 0)
      KORVisBaseEnv::SetVisualQualityManagerVersion(A::Int(value("version=")));
    else
      throw VqmCommandError("unknown viewer option '" + option + "'");
  }
}

void Outside(VqmSession& session, const Args& args) {
  A::Need(args, 4, "outside V MODE PARAM VALUE");
  KORVizViewer* viewer = session.GetViewer(args[0]);
  // MODE only selects which tools receive the change; the viewer's own current mode is not
  // consulted.
  VisQualityTools* tools = VisQualityTools::GetTools(VisQualityTools::GetToolType(A::Mode(args[1])));
  if (!tools) throw VqmCommandError("no tools for " + args[1]);
  tools->ChangeFromOutside(viewer, KORUnicodeString(args[2]), KORUnicodeString(args[3]));
}

void Applied(VqmSession& session, const Args& args) {
  A::Need(args, 1, "applied V");
  const KORVizViewer* viewer = session.GetViewer(args[0]);
  for (int slot = 0; slot < KORVizViewer::SlotCount; ++slot)
    session.Out() << "applied " << args[0] << " tools=" << SlotName(slot) << " " << AppliedText(*viewer, slot) << "\n";
}

void ExpectApplied(VqmSession& session, const Args& args) {
  A::Need(args, 3, "expect-applied V TOOLS NAME|custom|none");
  const KORVizViewer* viewer = session.GetViewer(args[0]);
  const int slot = SlotOf(args[1]);
  const KORVizViewer::AppliedQuality& applied = viewer->GetApplied(slot);
  using Kind = KORVizViewer::AppliedQuality;
  // The words custom and none are tested before preset names, so a preset carrying either name
  // cannot be expected by it.
  bool holds = false;
  if (args[2] == "custom")
    holds = applied.kind == Kind::ByData;
  else if (args[2] == "none")
    holds = applied.kind == Kind::None;
  else
    holds = applied.kind == Kind::ByID && VisQuality::Convert(applied.id).str() == args[2];
  if (!holds)
    throw VqmExpectationFailure("applied " + args[0] + " tools=" + args[1] + " " + AppliedText(*viewer, slot));
}

void Repository(VqmSession& session, const Args& args) {
  if (args.empty()) throw VqmCommandError("usage: repository OPERATION ARGS...");
  const Args rest(args.begin() + 1, args.end());
  // An operation without an answer prints nothing. Otherwise the arguments are quoted again, so
  // that one containing blanks still reads as a single word in the output.
  if (auto answer = VqmRepositoryOperations::Call(args[0], rest)) {
    session.Out() << "repository " << args[0];
    for (const auto& word : rest) session.Out() << " " << VqmScriptLexer::Quote(word);
    session.Out() << " = " << *answer << "\n";
  }
}

void ExpectRepository(VqmSession&, const Args& args) {
  // The size is tested first because size() - 2 would wrap around for fewer than two words. VALUE
  // is a single word, so one with blanks must be quoted in the script.
  if (args.size() < 3 || args[args.size() - 2] != "=")
    throw VqmCommandError("usage: expect-repository GETTER ARGS... = VALUE");
  // Drops the getter in front and the "=" and VALUE at the end: for GETTER a b = v this leaves a
  // and b, and for GETTER = v nothing.
  const Args rest(args.begin() + 1, args.end() - 2);
  const auto answer = VqmRepositoryOperations::Call(args[0], rest);
  if (!answer) throw VqmCommandError(args[0] + " is not a getter");
  if (*answer != args.back()) throw VqmExpectationFailure(args[0] + " = " + *answer);
}

void Journal(VqmSession& session, const Args& args) {
  A::Need(args, 0, "journal");
  for (const auto& line : VisQualityJournal::Lines()) session.Out() << "journal " << line << "\n";
  VisQualityJournal::Clear();
}

void ExpectJournal(VqmSession&, const Args& args) {
  if (args.empty() || args.size() > 2) throw VqmCommandError("usage: expect-journal \"TEXT\" [N]");
  int count = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const auto& line : VisQualityJournal::Lines()) count += line.find(args[0]) != std::string::npos ? 1 : 0;
  // With N the count must match exactly, so N = 0 asserts that no line holds the text; without N
  // one line is enough.
  const bool holds = args.size() == 2 ? count == A::Int(args[1]) : count > 0;
  if (!holds) throw VqmExpectationFailure(std::to_string(count) + " journal lines contain \"" + args[0] + "\"");
}

void ExpectJournalOrder(VqmSession&, const Args& args) {
  if (args.empty()) throw VqmCommandError("usage: expect-journal-order \"TEXT1\" \"TEXT2\" ...");
  // The result is the index of the first text not found in order, so an index equal to args.size()
  // means that all were found.
  const size_t missing = VqmInOrder::FirstMissing(
      VisQualityJournal::Lines(), args,
      [](const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; });
  if (missing < args.size()) throw VqmExpectationFailure(VqmInOrder::Failure("journal line containing", args, missing));
}

void Level(VqmSession&, const Args& args) {
  A::Need(args, 2, "level NAME VALUE");
  KORRecord* record = KORRecord::GetMain();
  if (!record) throw VqmCommandError("no capture or replay runs (use --capture, or vqm replay)");
  record->SetSoftwareRecordLevel(args[0].c_str(), A::Int(args[1]));
}
}  // namespace

// The trailing true marks the commands a capture writes down for replay: those that change viewers
// or the repository. Printing, expectations and `level` are left unmarked.
void VqmBackEndCommands::Register(VqmCommandTable& ioTable) {
  ioTable.Add("viewer", CreateViewer, true);
  ioTable.Add(
      "raytracing",
      [](VqmSession& s, const Args& a) {
        A::Need(a, 2, "raytracing V on|off");
        s.GetViewer(a[0])->SetRayTracing(A::OnOff(a[1]));
      },
      true);
  ioTable.Add(
      "vr",
      [](VqmSession& s, const Args& a) {
        A::Need(a, 2, "vr V on|off");
        s.GetViewer(a[0])->SetVirtualReality(A::OnOff(a[1]));
      },
      true);
  ioTable.Add(
      "environment",
      [](VqmSession& s, const Args& a) {
        A::Need(a, 2, "environment V NAME");
        s.GetViewer(a[0])->SetEnvironment(KORString(a[1]));
      },
      true);
  ioTable.Add(
      "destroy",
      [](VqmSession& s, const Args& a) {
        A::Need(a, 1, "destroy V");
        // Destroyed while the session still lists it: after RemoveViewer the lookup by name would
        // throw. An unknown name throws here, before anything has changed.
        s.GetViewer(a[0])->Destroy();
        s.RemoveViewer(a[0]);
      },
      true);
  ioTable.Add("outside", Outside, true);
  ioTable.Add("applied", Applied);
  ioTable.Add("expect-applied", ExpectApplied);
  ioTable.Add("repository", Repository, true);
  ioTable.Add("expect-repository", ExpectRepository);
  ioTable.Add("journal", Journal);
  ioTable.Add("expect-journal", ExpectJournal);
  ioTable.Add("expect-journal-order", ExpectJournalOrder);
  ioTable.Add("level", Level);
}

void VqmBackEndCommands::StartJournal(VqmSession& ioSession) {
  VqmSession* session = &ioSession;
  // The listener keeps a bare pointer to the session, so Shutdown must run before the session goes
  // away. The trace line is printed before the session passes the line on, so it precedes anything
  // the observers print in response.
  VisQualityJournal::SetListener([session](const std::string& line) {
    if (session->Trace()) session->Out() << "trace " << line << "\n";
    session->Journaled(line);
  });
}

// Clears the listener whichever session set it; the argument is not used.
void VqmBackEndCommands::Shutdown(VqmSession&) { VisQualityJournal::SetListener(nullptr); }
