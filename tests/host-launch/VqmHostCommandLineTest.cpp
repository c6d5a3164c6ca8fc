// The hosts' one option table: the command lines in use are read as before, Qt's options and
// what follows `--` reach Qt as written, help and version answer on stdout, and a refused
// command line says why in one line and a hint on stderr.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "VqmHostCommandLine.h"
#include "VqmVersion.h"

namespace {

// What one Parse call left behind. An empty status means the command line was accepted and command
// is filled in; 0 means help or version was answered, and 2 that the command line was refused. The
// two streams are kept apart, so a test can tell which was written to.
struct Outcome {
  std::optional<int> status;
  VqmHostCommand command;
  std::string out;
  std::string err;
};

Outcome Parse(VqmHost iHost, std::vector<std::string> iArguments) {
  // The program name takes the place of argv[0], so the tests list only what follows it.
  iArguments.insert(iArguments.begin(), iHost == VqmHost::Vqm ? "vqm" : "vqm-studio");
  std::vector<const char*> argv;
  argv.reserve(iArguments.size());
  // argv points into the strings of iArguments, which is why the name is inserted first and
  // nothing is added afterwards: a vector that grows may move its strings and leave these pointers
  // dangling. The loop variable must be a reference for the same reason.
  for (const std::string& argument : iArguments) argv.push_back(argument.c_str());
  Outcome outcome;
  std::ostringstream out, err;
  // No null pointer follows the last entry of argv, unlike in main, so the count alone bounds it.
  outcome.status =
      VqmHostCommandLine::Parse(iHost, static_cast<int>(argv.size()), argv.data(), outcome.command, out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

using Strings = std::vector<std::string>;

TEST(VqmHostCommandLine, VqmReadsTheCommandLinesInUse) {
  // Options and scripts may be mixed. --trace-events and --trace take no value, so a.vqm and b.vqm
  // are scripts, kept in the order given. --resources may be repeated and gathers its values in
  // order.
  const Outcome scripts = Parse(VqmHost::Vqm, {"run", "--resources", "first", "--resources", "second", "--trace-events",
                                               "a.vqm", "--trace", "b.vqm"});
  // This asks whether a status is present, not whether it is nonzero: a 0, as help gives, would
  // fail here too.
  ASSERT_FALSE(scripts.status) << scripts.err;
  EXPECT_FALSE(scripts.command.replay);
  EXPECT_EQ(scripts.command.resources, (Strings{"first", "second"}));
  EXPECT_EQ(scripts.command.files, (Strings{"a.vqm", "b.vqm"}));
  EXPECT_TRUE(scripts.command.trace);
  EXPECT_TRUE(scripts.command.traceEvents);

  const Outcome capture =
      Parse(VqmHost::Vqm, {"run", "--resources", "fixtures", "--capture", "record.vqm", "--repository",
                           "settings.sqlite", "--catalog", "c.json", "--locale", "fr", "session.vqm"});
  ASSERT_FALSE(capture.status) << capture.err;
  EXPECT_EQ(capture.command.capture, "record.vqm");
  EXPECT_EQ(capture.command.repository, "settings.sqlite");
  EXPECT_EQ(capture.command.catalog, "c.json");
  EXPECT_EQ(capture.command.locale, "fr");
  EXPECT_EQ(capture.command.files, (Strings{"session.vqm"}));

  const Outcome replay = Parse(VqmHost::Vqm, {"replay", "--resources", "fixtures", "record.vqm", "check.vqm"});
  ASSERT_FALSE(replay.status) << replay.err;
  EXPECT_TRUE(replay.command.replay);
  EXPECT_EQ(replay.command.files, (Strings{"record.vqm", "check.vqm"}));
}

TEST(VqmHostCommandLine, DoubleDashEndsTheOptions) {
  // After the double dash even the spelling of a known option is a file name: trace stays false
  // and --trace lands in files. The double dash itself is dropped.
  const Outcome vqm = Parse(VqmHost::Vqm, {"run", "a.vqm", "--", "--trace", "-platform"});
  ASSERT_FALSE(vqm.status) << vqm.err;
  EXPECT_FALSE(vqm.command.trace);
  EXPECT_EQ(vqm.command.files, (Strings{"a.vqm", "--trace", "-platform"}));

  // The --trace before the double dash is still an option, while --record.vqm after it can serve
  // as the record despite its dashes.
  const Outcome record = Parse(VqmHost::Vqm, {"replay", "--trace", "--", "--record.vqm", "check.vqm"});
  ASSERT_FALSE(record.status) << record.err;
  EXPECT_EQ(record.command.files, (Strings{"--record.vqm", "check.vqm"}));

  // vqm-studio takes no files, so what follows the double dash goes to qtArguments. --tour would
  // otherwise have taken shots as its value, so an empty tour shows that the parser had stopped
  // reading options.
  const Outcome studio = Parse(VqmHost::Studio, {"--open-panel", "--", "--tour", "shots", "-anything"});
  ASSERT_FALSE(studio.status) << studio.err;
  EXPECT_TRUE(studio.command.tour.empty());
  EXPECT_EQ(studio.command.qtArguments, (Strings{"--tour", "shots", "-anything"}));
}

TEST(VqmHostCommandLine, StudioReadsTheCommandLinesInUse) {
  const Outcome tour = Parse(VqmHost::Studio, {"--force-new", "--repository", ":memory:", "--tour", "shots"});
  ASSERT_FALSE(tour.status) << tour.err;
  EXPECT_TRUE(tour.command.forceNew);
  EXPECT_EQ(tour.command.repository, ":memory:");
  EXPECT_EQ(tour.command.tour, "shots");
  EXPECT_TRUE(tour.command.qtArguments.empty());

  const Outcome replay = Parse(VqmHost::Studio, {"--repository", ":memory:", "--replay", "record.vqm", "--screenshot",
                                                 "shot.png", "--destroy-on-close", "--open-panel"});
  ASSERT_FALSE(replay.status) << replay.err;
  EXPECT_EQ(replay.command.replayRecord, "record.vqm");
  EXPECT_EQ(replay.command.screenshot, "shot.png");
  EXPECT_TRUE(replay.command.destroyOnClose);
  EXPECT_TRUE(replay.command.openPanel);

  const Outcome measure = Parse(VqmHost::Studio, {"--measure", "--scene", "car.gltf", "--measured-frames", "3"});
  ASSERT_FALSE(measure.status) << measure.err;
  EXPECT_TRUE(measure.command.measure);
  EXPECT_EQ(measure.command.scene, "car.gltf");
  EXPECT_EQ(measure.command.measuredFrames, 3);
  // --warm-up-frames was not given, so 10 is its default, and the 3 given for the measured frames
  // leaves it alone.
  EXPECT_EQ(measure.command.warmUpFrames, 10);
  EXPECT_FALSE(measure.command.noRecommend);

  const Outcome quiet = Parse(VqmHost::Studio, {"--no-recommend"});
  ASSERT_FALSE(quiet.status) << quiet.err;
  EXPECT_TRUE(quiet.command.noRecommend);
}

TEST(VqmHostCommandLine, StudioHandsQtItsOwnOptionsAsWritten) {
  // The parser has to know which of Qt's options take a value. -platform takes offscreen, which
  // would otherwise be refused as a stray argument; -style=Fusion carries its value with it;
  // --reverse takes none, or it would swallow --screenshot.
  const Outcome outcome =
      Parse(VqmHost::Studio, {"-platform", "offscreen", "--open-panel", "-style=Fusion", "--reverse", "--screenshot",
                              "-widgetcount.png", "--qwindowtitle", "Studio"});
  ASSERT_FALSE(outcome.status) << outcome.err;
  EXPECT_TRUE(outcome.command.openPanel);
  // An option's value is its own, even when it reads like one of Qt's options.
  EXPECT_EQ(outcome.command.screenshot, "-widgetcount.png");
  EXPECT_EQ(outcome.command.qtArguments,
            (Strings{"-platform", "offscreen", "-style=Fusion", "--reverse", "--qwindowtitle", "Studio"}));
}

TEST(VqmHostCommandLine, AnOptionGivenTwiceKeepsItsLastValue) {
  // Unlike --resources, which gathers its values, --locale holds one: fr replaces de and no error
  // is raised.
  const Outcome outcome = Parse(VqmHost::Studio, {"--locale", "de", "--locale", "fr"});
  ASSERT_FALSE(outcome.status) << outcome.err;
  EXPECT_EQ(outcome.command.locale, "fr");
}

struct Refused {
  VqmHost host;
  Strings arguments;
  const char* why;  // part of the one line that says why
};

class VqmHostCommandLineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(VqmHostCommandLineRefuses, WithOneLineAndAHintOnStderrAndStatusTwo) {
  const Refused& refused = GetParam();
  const Outcome outcome = Parse(refused.host, refused.arguments);
  ASSERT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  const std::string host = refused.host == VqmHost::Vqm ? "vqm" : "vqm-studio";
  const std::size_t firstLineEnd = outcome.err.find('\n');
  ASSERT_NE(firstLineEnd, std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.substr(0, firstLineEnd).find(refused.why), std::string::npos) << outcome.err;
  // What follows the first newline must be the hint to the letter, so a reason spread over two
  // lines fails. The check on npos above keeps the + 1 from wrapping round to 0.
  EXPECT_EQ(outcome.err.substr(firstLineEnd + 1), "Try '" + host + " --help' for more information.\n");
}

// The less obvious rows: a lone double dash after run names no script; --capture belongs to run
// and is refused under replay; each host refuses options of the other, such as --tour for vqm and
// --trace for vqm-studio; 0 is too few measured frames and "many" is no number; --capture and
// --replay may not come together.
INSTANTIATE_TEST_SUITE_P(
    Cases, VqmHostCommandLineRefuses,
    testing::Values(Refused{VqmHost::Vqm, {}, "subcommand is required"},
                    Refused{VqmHost::Vqm, {"play", "a.vqm"}, "subcommand is required"},
                    Refused{VqmHost::Vqm, {"run", "--"}, "SCRIPT is required"},
                    Refused{VqmHost::Vqm, {"run"}, "SCRIPT is required"},
                    Refused{VqmHost::Vqm, {"replay"}, "RECORD is required"},
                    Refused{VqmHost::Vqm, {"run", "--bogus", "a.vqm"}, "--bogus"},
                    Refused{VqmHost::Vqm, {"run", "a.vqm", "--catalog"}, "--catalog"},
                    Refused{VqmHost::Vqm, {"replay", "--capture", "again.vqm", "record.vqm"}, "--capture"},
                    Refused{VqmHost::Vqm, {"run", "--tour", "shots", "a.vqm"}, "--tour"},
                    Refused{VqmHost::Vqm, {"run", "-platform", "offscreen", "a.vqm"}, "-platform"},
                    Refused{VqmHost::Studio, {"--bogus"}, "--bogus"}, Refused{VqmHost::Studio, {"--trace"}, "--trace"},
                    Refused{VqmHost::Studio, {"stray.vqm"}, "stray.vqm"},
                    Refused{VqmHost::Studio, {"--screenshot"}, "--screenshot"},
                    Refused{VqmHost::Studio, {"--measure", "--measured-frames", "0"}, "--measured-frames"},
                    Refused{VqmHost::Studio, {"--measure", "--warm-up-frames", "many"}, "--warm-up-frames"},
                    Refused{VqmHost::Vqm, {"run", "--measure", "a.vqm"}, "--measure"},
                    Refused{VqmHost::Vqm, {"run", "--no-recommend", "a.vqm"}, "--no-recommend"},
                    Refused{
                        VqmHost::Studio, {"--capture", "a.vqm", "--replay", "b.vqm"}, "--capture excludes --replay"}));

TEST(VqmHostCommandLine, HelpTellsEachHostItsOwnOptionsOnStdout) {
  // shown and hidden are plain substrings of the help text. A hidden --trace therefore also rules
  // out --trace-events, while a shown --trace would be satisfied by --trace-events alone.
  const struct {
    VqmHost host;
    Strings arguments;
    Strings shown;
    Strings hidden;
  } cases[] = {
      {VqmHost::Vqm,
       {"--help"},
       {"run", "replay", "--catalog", "--resources", "--trace-events", "--capture"},
       {"--tour"}},
      {VqmHost::Vqm, {"replay", "-h"}, {"RECORD", "--trace"}, {"--capture", "--tour"}},
      {VqmHost::Studio,
       {"--help"},
       {"--repository", "--locale", "--replay", "--screenshot", "--tour", "--force-new", "-platform"},
       {"--trace"}},
  };
  for (const auto& helped : cases) {
    const Outcome outcome = Parse(helped.host, helped.arguments);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
    EXPECT_NE(outcome.out.find("Usage:"), std::string::npos) << outcome.out;
    for (const std::string& option : helped.shown) EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    for (const std::string& option : helped.hidden) EXPECT_EQ(outcome.out.find(option), std::string::npos) << option;
  }
}

TEST(VqmHostCommandLine, VersionIsTheProductsOnStdout) {
  for (const VqmHost host : {VqmHost::Vqm, VqmHost::Studio}) {
    const Outcome outcome = Parse(host, {"--version"});
    ASSERT_EQ(outcome.status, 0);
    // The whole output is compared, so it must be the host's name, a space, the version and one
    // newline. For vqm, --version also works without the subcommand that is otherwise required.
    EXPECT_EQ(outcome.out, std::string(host == VqmHost::Vqm ? "vqm " : "vqm-studio ") + kVqmVersion + "\n");
    EXPECT_TRUE(outcome.err.empty());
  }
}

}  // namespace
