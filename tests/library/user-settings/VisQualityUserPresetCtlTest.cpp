#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UserSettingTestSupport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORSYPEvent.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPWeakMethodHandler.h"
#include "kor/KORVidGPLabel.h"
#include "support/OwnProcess.h"

namespace {
using Row = VisQualityUserPresetCtl;
using RowPtr = std::unique_ptr<Row, DestroyWidget>;

RowPtr MakeRow(const char* iName, const VisQualityData& iData = VisQualityData()) {
  RowPtr row(Row::Create("Row"));
  row->SetName(iName);
  row->SetPresetData(iData);
  return row;
}

// Logs the row's property notifications and its two events into one sequence.
class RowLog : public PropertyLog {
 public:
  explicit RowLog(Row* iRow) {
    Listen(iRow);
    for (KORSYPEvent* event : {Row::RenamePreset(), Row::DeletePreset()}) {
      auto handler = KORRef<KORSYPWeakMethodHandler>::Adopt(
          new KORSYPWeakMethodHandler(iRow, [this, event](KORBaseUnknown*, KORBaseUnknown* sender, KORSYPEventArgs*) {
            names.push_back(std::string("event ") + event->GetName() +
                            " name=" + KORCast<Row>(sender)->GetName().str());
          }));
      iRow->AddHandler(event, handler.get());
    }
  }
};

class UserPresetRowTest : public UserSettingTest {};

// A rename announces the new name before the page hears of it, so the page judges the new name;
// the same name again is no rename. Typing in the name field is a rename.
TEST_F(UserPresetRowTest, ARenameAnnouncesTheNameThenRaisesRenamePresetOnce) {
  auto row = MakeRow("Fast");
  RowLog log(row.get());

  row->SetName("Fast");
  EXPECT_TRUE(log.names.empty());

  ASSERT_TRUE(Type(row.get(), "Slow"));
  EXPECT_EQ(row->GetName().str(), "Slow");
  EXPECT_EQ(log.names, (std::vector<std::string>{"Name", "event RenamePreset name=Slow"}));

  log.names.clear();
  row->SetName("Fast");
  EXPECT_EQ(log.names, (std::vector<std::string>{"Name", "event RenamePreset name=Fast"}));
  EXPECT_EQ(Child<KORVidCtlLineEditor>(row.get(), "NameEditor")->GetText().str(), "Fast");
}

// Nothing is bound on a row the page has not taken yet: the rename reaches nobody, silently.
TEST_F(UserPresetRowTest, ARowWithoutHandlersRenamesWithoutReports) {
  KORCapturingFailureSink failures;
  auto row = MakeRow("Fast");
  row->SetName("Other");
  EXPECT_EQ(row->GetName().str(), "Other");
  EXPECT_TRUE(failures.Reports().empty());
}

TEST_F(UserPresetRowTest, TheInvalidFlagIsAnnouncedOnChangeOnlyAndShowsTheMark) {
  auto row = MakeRow("Fast");
  RowLog log(row.get());
  auto* mark = Child<KORVidGPLabel>(row.get(), "InvalidNameMark");
  ASSERT_TRUE(mark);
  EXPECT_FALSE(mark->GetVisibleFlag());

  row->SetInvalidFlag(false);
  row->SetInvalidFlag(true);
  row->SetInvalidFlag(true);
  EXPECT_TRUE(mark->GetVisibleFlag());
  EXPECT_EQ(log.names, std::vector<std::string>{"InvalidFlag"});
  EXPECT_EQ(PropertyText(row.get(), "InvalidFlag"), "true");
}

// The delete button asks; the row stays where it is until its owner removes it.
TEST_F(UserPresetRowTest, TheDeleteButtonRaisesDeletePreset) {
  auto row = MakeRow("Fast");
  RowLog log(row.get());
  ASSERT_TRUE(Click(row.get(), "DeleteBtn"));
  EXPECT_EQ(log.names, std::vector<std::string>{"event DeletePreset name=Fast"});
  EXPECT_FALSE(row->IsDestructionRequested());
}

TEST_F(UserPresetRowTest, TheEditButtonOpensAModalEditorOfTheRowsValues) {
  const VisQualityData values = Values({{"AllowSSAO", "false"}, {"LODQuality", "0.3"}});
  auto row = MakeRow("Fast", values);
  ASSERT_TRUE(Click(row.get(), "EditBtn"));

  ExpectEditorDialog("UserPresetEdition", "Edit preset : Fast");
  VisQualityEditorFrame* frame = DialogFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetRenderMode(), VisQuality::StaticMode);
  EXPECT_EQ(frame->GetPresetData(), values);
  // Modal: the row's own buttons are out of reach meanwhile.
  EXPECT_FALSE(Click(row.get(), "DeleteBtn"));
}

