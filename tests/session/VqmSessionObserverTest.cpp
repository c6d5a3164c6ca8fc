// What a host hears from its session, kind by kind with its fields, as script lines and a
// person's actions change the viewers, the panels, the settings window and the repository.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "VqmSessionHost.h"
#include "VqmSessionObserver.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityRepository.h"

namespace {
// Every call but the journal's lines, the events and the reports, each as one text.
class Heard : public VqmSessionObserver {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> journal;
  std::vector<std::string> events;
  std::vector<KORFailureReport> reports;

  void JournalLine(const std::string& iLine) override { journal.push_back(iLine); }
  void EventRaised(const std::string& iName, const std::string& iSenderClass, const std::string& iPath) override {
    events.push_back(iName + " " + iSenderClass + " " + iPath);
  }
  void FailureReported(const KORFailureReport& iReport) override { reports.push_back(iReport); }
  void CommandFailed(int iNumber, const std::string& iReason) override {
    calls.push_back("CommandFailed " + std::to_string(iNumber) + " " + iReason);
  }
  void ExpectationFailed(int iNumber, const std::string& iFound) override {
    calls.push_back("ExpectationFailed " + std::to_string(iNumber) + " " + iFound);
  }
  void FileFailed(const std::string& iReason) override { calls.push_back("FileFailed " + iReason); }
  void ViewerAdded(const std::string& iName, KORVizViewer& iViewer) override {
    calls.push_back("ViewerAdded " + iName + " " + iViewer.GetName().str());
  }
  void ViewerChanged(const std::string& iName, KORVizViewer&) override { calls.push_back("ViewerChanged " + iName); }
  void ViewerRemoved(const std::string& iName, KORVizViewer& iViewer) override {
    calls.push_back("ViewerRemoved " + iName + (iViewer.IsDestroyed() ? " destroyed" : ""));
  }
  void PanelOpened(const std::string& iViewer) override { calls.push_back("PanelOpened " + iViewer); }
  void PanelClosed(const std::string& iViewer) override { calls.push_back("PanelClosed " + iViewer); }
  void SettingsOpened() override { calls.push_back("SettingsOpened"); }
  void SettingsClosed() override { calls.push_back("SettingsClosed"); }
  void RepositoryWritten() override { calls.push_back("RepositoryWritten"); }

  // The calls since the last look.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

// One script line and the calls it must make heard, in order.
struct Step {
  const char* line;
  Calls heard;
};

class VqmSessionObserverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
    host = std::make_unique<VqmSessionHost>(out, errors, false);
    host->Session().AddObserver(&heard);
  }
  void TearDown() override {
    host->Session().RemoveObserver(&heard);
    host.reset();
  }

  bool Run(const std::string& iLine) { return host->Runner().RunLine(++number, iLine); }
  void RunAll(std::initializer_list<const char*> iLines) {
    for (const char* line : iLines) ASSERT_TRUE(Run(line)) << line << ": " << errors.str();
  }

  // Each line in turn, with the calls heard that the filter keeps.
  void Play(const std::vector<Step>& iSteps, const std::function<bool(const std::string&)>& iKeeps) {
    for (const Step& step : iSteps) {
      ASSERT_TRUE(Run(step.line)) << step.line << ": " << errors.str();
      Calls calls = heard.Take();
      calls.erase(std::remove_if(calls.begin(), calls.end(), [&](const std::string& call) { return !iKeeps(call); }),
                  calls.end());
      EXPECT_EQ(calls, step.heard) << step.line;
    }
  }

  std::ostringstream out, errors;
  Heard heard;
  std::unique_ptr<VqmSessionHost> host;
  int number = 0;
};
}  // namespace

TEST_F(VqmSessionObserverTest, ViewersAreToldAsTheyAreMadeChangedAndDestroyed) {
  Play(
      {
          {"viewer V1", {"ViewerAdded V1 V1"}},
          {"raytracing V1 on", {"ViewerChanged V1"}},
          {"environment V1 \"Dark Review\"", {"ViewerChanged V1"}},
          {"raytracing V1 on", {}},  // no change, nothing journaled
          {"destroy V1", {"ViewerChanged V1", "ViewerRemoved V1 destroyed"}},
      },
      [](const std::string&) { return true; });
  EXPECT_EQ(heard.journal.at(0), "SetRayTracing on viewer=V1");
  EXPECT_EQ(heard.journal.at(1), "SetEnvironment name=\"Dark Review\" viewer=V1");
}

