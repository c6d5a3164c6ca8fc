// Accepted user actions reach the interaction record in the script language; refused ones don't.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kor/KORCapturingFailureSink.h"

#include "kor/KORRecord.h"
#include "kor/KORRef.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSimpleCombo.h"
#include "kor/KORVidCtlSlider.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidCtlTab.h"
#include "kor/KORVidFraDialog.h"
#include "support/TestScratchPath.h"

// The tree is built before any action, then twelve user actions run against it and the file is
// compared as a whole. Eleven lines are expected, because the click on the disabled button must
// leave nothing behind.
TEST(UserActionRecord, WritesEachAcceptedActionWithItsVerb) {
  const std::string file = TestScratchPath("user-action-record.txt");
  ASSERT_TRUE(KORRecord::StartCapture(file));
  // Widgets are written under the name this function returns, so the expected lines carry
  // "panel:V1/" before each widget name. The namer is set on the class and not on one capture,
  // which is why the test sets it back to null at its end.
  KORRecord::SetPathNamer([](const KORVidWidget* w) { return std::string("panel:V1/") + w->GetName().c_str(); });

  auto root = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "Root"));
  auto* combo = new KORVidCtlSimpleCombo(root.get(), "StaticCombo");
  combo->AddItems({"Low", "High"});
  // Its place in the creation order matters: it is the second child of the root, and the test
  // finds it again as GetChild(1).
  new KORVidCtlCheckBox(root.get(), "BoolCheckBox");
  auto* tab = new KORVidCtlTab(root.get(), "RenderMode");
  new KORVidWidget(tab, "General");
  new KORVidWidget(tab, "RayTracing");
  auto* spin = new KORVidCtlSpinBox(root.get(), "IntSpinBox");
  auto* decimal = new KORVidCtlDoubleSpinBox(root.get(), "FloatSpinBox");
  // One decimal decides what is recorded: the 2.25 spun below is expected as 2.2.
  decimal->SetDecimals(1);
  auto* dialog = new KORVidFraDialog(root.get(), "Save Dialog");
  dialog->SetStandardButtons(KORVidFraDialog::AcceptAndRejectButtons);
  // The dialog is shown because a hidden one refuses user actions, and the accept and reject lines
  // would then be absent.
  dialog->SetVisibleFlag(true);
  auto* disabled = new KORVidCtlButton(root.get(), "Disabled");
  disabled->SetEnableFlag(false);

  combo->UserSelect(1);
  static_cast<KORVidCtlCheckBox*>(root->GetChild(1))->UserCheck(true);
  tab->UserSelectTab(1);
  spin->UserSpin(7);
  // A step is recorded as the value it leads to, 7 - 1 = 6, under the same verb as a direct entry,
  // so a replay needs no knowledge of the step.
  spin->UserStep(-1);
  decimal->UserSpin(2.25);
  (new KORVidCtlLineEditor(root.get(), "NameEditor"))->UserType("My preset");
  (new KORVidCtlSlider(root.get(), "IntSlider"))->UserSlide(30);
  (new KORVidCtlButton(root.get(), "AddButton"))->UserClick();
  // A refused action: no line for "Disabled" may appear between the click on AddButton and the
  // accept.
  disabled->UserClick();
  dialog->UserPressButton(KORVidFraDialog::AcceptButton);
  // Auto-close is not set, so the dialog is still shown after the accept and takes Escape, which
  // is recorded as a reject.
  dialog->UserEscape();
  // The capture is stopped before the file is read, so that the record is complete on disk.
  KORRecord::StopMain();
  KORRecord::SetPathNamer(nullptr);

  std::ifstream in(file);
  std::vector<std::string> lines;
  // Heading and end line start with '#', so this filter leaves only the actions. The quotes
  // expected below go round the whole path or text as soon as it holds a blank.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "select panel:V1/StaticCombo 1",
                       "check panel:V1/BoolCheckBox on",
                       "tab panel:V1/RenderMode 1",
                       "spin panel:V1/IntSpinBox 7",
                       "spin panel:V1/IntSpinBox 6",
                       "spin panel:V1/FloatSpinBox 2.2",
                       "type panel:V1/NameEditor \"My preset\"",
                       "slide panel:V1/IntSlider 30",
                       "click panel:V1/AddButton",
                       "accept \"panel:V1/Save Dialog\"",
                       "reject \"panel:V1/Save Dialog\"",
                   }));
  std::filesystem::remove(file);
}

