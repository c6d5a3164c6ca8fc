/*
 * Runs VisQualityRepository operations chosen by name from a script. Call looks the name up in one
 * table, checks the number of words and runs the entry's function, which converts each word
 * through VqmScriptArgs and turns the answer back into text. Conversion happens before the
 * repository is called, so a bad word throws without changing anything.
 */
#include "VqmRepositoryOperations.h"

#include <functional>
#include <map>

#include "VqmCommandError.h"
#include "VqmScriptArgs.h"
#include "visquality/VisQualityRepository.h"

namespace {
using A = VqmScriptArgs;
using Words = std::vector<std::string>;
using R = VisQualityRepository;

// One row of the table. The functions index their words without testing the size, so count must
// cover the highest index used plus one; Call compares it before running them. The usage text
// should name the same words in the same order, as it is what the user is shown.
struct Operation {
  const char* usage;  // the arguments, for messages
  size_t count;
  std::function<std::optional<std::string>(const Words&)> call;
};

// The overload is picked by the getter's return type. A plain char pointer would convert to bool
// here and print as true, so text answers are passed on as strings instead.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(VisQuality::PresetID id) { return VisQuality::Convert(id).str(); }
std::string Text(const VisQualityData& data) { return data.ToText().str(); }

// A refused change is the repository's own failure report, not a script error: scripts check
// refusals with expect-report.
std::optional<std::string> Stored(bool) { return std::nullopt; }

// Built on the first call and shared afterwards. Word order follows each C++ call and is not
// uniform: SetLastPreset takes ID MODE, but SetCustomProfilePresetID takes MODE ID. When two words
// are bad, which one the error names is open, since C++ does not fix the order in which arguments
// are evaluated.
const std::map<std::string, Operation>& Operations() {
  static const std::map<std::string, Operation> operations = {
      {"GetPresetData",
       {"ID MODE", 2, [](const Words& w) { return Text(R::GetPresetData(A::Preset(w[0]), A::Mode(w[1]))); }}},
      {"SetPresetData",
       {"ID DATA MODE", 3,
        [](const Words& w) { return Stored(R::SetPresetData(A::Preset(w[0]), A::Data(w[1]), A::Mode(w[2]))); }}},
      {"GetPresetName",
       {"ID MODE", 2, [](const Words& w) { return R::GetPresetName(A::Preset(w[0]), A::Mode(w[1])).str(); }}},
      {"SetPresetName",
       {"ID NAME MODE", 3,
        [](const Words& w) {
          // The name goes to the repository as typed, without a check here, unlike the id and mode
          // beside it.
          return Stored(R::SetPresetName(A::Preset(w[0]), KORUnicodeString(w[1]), A::Mode(w[2])));
        }}},
      {"GetIsActive",
       {"ID MODE", 2, [](const Words& w) { return Text(R::GetIsActive(A::Preset(w[0]), A::Mode(w[1]))); }}},
      {"SetIsActive",
       {"ID BOOL MODE", 3,
        [](const Words& w) { return Stored(R::SetIsActive(A::Preset(w[0]), A::Bool(w[1]), A::Mode(w[2]))); }}},
      {"GetIsVQMPresetActive",
       {"ID MODE", 2, [](const Words& w) { return Text(R::GetIsVQMPresetActive(A::Preset(w[0]), A::Mode(w[1]))); }}},
      {"SetIsVQMPresetActive",
       {"ID BOOL MODE", 3,
        [](const Words& w) { return Stored(R::SetIsVQMPresetActive(A::Preset(w[0]), A::Bool(w[1]), A::Mode(w[2]))); }}},
      {"SetVQMPresetName",
       {"ID NAME MODE", 3,
        [](const Words& w) {
          return Stored(R::SetVQMPresetName(A::Preset(w[0]), KORUnicodeString(w[1]), A::Mode(w[2])));
        }}},
      {"SetCustomPresetData",
       {"MODE DATA ID", 3,
        [](const Words& w) { return Stored(R::SetCustomPresetData(A::Mode(w[0]), A::Data(w[1]), A::Preset(w[2]))); }}},
      {"IsCustomPresetSet", {"MODE", 1, [](const Words& w) { return Text(R::IsCustomPresetSet(A::Mode(w[0]))); }}},
      {"GetCustomProfilePresetID",
       {"MODE", 1, [](const Words& w) { return Text(R::GetCustomProfilePresetID(A::Mode(w[0]))); }}},
      {"SetCustomProfilePresetID",
       {"MODE ID", 2,
        [](const Words& w) { return Stored(R::SetCustomProfilePresetID(A::Mode(w[0]), A::Preset(w[1]))); }}},
      {"GetPresetLinked", {"MODE", 1, [](const Words& w) { return Text(R::GetPresetLinked(A::Mode(w[0]))); }}},
      {"SetPresetLinked",
       {"MODE BOOL", 2, [](const Words& w) { return Stored(R::SetPresetLinked(A::Mode(w[0]), A::Bool(w[1]))); }}},
      {"GetLastPreset", {"MODE", 1, [](const Words& w) { return Text(R::GetLastPreset(A::Mode(w[0]))); }}},
      {"SetLastPreset",
       {"ID MODE", 2, [](const Words& w) { return Stored(R::SetLastPreset(A::Preset(w[0]), A::Mode(w[1]))); }}},
      {"GetOverrideData", {"MODE", 1, [](const Words& w) { return Text(R::GetOverrideData(A::Mode(w[0]))); }}},
      {"SetOverrideData",
       {"MODE DATA", 2, [](const Words& w) { return Stored(R::SetOverrideData(A::Mode(w[0]), A::Data(w[1]))); }}},
      {"GetOverrideParameters",
       {"MODE", 1, [](const Words& w) { return VqmScriptArgs::NamesText(R::GetOverrideParameters(A::Mode(w[0]))); }}},
      {"SetOverrideParameters",
       {"NAMES MODE", 2,
        [](const Words& w) { return Stored(R::SetOverrideParameters(A::Names(w[0]), A::Mode(w[1]))); }}},
  };
  return operations;
}
}  // namespace

// A result without a value means a setter ran, whether or not the repository accepted the change.
// `SetIsActive` with two words fails the count of 3 and throws "usage: repository SetIsActive ID
// BOOL MODE".
std::optional<std::string> VqmRepositoryOperations::Call(const std::string& iOperation, const Words& iArgs) {
  auto it = Operations().find(iOperation);
  if (it == Operations().end()) throw VqmCommandError("unknown repository operation '" + iOperation + "'");
  if (iArgs.size() != it->second.count)
    throw VqmCommandError("usage: repository " + iOperation + " " + it->second.usage);
  return it->second.call(iArgs);
}
