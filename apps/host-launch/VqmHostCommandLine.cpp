/*
 * Turns a host's arguments into a VqmHostCommand, using CLI11 for the parsing and one table for
 * the options. Parse first cuts off everything after `--`, and for the studio also lifts out Qt's
 * options, because CLI11 would refuse names it was not given. AddOptions then binds the table rows
 * meant for that host or subcommand directly to the command's fields, so parsing fills them in
 * place. The operands set aside are joined on at the end, to Qt's arguments or to the list of
 * files. Help, version and refusals end in an exit status instead.
 */
#include "VqmHostCommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "VqmVersion.h"

namespace {

// Who takes an option.
enum : unsigned { kRun = 1, kReplay = 2, kStudio = 4, kVqm = kRun | kReplay, kBoth = kVqm | kStudio };

using Field = std::variant<bool VqmHostCommand::*, int VqmHostCommand::*, std::string VqmHostCommand::*,
                           std::vector<std::string> VqmHostCommand::*>;

// One table row. The type of the member pointer in `field` decides how AddOptions registers the
// option: bool as a flag, int as a checked number, string as a single value, vector as a
// repeatable one.
struct HostOption {
  const char* name;
  // Must be null exactly when `field` points to a bool: TakesValue relies on it to know whether
  // the next argument belongs to the option.
  const char* valueName;  // null for a flag
  const char* help;
  // Bits of the enum above; --capture has kRun and kStudio, so `vqm replay` refuses it.
  unsigned takers;
  Field field;
};

// The defaults quoted in the help texts are plain words. The frame counts 10 and 60 are set in
// VqmHostCommand and have to be changed in both places.
const HostOption kHostOptions[] = {
    {"--catalog", "FILE", "Quality catalogue to load (default: catalog/default-quality.json on the resource path)",
     kBoth, &VqmHostCommand::catalog},
    {"--repository", "FILE|:memory:", "Settings repository (SQLite); :memory: keeps nothing", kBoth,
     &VqmHostCommand::repository},
    {"--resources", "DIR",
     "Resource folder searched before the resource path in force; several are searched in the order given", kBoth,
     &VqmHostCommand::resources},
    {"--locale", "xx", "Locale of the message catalogs (default: en)", kBoth, &VqmHostCommand::locale},
    {"--trace", nullptr, "Print every journal line as it happens", kVqm, &VqmHostCommand::trace},
    {"--trace-events", nullptr, "Print every event as it is raised", kVqm, &VqmHostCommand::traceEvents},
    {"--capture", "RECORD", "Write an interaction record of the session", kRun | kStudio, &VqmHostCommand::capture},
    {"--replay", "RECORD", "Play an interaction record at start", kStudio, &VqmHostCommand::replayRecord},
    {"--force-new", nullptr, "Panels of the new generation whatever the process would choose", kStudio,
     &VqmHostCommand::forceNew},
    {"--destroy-on-close", nullptr, "Destroy a closed panel rather than hide it", kStudio,
     &VqmHostCommand::destroyOnClose},
    {"--open-panel", nullptr, "Open the first viewer's panel at start", kStudio, &VqmHostCommand::openPanel},
    {"--screenshot", "FILE", "Write a picture of the window after start (and replay), then exit", kStudio,
     &VqmHostCommand::screenshot},
    {"--tour", "DIR", "Play the built-in session, write a picture of each step into DIR, then exit", kStudio,
     &VqmHostCommand::tour},
    {"--scene", "GLTF_FILE", "Show this glTF 2.0 model in the 3D views instead of the built-in objects", kStudio,
     &VqmHostCommand::scene},
    {"--measure", nullptr,
     "Measure every rasterizer preset on this device and scene, print the costs and the recommendation, then exit",
     kStudio, &VqmHostCommand::measure},
    {"--no-recommend", nullptr,
     "Leave the render modes whose preset was never chosen as they are at the first start on a device", kStudio,
     &VqmHostCommand::noRecommend},
    {"--warm-up-frames", "N", "Frames drawn before each preset's measured ones (default: 10)", kStudio,
     &VqmHostCommand::warmUpFrames},
    {"--measured-frames", "N", "Frames measured per preset (default: 60)", kStudio, &VqmHostCommand::measuredFrames},
};

// Qt's own options, which QApplication reads (with one dash or two).
struct QtOption {
  // Without dashes, as FindQtOption strips them before comparing.
  const char* name;
  // Whether the following argument is the value, unless it was written with `=`.
  bool takesValue;
};

const QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

const char* const kVqmFooter =
    "Without --repository a session keeps nothing (:memory:).\n"
    "`vqm run --help` and `vqm replay --help` tell a subcommand's options alone.";

const char* const kStudioFooter =
    "Without --repository the user's settings file under the configuration folder is used.\n"
    "Without --locale the studio speaks the system's language (LC_ALL, LC_MESSAGES, LANG).\n"
    "Qt's own options (-platform NAME, -style NAME, -stylesheet FILE, -reverse ...) and whatever follows `--` go to "
    "Qt as written.\n"
    "Defining OldQualityManager in the environment shows the old quality manager in every panel.";

// Strips one or two dashes and anything from `=` on, so "-style", "--style" and "--style=fusion"
// all match "style". A lone "-" or a word without a dash gives null.
const QtOption* FindQtOption(const std::string& iArgument) {
  if (iArgument.size() < 2 || iArgument[0] != '-') return nullptr;
  std::string name = iArgument.substr(iArgument[1] == '-' ? 2 : 1);
  name = name.substr(0, name.find('='));
  for (const QtOption& option : kQtOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// Only the exact spelling matches. "--scene=a.gltf" gives false, which is right because its value
// is already part of the argument.
bool TakesValue(const std::string& iArgument) {
  for (const HostOption& option : kHostOptions)
    if (iArgument == option.name) return option.valueName != nullptr;
  return false;
}

// The arguments after the first `--`, taken out of ioArguments with it.
std::vector<std::string> TakeOperands(std::vector<std::string>& ioArguments) {
  const auto end = std::find(ioArguments.begin(), ioArguments.end(), "--");
  // Copied before the erase below invalidates the iterator. For {"x", "--", "y"} this gives {"y"}
  // and leaves {"x"}; without a `--` both the copy and the erase work on an empty range.
  std::vector<std::string> operands(end == ioArguments.end() ? end : end + 1, ioArguments.end());
  ioArguments.erase(end, ioArguments.end());
  return operands;
}

// Moves Qt's options, with their values, out of ioArguments into ioQtArguments, in their order.
void TakeQtOptions(std::vector<std::string>& ioArguments, std::vector<std::string>& ioQtArguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < ioArguments.size(); ++i) {
    const std::string& argument = ioArguments[i];
    // Qt's table is asked first, so a name present in both tables would go to Qt.
    if (const QtOption* qtOption = FindQtOption(argument)) {
      ioQtArguments.push_back(argument);
      // "-style fusion" moves two arguments, "-style=fusion" one. A value missing at the end of
      // the line is left for Qt to deal with.
      if (qtOption->takesValue && argument.find('=') == std::string::npos && i + 1 < ioArguments.size())
        ioQtArguments.push_back(ioArguments[++i]);
      continue;
    }
    // Arguments unknown to both tables are kept too, so that CLI11 can refuse them by name.
    kept.push_back(argument);
    // An option's value is never taken for one of Qt's.
    if (TakesValue(argument) && i + 1 < ioArguments.size()) kept.push_back(ioArguments[++i]);
  }
  // Replaced only now, since `argument` refers into the old vector throughout the loop.
  ioArguments = std::move(kept);
}

// Options are bound by reference to ioCommand, which must therefore outlive the parse. A field
// whose option is not given keeps the default it came with.
void AddOptions(CLI::App& ioApp, unsigned iTaker, VqmHostCommand& ioCommand) {
  for (const HostOption& option : kHostOptions) {
    if (!(option.takers & iTaker)) continue;
    std::visit(
        [&](auto field) {
          using Value = std::remove_reference_t<decltype(ioCommand.*field)>;
          // Chosen at compile time for each member type, as add_flag and add_option need different
          // calls.
          if constexpr (std::is_same_v<Value, bool>) {
            ioApp.add_flag(option.name, ioCommand.*field, option.help);
          } else {
            CLI::Option* added = ioApp.add_option(option.name, ioCommand.*field, option.help);
            // One value per occurrence: in `vqm run --resources DIR a b`, a and b stay scripts
            // instead of being swallowed as more folders. Several folders need the option
            // repeated.
            added->type_name(option.valueName)->allow_extra_args(false);
            // Given twice, the last one holds, as an environment variable set twice would.
            if constexpr (!std::is_same_v<Value, std::vector<std::string>>)
              added->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            // Zero and negative frame counts are refused while parsing.
            if constexpr (std::is_same_v<Value, int>) added->check(CLI::PositiveNumber);
          }
        },
        option.field);
  }
}

// The studio's usage line names what goes to Qt.
class StudioFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* iApp, std::string iName) const override {
    std::string usage = CLI::Formatter::make_usage(iApp, std::move(iName));
    // Puts the addition before the trailing line breaks, so that it stays on the usage line. If
    // there were nothing but line breaks, npos + 1 would wrap to 0 and it would go in front.
    const std::size_t end = usage.find_last_not_of('\n') + 1;
    return usage.insert(end, " [Qt options] [-- Qt arguments...]");
  }
};

