#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UserSettingTestSupport.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidGPLabel.h"
#include "support/OwnProcess.h"

namespace {
using Names = std::vector<std::string>;
constexpr VisQuality::RenderMode kStatic = VisQuality::StaticMode;

VisQuality::PresetID User(int n) { return static_cast<VisQuality::PresetID>(VisQuality::User1 + n - 1); }

// Which of User1 to User10 are active, and the stored names of the active ones.
std::vector<int> ActiveUsers() {
  std::vector<int> active;
  for (int n = 1; n <= 10; ++n)
    if (VisQualityRepository::GetIsActive(User(n), kStatic)) active.push_back(n);
  return active;
}
Names ActiveNames() {
  Names names;
  for (int n : ActiveUsers()) names.push_back(VisQualityRepository::GetPresetName(User(n), kStatic).str());
  return names;
}

// Each value set also names, under the group, the preset the group was loaded from.
const VisQualityData kDefaultValues = Values({{"AllowSSAO", "true"}, {"LODQuality", "1.0"}, {"ShadingGr", "Default"}});

class UserSettingPageTest : public UserSettingTest {
 protected:
  static bool AddEnabled(const PagePtr& iPage) {
    return Child<KORVidCtlButton>(iPage.get(), "AddUserPresetBtn")->GetEnableFlag();
  }
  static bool Marked(VisQualityUserPresetCtl* iRow) {
    return Child<KORVidGPLabel>(iRow, "InvalidNameMark")->GetVisibleFlag();
  }
  static void FillToTen(const PagePtr& iPage) {
    while (Rows(iPage.get()).size() < 10) ASSERT_TRUE(Click(iPage.get(), "AddUserPresetBtn"));
  }

  // Makes the repository file refuse one stored quantity of one user preset, as a full disk or
  // a damaged page would, so that a save fails half-way.
  void RefuseWriting(const char* iKind, int iUser) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_repositoryFile.c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN NEW.kind = '") + iKind +
                            "' AND NEW.preset = " + std::to_string(User(iUser)) +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

// The catalogue's factory state has User1, User3 and User4 active: three rows, in id order,
// which a save renumbers from User1 on, leaving the freed User4 its values and name.
TEST_F(UserSettingPageTest, ListsTheActiveUserPresetsAndSavesThemByRowOrder) {
  auto page = OpenPage();
  const auto rows = Rows(page.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(RowNames(page.get()), (Names{"Fast", "Review", "Night"}));
  EXPECT_EQ(rows[0]->GetName().str(), "Fast");
  EXPECT_EQ(rows[1]->KORVidWidget::GetName().str(), "User2");
  EXPECT_EQ(rows[2]->GetPresetData(), Values({{"AllowSSAO", "false"}, {"LODQuality", "1.2"}, {"ShadingGr", "User4"}}));
  EXPECT_TRUE(AddEnabled(page));

  Settings(page)->SaveInRepository();
  EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ActiveNames(), (Names{"Fast", "Review", "Night"}));
  EXPECT_EQ(VisQualityRepository::GetPresetName(User(4), kStatic).str(), "Night");
  EXPECT_EQ(VisQualityRepository::GetPresetData(User(4), kStatic), rows[2]->GetPresetData());
}

// New rows take the values of Default and the first free "User.N"; the tenth disables the add
// button, and a deletion enables it again.
TEST_F(UserSettingPageTest, AddsPresetsUntilTenThenTheAddButtonDisables) {
  auto page = OpenPage();
  for (int i = 1; i <= 7; ++i) {
    ASSERT_TRUE(AddEnabled(page));
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
  }
  EXPECT_EQ(RowNames(page.get()),
            (Names{"Fast", "Review", "Night", "User.1", "User.2", "User.3", "User.4", "User.5", "User.6", "User.7"}));
  EXPECT_EQ(Rows(page.get()).back()->GetPresetData(), kDefaultValues);
  EXPECT_FALSE(AddEnabled(page));
  EXPECT_FALSE(Click(page.get(), "AddUserPresetBtn"));
  EXPECT_EQ(Rows(page.get()).size(), 10u);

  ASSERT_TRUE(Click(Rows(page.get())[4], "DeleteBtn"));
  EXPECT_TRUE(AddEnabled(page));
}

TEST_F(UserSettingPageTest, ANewPresetTakesTheFirstFreeName) {
  struct Case {
    Names existing;  // typed into the three rows
    const char* added;
  };
  const Case cases[] = {
      {{"User.1", "User.3", "Night"}, "User.2"},
      {{"User.2", "Review", "Night"}, "User.1"},
      {{"User.1", "User.2", "User.3"}, "User.4"},
      {{"user.1", "USER.1", "User.1 "}, "User.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    auto page = OpenPage();
    for (size_t i = 0; i < c.existing.size(); ++i) ASSERT_TRUE(Type(Rows(page.get())[i], c.existing[i]));
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    EXPECT_EQ(RowNames(page.get()).back(), c.added);
  }
}

// The mark shows the page's verdict on the name just typed; the comparison is exact.
TEST_F(UserSettingPageTest, RenamingToAnotherRowsNameMarksTheRowUntilRenamedBack) {
  auto page = OpenPage();
  auto rows = Rows(page.get());
  struct Step {
    const char* typed;
    bool marked;
  };
  const Step steps[] = {{"Review", true}, {"review", false}, {"Night", true}, {"Fast", false}, {"", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    ASSERT_TRUE(Type(rows[0], s.typed));
    EXPECT_EQ(Marked(rows[0]), s.marked);
    EXPECT_FALSE(Marked(rows[1]));
    EXPECT_FALSE(Marked(rows[2]));
  }
}

// A deleted row is gone at once, destroyed by the host's loop, and its id is freed at the next
// save: the following rows move up one id.
TEST_F(UserSettingPageTest, DeletingARowFreesOneIdAtTheNextSave) {
  auto page = OpenPage();
  FillToTen(page);
  ASSERT_EQ(ActiveUsers(), (std::vector<int>{1, 3, 4}));
  KORBaseUnknown_WR deleted(Rows(page.get())[1]);
  ASSERT_TRUE(Click(Rows(page.get())[1], "DeleteBtn"));
  EXPECT_EQ(RowNames(page.get()),
            (Names{"Fast", "Night", "User.1", "User.2", "User.3", "User.4", "User.5", "User.6", "User.7"}));
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(deleted.IsAlive());
  EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 3, 4}));

