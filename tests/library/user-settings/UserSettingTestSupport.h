#pragma once
// The user presets settings page as a user meets it: built from the library's style files
// against a small catalogue whose User1, User3 and User4 are active, over a repository file of
// its own, and driven through the controls of its templates and of its dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VisQualityEditorFrame.h"
#include "VisQualityParamUI.h"
#include "VisQualityUserPresetCtl.h"
#include "VisQualityUserSettingCtl.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidCtlButton.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidLayStack.h"
#include "library/param-ui/ParamUITestSupport.h"
#include "support/TestFixtures.h"

using PagePtr = std::unique_ptr<KORVidCtl, DestroyWidget>;

inline VisQualityData Values(std::initializer_list<std::pair<const char*, const char*>> iValues) {
  VisQualityData data;
  for (const auto& [name, value] : iValues) data.SetValue(name, value);
  return data;
}

class UserSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(TestFixturePath("catalog/user-presets.json")));
    FreshRepository();
  }

  void TearDown() override {
    CloseWindows();
    RemoveRepository();
  }

  // A new, empty repository file; cases of a table each start from one.
  void FreshRepository() {
    CloseWindows();
    RemoveRepository();
    char name[] = "/tmp/vqm-user-presets-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_NE(fd, -1);
    close(fd);
    std::filesystem::remove(name);
    _repositoryFile = name;
    ASSERT_TRUE(VisQualityRepository::Open(_repositoryFile));
  }

  // A case that fails half-way may leave a dialog open, which would refuse later actions.
  static void CloseWindows() {
    for (KORVidWidget* window : KORVidWidget::GetWindows()) window->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }

  void RemoveRepository() {
    if (_repositoryFile.empty()) return;
    VisQualityRepository::Open(":memory:");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_repositoryFile + suffix);
    _repositoryFile.clear();
  }

  static PagePtr OpenPage() { return PagePtr(VisQualityUserSettingCtl::Create()); }
  // As the next session would: the repository file opened afresh, then a new page.
  PagePtr ReopenPage() {
    VisQualityRepository::Open(_repositoryFile);
    return OpenPage();
  }

  static VisQualityUserSettingCtl* Settings(const PagePtr& iPage) {
    return KORCast<VisQualityUserSettingCtl>(iPage.get());
  }

  template <class W>
  static W* Child(const KORVidCtl* iOwner, const char* iName) {
    return KORCast<W>(iOwner->TryRetrieveSypNamedObject(iName));
  }

  static std::vector<VisQualityUserPresetCtl*> Rows(const KORVidCtl* iPage) {
    std::vector<VisQualityUserPresetCtl*> rows;
    auto* stack = Child<KORVidLayStack>(iPage, "UserPresetStack");
    if (!stack) return rows;
    for (int i = 0; i < stack->GetChildCount(); ++i)
      if (auto* row = KORCast<VisQualityUserPresetCtl>(stack->GetChild(i))) rows.push_back(row);
    return rows;
  }

  static std::vector<std::string> RowNames(const KORVidCtl* iPage) {
    std::vector<std::string> names;
    for (const VisQualityUserPresetCtl* row : Rows(iPage)) names.push_back(row->GetName().str());
    return names;
  }

  static bool Click(const KORVidCtl* iOwner, const char* iButton) {
    auto* button = Child<KORVidCtlButton>(iOwner, iButton);
    return button && button->UserClick();
  }

  static bool Type(VisQualityUserPresetCtl* iRow, const KORUnicodeString& iName) {
    auto* editor = Child<KORVidCtlLineEditor>(iRow, "NameEditor");
    return editor && editor->UserType(iName);
  }

  // The open modal dialog, and the editor frame it shows.
  static KORVidFraDialog* OpenDialog() { return KORCast<KORVidFraDialog>(KORVidWidget::GetBlockingWindow()); }
  static VisQualityEditorFrame* DialogFrame() {
    KORVidFraDialog* dialog = OpenDialog();
    return dialog ? KORCast<VisQualityEditorFrame>(dialog->GetApplicativeWidget()) : nullptr;
  }

  // The open dialog is a parentless, modal, resizable OK/Cancel dialog of that name and title.
  static void ExpectEditorDialog(const char* iName, const char* iTitle) {
    KORVidFraDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetName().str(), iName);
    EXPECT_EQ(dialog->GetTitle().str(), iTitle);
    EXPECT_EQ(dialog->GetParentCommand(), nullptr);
    EXPECT_EQ(dialog->GetStandardButtons(), KORVidFraDialog::AcceptAndRejectButtons);
    EXPECT_EQ(dialog->GetDefaultButton(), KORVidFraDialog::AcceptButton);
    EXPECT_EQ(dialog->GetEscapeButton(), KORVidFraDialog::RejectButton);
    EXPECT_TRUE(dialog->GetModal());
    EXPECT_TRUE(dialog->GetAutoClose());
    EXPECT_TRUE(dialog->GetResizableFlag());
    EXPECT_FALSE(dialog->GetCompactFlag());
    EXPECT_TRUE(DialogFrame());
  }

  // The parameter UI of that name anywhere under the widget.
  static VisQualityParamUI* FindParamUI(KORVidWidget* iRoot, const char* iParameter) {
    if (auto* ui = KORCast<VisQualityParamUI>(iRoot); ui && ui->GetParamName() == iParameter) return ui;
    for (int i = 0; i < iRoot->GetChildCount(); ++i)
      if (VisQualityParamUI* found = FindParamUI(iRoot->GetChild(i), iParameter)) return found;
    return nullptr;
  }

  // Checks a parameter's check box ("BoolCheckBox", or "OverrideCheckBox" in an override editor)
  // in the open dialog.
  static bool CheckInDialog(const char* iParameter, const char* iCheckBox, bool iOn) {
    VisQualityEditorFrame* frame = DialogFrame();
    VisQualityParamUI* ui = frame ? FindParamUI(frame, iParameter) : nullptr;
    auto* box = ui ? Child<KORVidCtlCheckBox>(ui, iCheckBox) : nullptr;
    return box && box->UserCheck(iOn);
  }

  std::string _repositoryFile;
};

// Failures show the values as text.
inline void PrintTo(const VisQualityData& iData, std::ostream* oStream) { *oStream << iData.ToText().str(); }