// The one-line reason and the hint of a refused command line.
int Refuse(const std::string& iHost, const std::string& iWhy, std::ostream& iErr) {
  iErr << iHost << ": " << iWhy << "\n"
       << "Try '" << iHost << " --help' for more information.\n";
  return 2;
}

}  // namespace

std::optional<int> VqmHostCommandLine::Parse(VqmHost iHost, int iArgc, const char* const* iArgv,
                                             VqmHostCommand& ioCommand, std::ostream& iOut, std::ostream& iErr) {
  const bool studio = iHost == VqmHost::Studio;
  const std::string host = studio ? "vqm-studio" : "vqm";
  // Skips the program name; the min keeps the range valid when iArgc is 0.
  std::vector<std::string> arguments(iArgv + std::min(iArgc, 1), iArgv + iArgc);
  // Has to run before TakeQtOptions and CLI11, so that nothing behind `--` is read as an option.
  const std::vector<std::string> operands = TakeOperands(arguments);

  CLI::App app(studio ? "The desktop host of the visualization quality panel." : "Runs scripts of the vqm language.",
               host);
  app.set_version_flag("--version", host + " " + kVqmVersion);
  CLI::App* replay = nullptr;
  std::string record;
  std::vector<std::string> scripts;
  if (studio) {
    AddOptions(app, kStudio, ioCommand);
    // get_option throws for an unknown name, so both rows must stay in the table with the kStudio
    // bit.
    app.get_option("--capture")->excludes(app.get_option("--replay"));
    app.footer(kStudioFooter);
    app.formatter(std::make_shared<StudioFormatter>());
    // Fills qtArguments before the parse, so a refused command line can leave ioCommand partly
    // filled.
    TakeQtOptions(arguments, ioCommand.qtArguments);
  } else {
    CLI::App* run = app.add_subcommand("run", "Run scripts in one session");
    replay = app.add_subcommand("replay", "Play an interaction record, then scripts in the same session");
    // Exactly one of `run` and `replay` must be given; none at all is a parse error and ends in
    // Refuse.
    app.require_subcommand(1);
    // Both subcommands bind to the same command and the same `scripts`, which works because only
    // one of them can be chosen.
    AddOptions(*run, kRun, ioCommand);
    AddOptions(*replay, kReplay, ioCommand);
    // Required, but they may follow `--`: checked once that part is added.
    run->add_option("SCRIPT", scripts, "Scripts, run in order (at least one)")->type_name("");
    replay->add_option("RECORD", record, "The interaction record")->type_name("");
    replay->add_option("SCRIPT", scripts, "Scripts run after it, in order")->type_name("");
    app.footer(kVqmFooter);
  }

  std::reverse(arguments.begin(), arguments.end());  // CLI11 takes its arguments from the back
  try {
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    // The whole usage at the top (what the manual page is made of), a subcommand's after it.
    const bool inSubcommand = !app.get_subcommands().empty();
    iOut << (inSubcommand ? app.help() : app.help("", CLI::AppFormatMode::All));
    return 0;
  } catch (const CLI::CallForVersion& version) {
    iOut << version.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& error) {
    return Refuse(host, error.what(), iErr);
  }
  if (studio) {
    // The operands follow the Qt options taken out earlier; the `--` itself is not passed on.
    ioCommand.qtArguments.insert(ioCommand.qtArguments.end(), operands.begin(), operands.end());
    return std::nullopt;
  }
  ioCommand.replay = replay->parsed();
  // The record goes first, where `replay` expects it. In `vqm replay -- r s` it is empty here, and
  // the operands put r first instead.
  if (!record.empty()) ioCommand.files.push_back(record);
  ioCommand.files.insert(ioCommand.files.end(), scripts.begin(), scripts.end());
  ioCommand.files.insert(ioCommand.files.end(), operands.begin(), operands.end());
  // Checked after all three sources are joined, so `vqm run -- a` passes while `vqm run` alone is
  // refused.
  if (ioCommand.files.empty())
    return Refuse(host, ioCommand.replay ? "RECORD is required" : "SCRIPT is required", iErr);
  return std::nullopt;
}