  Settings(page)->SaveInRepository();
  EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(VisQualityRepository::GetPresetName(User(2), kStatic).str(), "Night");
}

// Everything a user does on the page reaches the repository file at the host's OK, and only
// then; names are stored as typed, whatever they hold.
TEST_F(UserSettingPageTest, WhatTheUserDidIsFoundAgainAfterReopeningTheRepository) {
  const Names typed{"O'Brien \"quoted\"", "'); DROP TABLE setting; --", "Caf\u00e9 \u2615 \u65e5\u672c\u8a9e", "",
                    "  two\tlines\n  "};
  {
    auto page = OpenPage();
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    ASSERT_TRUE(Click(Rows(page.get())[1], "DeleteBtn"));
    for (size_t i = 0; i < typed.size(); ++i) ASSERT_TRUE(Type(Rows(page.get())[i], typed[i]));

    ASSERT_TRUE(Click(Rows(page.get())[0], "EditBtn"));
    ASSERT_TRUE(CheckInDialog("AllowSSAO", "BoolCheckBox", true));
    ASSERT_TRUE(OpenDialog()->UserPressButton(KORVidFraDialog::AcceptButton));
    ASSERT_TRUE(Click(Rows(page.get())[1], "EditBtn"));
    ASSERT_TRUE(CheckInDialog("AllowSSAO", "BoolCheckBox", false));
    ASSERT_TRUE(OpenDialog()->UserEscape());
    KORDelayedDestruction::Perform();
    EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 3, 4}));

    Settings(page)->Commit();
  }
  KORDelayedDestruction::Perform();

  auto page = ReopenPage();
  EXPECT_EQ(RowNames(page.get()), typed);
  EXPECT_EQ(ActiveNames(), typed);
  const auto rows = Rows(page.get());
  // Edited by hand, the group no longer comes from a preset.
  EXPECT_EQ(rows[0]->GetPresetData(), Values({{"AllowSSAO", "true"}, {"LODQuality", "0.3"}, {"ShadingGr", "Invalid"}}));
  EXPECT_EQ(rows[1]->GetPresetData(), Values({{"AllowSSAO", "false"}, {"LODQuality", "1.2"}, {"ShadingGr", "User4"}}));
  EXPECT_EQ(rows[4]->GetPresetData(), kDefaultValues);
}