TEST_F(VqmSessionObserverTest, APanelIsOpenWhileStartedAndShownHoweverItCloses) {
  RunAll({"viewer V1", "viewer V2"});
  heard.Take();
  Play(
      {
          {"start V1", {"PanelOpened V1"}},
          {"start V2", {"PanelOpened V2"}},
          // The person's close box hides the panel, which stays started: stopping it tells nothing more.
          {"close V1", {"PanelClosed V1"}},
          {"stop V1", {}},
          {"stop V2", {"PanelClosed V2"}},
          {"start V1", {"PanelOpened V1"}},
          // The viewer's end ends its panel before the viewer goes.
          {"destroy V1", {"PanelClosed V1", "ViewerRemoved V1 destroyed"}},
      },
      // Only the panels and the viewers' ends: a first panel also writes the repository's defaults.
      [](const std::string& call) { return call.rfind("Panel", 0) == 0 || call.rfind("ViewerRemoved", 0) == 0; });
  // The close box's event, from the panel still named by its path.
  EXPECT_NE(std::find(heard.events.begin(), heard.events.end(), "Closed VisQualityManagementPanel panel:V1"),
            heard.events.end());
}

TEST_F(VqmSessionObserverTest, TheSettingsWindowAndTheRepositoryWritesAreTold) {
  RunAll({"repository SetLastPreset High StaticMode"});
  EXPECT_EQ(heard.Take(), Calls{"RepositoryWritten"});
  EXPECT_EQ(heard.journal.back(), "Repository SetLastPreset mode=StaticMode id=High");
  // The same value again: journaled, but nothing stored changed.
  RunAll({"repository SetLastPreset High StaticMode"});
  EXPECT_EQ(heard.Take(), Calls{});
  EXPECT_EQ(heard.journal.size(), 2u);

  RunAll({"settings open", "settings close"});
  EXPECT_EQ(heard.Take(), (Calls{"SettingsOpened", "SettingsClosed"}));
}

TEST_F(VqmSessionObserverTest, FailuresComeWithTheirFieldsAndThePrintedTextStaysAsItWas) {
  RunAll({"viewer V1"});
  heard.Take();
  EXPECT_TRUE(Run("repository SetPresetName Modified x StaticMode"));
  ASSERT_EQ(heard.reports.size(), 1u);
  EXPECT_EQ(heard.reports[0].condition, "iID != VisQuality::Modified");
  EXPECT_NE(heard.reports[0].file.find("VisQualityRepository.cpp"), std::string::npos) << heard.reports[0].file;
  EXPECT_GT(heard.reports[0].line, 0);

  EXPECT_FALSE(Run("outside V1 NoSuchMode ShadowMapSize 256"));
  EXPECT_FALSE(Run("expect-started V1 true"));
  EXPECT_EQ(host->Runner().RunFile("/nonexistent/script.vqm"), 1);
  EXPECT_EQ(heard.Take(),
            (Calls{"CommandFailed 3 unknown render mode 'NoSuchMode'", "ExpectationFailed 4 started V1 false",
                   "FileFailed cannot read script /nonexistent/script.vqm"}));

  EXPECT_EQ(out.str(), "report \"iID != VisQuality::Modified\" VisQualityRepository.cpp:" +
                           std::to_string(heard.reports[0].line) + "\n");
  EXPECT_EQ(errors.str(),
            "error: line 3: unknown render mode 'NoSuchMode'\n"
            "expect failed: line 4: started V1 false\n"
            "error: cannot read script /nonexistent/script.vqm\n");
}

TEST_F(VqmSessionObserverTest, AnObserverRemovedWhileOthersAreToldHearsNothingMore) {
  // The first observer removes the second on its first call.
  struct Remover : VqmSessionObserver {
    VqmSession* session = nullptr;
    VqmSessionObserver* other = nullptr;
    void ViewerAdded(const std::string&, KORVizViewer&) override { session->RemoveObserver(other); }
  } remover;
  remover.session = &host->Session();
  remover.other = &heard;
  host->Session().RemoveObserver(&heard);
  host->Session().AddObserver(&remover);
  host->Session().AddObserver(&heard);
  RunAll({"viewer V1", "raytracing V1 on"});
  host->Session().RemoveObserver(&remover);
  EXPECT_EQ(heard.Take(), Calls{});
  EXPECT_TRUE(heard.journal.empty());
}