// Takes one complete record, then replays shortened copies of it and two records that were never
// closed. The heading of a closed record announces its end line, which lets a cut be told from a
// script that never had one.
TEST(UserActionRecord, ACapturedRecordCutShortIsNotReplayed) {
  const std::string file = TestScratchPath("cut-record.vqm");
  ASSERT_TRUE(KORRecord::StartCapture(file));
  KORRecord::NoteHostCommand("viewer V1");
  KORRecord::NoteHostCommand("start V1");
  ASSERT_TRUE(KORRecord::StopMain());
  std::string whole;
  {
    // The inner scope closes the reader before the same file is replayed and rewritten.
    std::ifstream in(file);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(whole, "# interaction record, closed by its end line\nviewer V1\nstart V1\n# end of interaction record\n");
  ASSERT_TRUE(KORRecord::StartReplay(file));
  KORRecord::StopMain();

  // Cut anywhere before its end line (as a full disk cut records before), it is refused whole;
  // a script written by hand, without the heading, replays as it is.
  for (const std::size_t length : {whole.size() - 1, whole.find("# end"), whole.find("start")}) {
    // The three lengths drop only the final newline, the whole end line, and everything from the
    // second command on. Even the first is refused. The temporary stream is closed at the end of
    // this statement, so the text is on disk before the replay opens it.
    std::ofstream(file, std::ios::trunc) << whole.substr(0, length);
    std::string error;
    EXPECT_FALSE(KORRecord::StartReplay(file, &error)) << length;
    EXPECT_EQ(error, "cannot replay " + file +
                         ": cut short: a captured record ends with \"# end of interaction record\"; nothing of it "
                         "is replayed");
    // A refused replay must leave no current record, otherwise the next turn would start on top of
    // it.
    EXPECT_EQ(KORRecord::GetMain(), nullptr);
  }
  // A record captured before records were closed has the bare heading and replays as it is.
  std::ofstream(file, std::ios::trunc) << "# interaction record\nviewer V1\n";
  ASSERT_TRUE(KORRecord::StartReplay(file));
  KORRecord::StopMain();
  std::ofstream(file, std::ios::trunc) << "viewer V1\n";
  ASSERT_TRUE(KORRecord::StartReplay(file));
  KORRecord::Line line;
  ASSERT_TRUE(KORRecord::GetMain()->NextReplayLine(line));
  EXPECT_EQ(line.text, "viewer V1");
  // The single line has been handed out, so the second call reports the end by returning false.
  EXPECT_FALSE(KORRecord::GetMain()->NextReplayLine(line));
  KORRecord::StopMain();
  std::filesystem::remove(file);
}

// A capture that fails must report its fault once, fail again at the stop with the same text, and
// leave the older file of that name as it was.
TEST(UserActionRecord, ACaptureThatCannotWriteIsReportedAndLeavesNoRecord) {
  const std::string file = TestScratchPath("full-record.vqm");
  std::ofstream(file) << "# an older record\n";
  // In a child: the file size limit stands for a full disk.
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error instead, as it does on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    KORCapturingFailureSink sink;
    if (!KORRecord::StartCapture(file)) _exit(1);
    // Each note is 33 + 64 characters plus a newline, 98 bytes, so the 4096 bytes are used up
    // within 42 notes. The bound of 200 only keeps the loop finite if no fault is ever set.
    for (int i = 0; i < 200 && KORRecord::GetMain()->GetFault().empty(); ++i)
      KORRecord::NoteHostCommand("outside V1 StaticMode LODQuality " + std::string(64, 'x'));
    const std::string fault = KORRecord::GetMain()->GetFault();
    // The child leaves by _exit with a number of its own for each failed step, so the status
    // printed by the parent tells which one it was. It also keeps the child from running the
    // parent's exit handlers.
    if (fault.find("interaction record " + file + ": cannot be written") != 0) _exit(2);
    if (sink.Reports().size() != 1 || sink.Reports()[0].condition != fault) _exit(3);
    std::string error;
    // Stopping must return false and repeat the fault already reported, so a caller that looks
    // only at the end still learns of it.
    if (KORRecord::StopMain(&error) || error != fault) _exit(4);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "# an older record\n");
  const std::filesystem::path record(file);
  // rfind with position 0 matches only at the start of the name, so this looks for files called
  // like the record with ".partial" after it, whatever follows.
  for (const auto& entry : std::filesystem::directory_iterator(record.parent_path()))
    EXPECT_NE(entry.path().filename().string().rfind(record.filename().string() + ".partial", 0), 0u) << entry.path();
  std::filesystem::remove(file);
}

// The bad lines are a negative number, an empty text, no level, two levels and a fraction. Each
// stands second in the file, hence the ":2:" in the error, and the valid click before it must not
// be replayed either.
TEST(UserActionRecord, AReplayRefusesALevelThatIsNoCount) {
  const std::string file = TestScratchPath("record-levels.txt");
  for (const char* line : {"level NewQualityManager -5", "level NewQualityManager \"\"", "level NewQualityManager",
                           "level NewQualityManager 2 3", "level NewQualityManager 1.5"}) {
    SCOPED_TRACE(line);
    std::ofstream(file) << "click panel:V1/OKButton\n" << line << "\n";
    std::string error;
    EXPECT_FALSE(KORRecord::StartReplay(file, &error));
    EXPECT_EQ(error, file + ":2: not a level line (level NAME 0|1|2...)");
    EXPECT_EQ(KORRecord::GetMain(), nullptr);
  }
  // Zero is a valid level, and a name may begin with digits without being taken for the count.
  std::ofstream(file) << "level NewQualityManager 0\nlevel 2018QM 2\n";
  ASSERT_TRUE(KORRecord::StartReplay(file));
  // Starts at a value no level can have, so the 2 below can only come from the lookup.
  int level = -1;
  EXPECT_TRUE(KORRecord::GetMain()->GetSoftwareRecordLevel("2018QM", level));
  EXPECT_EQ(level, 2);
  KORRecord::StopMain();
  std::filesystem::remove(file);
}