// The one transaction of a save: a write refused half-way leaves the whole old list.
TEST_F(UserSettingPageTest, ASaveInterruptedHalfWayLeavesTheOldList) {
  struct Case {
    const char* kind;
    int user;
  };
  const Case cases[] = {{"preset_name", 2}, {"preset_values", 4}, {"active", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " of User" + std::to_string(c.user));
    FreshRepository();
    auto page = OpenPage();
    ASSERT_TRUE(Type(Rows(page.get())[0], "Changed"));
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    RefuseWriting(c.kind, c.user);
    KORCapturingFailureSink failures;
    Settings(page)->SaveInRepository();
    EXPECT_TRUE(failures.Has("transaction.Commit()"));

    page = ReopenPage();
    EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(RowNames(page.get()), (Names{"Fast", "Review", "Night"}));
  }
}

// Accepting an override editor stores its values under its own mode and the overridden names
// under StaticMode, where every editor reads them; the next editor of that mode shows them.
TEST_F(UserSettingPageTest, TheOverrideEditorsStoreOnAcceptAndShowWhatWasStored) {
  struct Case {
    const char* button;
    VisQuality::RenderMode mode;
    VisQuality::RenderMode other;
  };
  const Case cases[] = {{"StaticOverrideBtn", VisQuality::StaticMode, VisQuality::DynamicMode},
                        {"DynamicOverrideBtn", VisQuality::DynamicMode, VisQuality::StaticMode}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    FreshRepository();
    auto page = OpenPage();
    const VisQualityData otherBefore = VisQualityRepository::GetOverrideData(c.other);

    ASSERT_TRUE(Click(page.get(), c.button));
    ExpectEditorDialog("CustomPresetEdition", "Quality parameters and overloads");
    KORVidFraDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(DialogFrame()->GetRenderMode(), c.mode);
    // The value first: an overridden parameter is locked.
    ASSERT_TRUE(CheckInDialog("AllowSSAO", "BoolCheckBox", true));
    ASSERT_TRUE(CheckInDialog("AllowSSAO", "OverrideCheckBox", true));
    const VisQualityData edited = DialogFrame()->GetPresetData();
    KORBaseUnknown_WR closed(dialog);
    ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
    KORDelayedDestruction::Perform();
    EXPECT_FALSE(closed.IsAlive());

    EXPECT_EQ(VisQualityRepository::GetOverrideData(c.mode), edited);
    EXPECT_EQ(VisQualityRepository::GetOverrideData(c.other), otherBefore);
    EXPECT_EQ(VisQualityRepository::GetOverrideParameters(VisQuality::StaticMode).Values(),
              std::vector<KORUnicodeString>{"AllowSSAO"});
    if (c.mode != VisQuality::StaticMode) {
      EXPECT_TRUE(VisQualityRepository::GetOverrideParameters(c.mode).Values().empty());
    }

    page = ReopenPage();
    ASSERT_TRUE(Click(page.get(), c.button));
    EXPECT_EQ(DialogFrame()->GetPresetData(), edited);
    EXPECT_EQ(DialogFrame()->GetOverrideParameterNames().Values(), std::vector<KORUnicodeString>{"AllowSSAO"});
    VisQualityParamUI* ui = FindParamUI(DialogFrame(), "AllowSSAO");
    ASSERT_TRUE(ui);
    EXPECT_TRUE(Child<KORVidCtlCheckBox>(ui, "OverrideCheckBox")->GetCheckState());
    EXPECT_TRUE(Child<KORVidCtlCheckBox>(ui, "BoolCheckBox")->GetCheckState());
    ASSERT_TRUE(OpenDialog()->UserEscape());
  }
}

TEST_F(UserSettingPageTest, ACancelledOverrideEditorStoresNothing) {
  auto page = OpenPage();
  const VisQualityData before = VisQualityRepository::GetOverrideData(kStatic);
  ASSERT_TRUE(Click(page.get(), "StaticOverrideBtn"));
  ASSERT_TRUE(CheckInDialog("AllowSSAO", "BoolCheckBox", true));
  ASSERT_TRUE(CheckInDialog("AllowSSAO", "OverrideCheckBox", true));
  KORBaseUnknown_WR closed(OpenDialog());
  ASSERT_TRUE(OpenDialog()->UserPressButton(KORVidFraDialog::RejectButton));
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(closed.IsAlive());
  EXPECT_EQ(VisQualityRepository::GetOverrideData(kStatic), before);
  EXPECT_TRUE(VisQualityRepository::GetOverrideParameters(kStatic).Values().empty());
}

