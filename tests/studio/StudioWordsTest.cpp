// The studio's own views in the words a person reads: the viewer page names presets as the
// panel does and tells the user's own from the built-in ones, and the status bar says what
// happened, for a while, and a failure until a later action.
#include <QStatusBar>
#include <QTemporaryDir>

#include "StudioStatusMessages.h"
#include "StudioTestSupport.h"

namespace {
struct Step {
  const char* line;
  const char* status;
  const char* caption;
};
}  // namespace

class StudioWordsTest : public StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    ASSERT_TRUE(window->SetPanelOpen(true));
    Settle();
  }

  // Each line as its own action; what the status bar and the page then say.
  void Play(const std::vector<Step>& iSteps) {
    for (const Step& step : iSteps) {
      Run(step.line);
      EXPECT_EQ(Status().toStdString(), step.status) << step.line;
      EXPECT_TRUE(Page()->PreviewCaption().startsWith(step.caption))
          << step.line << ": " << Page()->PreviewCaption().toStdString();
      Settle();
    }
  }
};

TEST_F(StudioWordsTest, PresetsShowByTheirNamesAndTheStatusBarSaysWhatHappened) {
  const int presentation = Shown<QComboBox>("panel:V1/StaticCombo")->findText("Presentation");
  ASSERT_GE(presentation, 0);
  Play({
      {"select panel:V1/StaticCombo 2", "Applied \"High\" to the still view of V1",
       "Still view: High (built-in preset) — "},
      // A step that tells nothing leaves the last words.
      {"check panel:V1/AdvancedSwitch on", "Applied \"High\" to the still view of V1",
       "Still view: High (built-in preset) — "},
      {"check panel:V1/PresetEditor/AllowSSAO/BoolCheckBox off", "Applied edited values to the still view of V1",
       "Still view: Modified (matches no preset) — "},
      {"click panel:V1/PresetEditor/SavePreset", "Applied edited values to the still view of V1",
       "Still view: Modified"},
      {"type dialog:SavePresetDialog/NameEditor \"Evening review\"", "Applied edited values to the still view of V1",
       "Still view: Modified"},
      // The save then applies the saved preset: what the action achieved is what it says.
      {"accept dialog:SavePresetDialog", "Saved \"Evening review\" for the still view",
       "Still view: Evening review (your saved preset) — "},
      {"click panel:V1/OKButton", "Saved \"Evening review\" for the still view", "Still view: Evening review"},
      {qPrintable(QString("select panel:V1/StaticCombo %1").arg(presentation)),
       "Applied \"Presentation\" to the still view of V1", "Still view: Presentation (your user preset) — "},
      {"outside V1 StaticMode ShadowMapSize 256", "Shadow map size of the still view of V1 changed from outside",
       "Still view: Modified (matches no preset) — "},
      {"raytracing V1 on", "Shadow map size of the still view of V1 changed from outside",
       "Ray tracing: Standard (built-in preset)"},
  });
}

TEST_F(StudioWordsTest, AFailureStaysOverWhatTheSameActionSaysNext) {
  // Refused by the back-end, then the session goes on within the same action.
  Run("repository SetPresetName Modified x StaticMode");
  const QString failure = Status();
  ASSERT_TRUE(failure.startsWith("report ")) << failure.toStdString();
  Run("select panel:V1/StaticCombo 2");
  EXPECT_EQ(Status(), failure);
  Settle();
  Run("select panel:V1/StaticCombo 1");
  EXPECT_EQ(Status().toStdString(), "Applied \"Medium\" to the still view of V1");
}

TEST(StudioStatusMessages, AMessageClearsAfterAWhileAndAFailureStays) {
  QStatusBar bar;
  StudioStatusMessages messages(&bar, std::chrono::milliseconds(20));
  messages.Tell("Saved \"Evening review\" for the still view");
  EXPECT_EQ(messages.Current(), "Saved \"Evening review\" for the still view");
  QTRY_VERIFY(messages.Current().isEmpty());

  messages.Tell("error: no viewer", StudioStatusMessages::Failure);
  messages.Tell("Applied \"High\" to the still view of V1", StudioStatusMessages::Detail);
  EXPECT_EQ(messages.Current(), "error: no viewer") << "the failing action's details do not hide it";
  QTest::qWait(100);
  EXPECT_EQ(messages.Current(), "error: no viewer");
  // The next action's words replace it.
  messages.Tell("Applied \"High\" to the still view of V1", StudioStatusMessages::Detail);
  EXPECT_EQ(messages.Current(), "Applied \"High\" to the still view of V1");

  // Within one action, what it achieved outweighs its details.
  QTest::qWait(1);
  messages.Tell("Saved \"Mine\" for the still view");
  messages.Tell("Applied \"Mine\" to the still view of V1", StudioStatusMessages::Detail);
  EXPECT_EQ(messages.Current(), "Saved \"Mine\" for the still view");
}