// Only an accept takes the edited values; every way of closing destroys the dialog and its
// frame once the host's loop has run.
TEST_F(UserPresetRowTest, TheEditorDialogReplacesTheValuesOnAcceptOnly) {
  struct Case {
    const char* how;
    std::function<bool(KORVidFraDialog*)> close;
    bool replaced;
  };
  const Case cases[] = {
      {"accept", [](KORVidFraDialog* d) { return d->UserPressButton(KORVidFraDialog::AcceptButton); }, true},
      {"cancel", [](KORVidFraDialog* d) { return d->UserPressButton(KORVidFraDialog::RejectButton); }, false},
      {"escape", [](KORVidFraDialog* d) { return d->UserEscape(); }, false},
      {"close box", [](KORVidFraDialog* d) { return d->UserClose(); }, false},
  };
  const VisQualityData before = Values({{"AllowSSAO", "false"}, {"LODQuality", "0.3"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto row = MakeRow("Fast", before);
    ASSERT_TRUE(Click(row.get(), "EditBtn"));
    KORBaseUnknown_WR dialog(OpenDialog());
    KORBaseUnknown_WR frame(DialogFrame());
    ASSERT_TRUE(CheckInDialog("AllowSSAO", "BoolCheckBox", true));

    ASSERT_TRUE(c.close(OpenDialog()));
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(row->GetPresetData(), c.replaced ? Values({{"AllowSSAO", "true"}, {"LODQuality", "0.3"}}) : before);
    KORDelayedDestruction::Perform();
    EXPECT_FALSE(dialog.IsAlive());
    EXPECT_FALSE(frame.IsAlive());
  }
}

// A row destroyed while its editor is open leaves the dialog to close on its own.
TEST_F(UserPresetRowTest, AnEditorOutlivingItsRowClosesWithoutEffect) {
  auto row = MakeRow("Fast");
  ASSERT_TRUE(Click(row.get(), "EditBtn"));
  KORBaseUnknown_WR dialog(OpenDialog());
  row.reset();
  ASSERT_TRUE(OpenDialog()->UserPressButton(KORVidFraDialog::AcceptButton));
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(dialog.IsAlive());
}

// What a template sees of a row: its class, its catalog and its two read-write properties.
TEST_F(UserPresetRowTest, PublishesItsNameAndFlagToTemplates) {
  auto row = MakeRow("Fast");
  EXPECT_STREQ(row->GetResourceFilename(0), "VisQualityUserPresetCtl");
  EXPECT_STREQ(row->GetMetaObject()->GetBase()->GetName(), "KORVidCtl");
  EXPECT_STREQ(row->GetMetaObject()->GetFrameworkName(), "VisualizationCommandsUI");
  EXPECT_TRUE(WriteProperty(row.get(), "Name", KORSYPValue("Typed")));
  EXPECT_EQ(row->GetName().str(), "Typed");
  EXPECT_TRUE(WriteProperty(row.get(), "InvalidFlag", KORSYPValue(true)));
  EXPECT_TRUE(row->GetInvalidFlag());
}

// The page binds the two events by identity: each is one object of the process, owned by the
// row's class.
TEST_F(UserPresetRowTest, TheRowEventsAreOnePerProcessAndOwnedByTheRowClass) {
  for (auto [accessor, name] :
       {std::pair{&Row::DeletePreset, "DeletePreset"}, std::pair{&Row::RenamePreset, "RenamePreset"}}) {
    SCOPED_TRACE(name);
    KORSYPEvent* event = accessor();
    ASSERT_TRUE(event);
    EXPECT_EQ(accessor(), event);
    EXPECT_STREQ(event->GetName(), name);
    EXPECT_EQ(event->GetPropagation(), 2);
    EXPECT_EQ(event->GetArgumentClass(), KORSYPEventArgs::ClassMetaObject());
    EXPECT_EQ(event->GetOwnerClass(), Row::ClassMetaObject());
  }
  EXPECT_NE(Row::DeletePreset(), Row::RenamePreset());
}

// In a process started without an event factory.
TEST(UserPresetRowInOwnProcess, WithoutAnEventFactoryTheRowEventsAreMissing) {
  VQM_NEEDS_OWN_PROCESS("KOR_NO_EVENT_FACTORY");
  KORCapturingFailureSink failures;
  EXPECT_EQ(Row::DeletePreset(), nullptr);
  EXPECT_EQ(Row::RenamePreset(), nullptr);
  EXPECT_EQ(failures.Count("pEventFactory"), 2);
}
}  // namespace