// The host may close its options window while an override editor is still open.
TEST_F(UserSettingPageTest, AnOverrideEditorOutlivingItsPageClosesWithoutEffect) {
  auto page = OpenPage();
  ASSERT_TRUE(Click(page.get(), "StaticOverrideBtn"));
  ASSERT_TRUE(CheckInDialog("AllowSSAO", "OverrideCheckBox", true));
  KORBaseUnknown_WR dialog(OpenDialog());
  page.reset();
  KORDelayedDestruction::Perform();
  ASSERT_TRUE(OpenDialog()->UserPressButton(KORVidFraDialog::AcceptButton));
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(dialog.IsAlive());
  EXPECT_TRUE(VisQualityRepository::GetOverrideParameters(kStatic).Values().empty());
}

// A template without the stack leaves a page that does nothing and says so once per operation.
TEST_F(UserSettingPageTest, APageWithoutItsStackReportsEachOperationOnce) {
  KORCapturingFailureSink failures;
  PagePtr page(KORCast<KORVidCtl>(KORDictionary::GetBuilder("VisQualityUserSettingCtl")->CreateInstance()));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->SetCustomStyle("UserSettingWithoutStack.sypstyle", "Default"));
  // Each of the three stored presets finds no stack, then the add button reads its state.
  EXPECT_EQ(failures.Count("_pStack"), 4);
  EXPECT_FALSE(Child<KORVidCtlButton>(page.get(), "AddUserPresetBtn")->GetEnableFlag());

  failures.Clear();
  Settings(page)->AddUserPreset(nullptr, nullptr);
  Settings(page)->SaveInRepository();
  EXPECT_EQ(failures.Count("_pStack"), 2);
  EXPECT_EQ(failures.Reports().size(), 2u);
  EXPECT_EQ(ActiveUsers(), (std::vector<int>{1, 3, 4}));
}

// A new preset starts from the values of Default: without them nothing is added.
TEST_F(UserSettingPageTest, WithoutTheDefaultValuesAddingReportsAndAddsNothing) {
  struct Case {
    const char* catalog;
    const char* condition;
  };
  const Case cases[] = {
      {"catalog/no-static-tools.json", "pTools"},
      {"catalog/user-presets-no-default.json", "0 == pTools->GetPresetData(VisQuality::Default, newData)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalog);
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath(c.catalog)));
    FreshRepository();
    auto page = OpenPage();
    const Names before = RowNames(page.get());
    KORCapturingFailureSink failures;
    ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
    EXPECT_EQ(failures.Count(c.condition), 1);
    EXPECT_EQ(failures.Reports().size(), 1u);
    EXPECT_EQ(RowNames(page.get()), before);
    EXPECT_TRUE(AddEnabled(page));
  }
}

// A child the page did not put in its stack is no preset: names cannot be judged against it,
// and a save meeting it keeps the whole old list.
TEST_F(UserSettingPageTest, AForeignChildInTheStackIsReportedAndStopsTheSave) {
  auto page = OpenPage();
  Child<KORVidLayStack>(page.get(), "UserPresetStack")->Append(new KORVidGPLabel(nullptr, "Stray"));
  KORCapturingFailureSink failures;
  ASSERT_TRUE(Type(Rows(page.get())[0], "Changed"));
  EXPECT_EQ(failures.Count("pUserCtr"), 1);
  EXPECT_TRUE(Marked(Rows(page.get())[0]));

  failures.Clear();
  Settings(page)->SaveInRepository();
  EXPECT_EQ(failures.Count("pUserCtr"), 1);
  EXPECT_EQ(failures.Reports().size(), 1u);
  EXPECT_EQ(ActiveNames(), (Names{"Fast", "Review", "Night"}));
}

// Each template holds its named children, of their classes, each button connected once, and
// builds without a fault; what the bindings and connections do is what the other tests drive.
TEST_F(UserSettingPageTest, BothTemplatesHoldTheirNamedChildrenAndBuildCleanly) {
  KORCapturingFailureSink failures;
  auto page = OpenPage();
  struct Named {
    const KORVidCtl* owner;
    const char* name;
    const char* className;
  };
  const VisQualityUserPresetCtl* row = Rows(page.get()).at(0);
  const Named named[] = {
      {page.get(), "UserPresetStack", "KORVidLayStack"},
      {page.get(), "AddUserPresetBtn", "KORVidCtlButton"},
      {page.get(), "StaticOverrideBtn", "KORVidCtlButton"},
      {page.get(), "DynamicOverrideBtn", "KORVidCtlButton"},
      {row, "NameEditor", "KORVidCtlLineEditor"},
      {row, "InvalidNameMark", "KORVidGPLabel"},
      {row, "EditBtn", "KORVidCtlButton"},
      {row, "DeleteBtn", "KORVidCtlButton"},
  };
  for (const Named& n : named) {
    const auto* widget = KORCast<KORVidWidget>(n.owner->TryRetrieveSypNamedObject(n.name));
    ASSERT_TRUE(widget) << n.name;
    EXPECT_STREQ(widget->GetMetaObject()->GetName(), n.className) << n.name;
  }
  for (const Named& n : named) {
    if (std::string(n.className) != "KORVidCtlButton") continue;
    EXPECT_EQ(Child<KORVidCtlButton>(n.owner, n.name)->GetHandlerCount(KORVidCtlButton::Clicked()), 1) << n.name;
  }
  // The page hears each of its rows once.
  for (VisQualityUserPresetCtl* each : Rows(page.get())) {
    EXPECT_EQ(each->GetHandlerCount(VisQualityUserPresetCtl::DeletePreset()), 1);
    EXPECT_EQ(each->GetHandlerCount(VisQualityUserPresetCtl::RenamePreset()), 1);
  }
  EXPECT_EQ(Child<KORVidCtlLineEditor>(row, "NameEditor")->GetText().str(), "Fast");
  EXPECT_EQ(Child<KORVidCtlButton>(row, "EditBtn")->GetText().str(), "Edit...");
  EXPECT_TRUE(failures.Reports().empty()) << failures.Reports().front().condition;

  const KORSYPMetaClassBuilder* builder = KORDictionary::GetBuilder("VisQualityUserSettingCtl");
  ASSERT_TRUE(builder);
  EXPECT_EQ(builder->GetBaseClassName(), "KORVidCtlTweakerint");
  const KORSYPPropertyEntry* canAdd = builder->FindProperty("CanAddNewUserPreset");
  ASSERT_TRUE(canAdd);
  EXPECT_TRUE(canAdd->readOnly);
  EXPECT_EQ(canAdd->type, KORSYPValueType::Bool);
  EXPECT_STREQ(page->GetResourceFilename(0), "VisQualityUserSettingCtl");
}

class UserSettingPageInOwnProcess : public UserSettingPageTest {};

// In a process started without an event factory: the rows are listed, but the page cannot hear
// them and says so for each of the two events of each row (the toolkit's own bindings of the
// templates' buttons fail there too, and say so on their side).
TEST_F(UserSettingPageInOwnProcess, WithoutAnEventFactoryTheRowsAreListedUnheard) {
  VQM_NEEDS_OWN_PROCESS("KOR_NO_EVENT_FACTORY");
  KORCapturingFailureSink failures;
  auto page = OpenPage();
  EXPECT_EQ(RowNames(page.get()), (Names{"Fast", "Review", "Night"}));
  const auto& reports = failures.Reports();
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                          [](const KORFailureReport& r) {
                            return r.condition == "i_pEvent" && r.file.ends_with("VisQualityUserSettingCtl.cpp");
                          }),
            6);
  // A rename is raised into the void: the name is kept, and nobody judges it.
  failures.Clear();
  ASSERT_TRUE(Type(Rows(page.get())[0], "Review"));
  EXPECT_EQ(RowNames(page.get()), (Names{"Review", "Review", "Night"}));
  EXPECT_FALSE(Marked(Rows(page.get())[0]));
  EXPECT_TRUE(failures.Has("Dispatch(pArgs)"));
}

// In a process whose catalogs are French: the stem of new names comes from "UserLabel".
TEST_F(UserSettingPageInOwnProcess, InFrenchNewPresetsTakeTheTranslatedStem) {
  VQM_NEEDS_OWN_PROCESS("VQM_LOCALE");
  auto page = OpenPage();
  ASSERT_TRUE(Click(page.get(), "AddUserPresetBtn"));
  EXPECT_EQ(RowNames(page.get()).back(), "Perso.1");
  ASSERT_TRUE(Click(Rows(page.get())[0], "EditBtn"));
  EXPECT_EQ(OpenDialog()->GetTitle().str(), "Edit preset : Fast");
}
}  // namespace
