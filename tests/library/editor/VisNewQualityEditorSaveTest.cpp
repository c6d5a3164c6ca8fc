// Saving the edited values as a named custom preset and deleting one, through the frame's
// buttons and the dialogs they open.
#include "EditorTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSpinBox.h"
#include "kor/KORVidFraDialog.h"
#include "support/OwnProcess.h"
#include "visquality/VisQualityTools.h"

using VQ = VisQuality;

// Plays a user who edits a value, saves the custom column under a name and deletes saved presets,
// then compares the frame's combos and buttons with the repository and the preset lists. Edit
// comes before Save, because the save button stays hidden until a column is custom. Save and
// Delete each go from the button through its dialog to the accept button, and end by running the
// delayed destructions. The checks then read three places that must agree: the frame,
// VisQualityRepository and VisVQMResources. The probe records what was signalled along the way,
// including the state of the save and delete flags.
class EditorSaveTest : public EditorTest {
 protected:
  // Makes the static (or dynamic) column custom through one edit.
  static void Edit(VisNewQualityEditorFrame* iFrame, bool iDynamic = false) {
    // Both columns of a parameter live in the same parameter widget, as two spin boxes told apart
    // by name.
    auto* spin = Child<KORVidCtlSpinBox>(Param(Group(iFrame, "LightingGr"), "SSAOMaxBlurLevel"),
                                         iDynamic ? "DynIntSpinBox" : "IntSpinBox");
    // The new value has to differ from the current one or nothing is edited: 4 becomes 3, and any
    // other value becomes 4. Edit can therefore be repeated on the same column. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(spin->UserSpin(spin->GetValue() == 4 ? 3 : 4));
  }

  // Presses the save button, types the name and accepts.
  void Save(VisNewQualityEditorFrame* iFrame, const char* iName, const char* iColumn = "Static") {
    ASSERT_TRUE(Child<KORVidCtlButtonIcon>(iFrame, "SavePreset")->UserClick());
    KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
    ASSERT_NE(dialog, nullptr);
    auto* column = DialogChild<KORVidCtlSimpleCombo>(dialog, "PresetToSave");
    // The entry is found by its text, so the order of the columns in the combo does not matter
    // here.
    ASSERT_TRUE(column->UserSelect(IndexOf(column, iColumn)));
    // An empty name is still passed to UserType, but its result is then ignored, so the dialog can
    // be accepted with an empty editor.
    ASSERT_TRUE(DialogChild<KORVidCtlLineEditor>(dialog, "NameEditor")->UserType(iName) || !*iName);
    ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
    KORDelayedDestruction::Perform();
  }

  // Nothing is selected in the dialog, so accepting deletes whichever preset it offers first. The
  // tests that call this have a single saved preset at that point.
  void Delete(VisNewQualityEditorFrame* iFrame) {
    ASSERT_TRUE(Child<KORVidCtlButtonIcon>(iFrame, "DeletePreset")->UserClick());
    KORVidFraDialog* dialog = OpenDialog("DeletePresetDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
    KORDelayedDestruction::Perform();
  }
};

TEST_F(EditorSaveTest, TheSaveDialogIsBuiltAsTheUserSeesIt) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  EXPECT_FALSE(Child<KORVidCtlButtonIcon>(frame, "SavePreset")->GetVisibleFlag());
  // Both columns are made custom, and the dialog's combo is expected to offer both of them below.
  Edit(frame);
  Edit(frame, true);
  auto* button = Child<KORVidCtlButtonIcon>(frame, "SavePreset");
  ASSERT_TRUE(button->GetVisibleFlag());
  EXPECT_EQ(button->GetShortHelp(), "Save these settings as a preset of your own");
  ASSERT_TRUE(button->UserClick());
  WriteProperty(frame, "SavePreset", KORSYPValue(true));  // a second request opens nothing more
  KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
  ASSERT_NE(dialog, nullptr);
  // The windows are counted because OpenDialog hands back a single dialog and would not reveal a
  // second one of the same name.
  int dialogs = 0;
  for (KORVidWidget* window : KORVidWidget::GetWindows()) dialogs += window->GetName() == "SavePresetDialog";
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(dialog->GetTitle(), "Save Preset");
  EXPECT_TRUE(dialog->GetModal());
  EXPECT_EQ(dialog->GetStandardButtons(), KORVidFraDialog::AcceptAndRejectButtons);
  EXPECT_EQ(dialog->GetDefaultButton(), KORVidFraDialog::AcceptButton);
  EXPECT_EQ(dialog->GetEscapeButton(), KORVidFraDialog::EscapeButton);
  EXPECT_FALSE(dialog->GetResizableFlag());
  KORVidWidget* grid = dialog->GetApplicativeWidget();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetName(), "WidgetLaygrid");
  auto* column = DialogChild<KORVidCtlSimpleCombo>(dialog, "PresetToSave");
  EXPECT_EQ(column->GetItemsText(), "Static|Dynamic");
  EXPECT_EQ(column->GetSelectedIndex(), 0);
  EXPECT_EQ(column->GetMinimumWidth(), 100);
  EXPECT_EQ(DialogChild<KORVidCtlLineEditor>(dialog, "NameEditor")->GetMinimumWidth(), 200);
  EXPECT_NE(DialogChild<KORVidWidget>(dialog, "Settings to save:"), nullptr);
  EXPECT_NE(DialogChild<KORVidWidget>(dialog, "Name of the preset:"), nullptr);
  // While it is open the editor takes no user action.
  EXPECT_FALSE(Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue")->UserSelect(0));
}

// Empty names, repeated names and names already listed.
TEST_F(EditorSaveTest, NamesOfSavedPresets) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  // Pairs of typed and stored names, saved in this order, as each result depends on the names
  // before it. The second "Mine" finds both "Mine" and "Mine_1" taken and ends as "Mine_1_2", the
  // next number being added to the name already extended. "High" was never saved here but is
  // listed already, so it becomes "High_1".
  const std::vector<std::pair<const char*, const char*>> saves = {{"", "VQM_User_1"},   {"", "VQM_User_1_1"},
                                                                  {"Mine", "Mine"},     {"Mine_1", "Mine_1"},
                                                                  {"Mine", "Mine_1_2"}, {"High", "High_1"}};
  for (const auto& [typed, stored] : saves) {
    // A save leaves the column on the stored preset, so each round needs a new edit to make it
    // custom again.
    Edit(frame);
    Save(frame, typed);
    // The list counts from 1, so the entry at Size() is the last one, where a new preset is
    // appended.
    EXPECT_EQ(VisVQMResources::PresetList[VisVQMResources::PresetList.Size()], stored) << "typed " << typed;
  }
  EXPECT_EQ(VisVQMResources::VQMPresetCount, 6);
  EXPECT_EQ(VisQualityRepository::GetPresetName(VQ::VQMPreset6, VQ::StaticMode), "High_1");
}

TEST_F(EditorSaveTest, SavingTheStaticColumnStoresAndSelectsIt) {
  VQM_NEEDS_OWN_PROCESS();
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Edit(frame);
  // Taken before saving, because the column moves on to the stored preset afterwards.
  const VisQualityData edited = frame->GetPresetData(VQ::StaticMode);
  Save(frame, "Mine");
  // The controller refills its combos while the save flag is still set.
  ASSERT_FALSE(probe->seen.empty());
  EXPECT_TRUE(probe->seen.back().save);
  // The last signal was sent with the flag set and the flag is clear now, so it is reset only
  // after the listeners have been told.
  EXPECT_FALSE(frame->GetSavePreset());
  EXPECT_TRUE(VisQualityRepository::GetIsVQMPresetActive(VQ::VQMPreset1, VQ::StaticMode));
  VisQualityData stored = VisQualityRepository::GetPresetData(VQ::VQMPreset1, VQ::StaticMode);
  EXPECT_EQ(Value(stored, "SSAOMaxBlurLevel"), Value(edited, "SSAOMaxBlurLevel"));
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue")->GetSelectedText(), "Mine");
  // The dynamic column keeps its own preset when the static one is saved.
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue")->GetSelectedText(), "Medium");
  // IndexOf gives -1 for a missing text; the combos of the groups must list the new preset as well
  // as those of the frame.
  EXPECT_NE(IndexOf(Child<KORVidCtlSimpleCombo>(Group(frame, "EffectsGr"), "GroupEnumValue"), "Mine"), -1);
  EXPECT_FALSE(Child<KORVidCtlButtonIcon>(frame, "SavePreset")->GetCheckState());
  EXPECT_TRUE(Child<KORVidCtlButtonIcon>(frame, "DeletePreset")->GetVisibleFlag());
}

TEST_F(EditorSaveTest, SavingTheDynamicColumnStoresTheDynamicValuesUnderStaticMode) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Edit(frame, true);
  const VisQualityData edited = frame->GetPresetData(VQ::DynamicMode);
  Save(frame, "Moving", "Dynamic");
  // Compares the whole set of values, read under StaticMode although it came from the dynamic
  // column.
  EXPECT_EQ(VisQualityRepository::GetPresetData(VQ::VQMPreset1, VQ::StaticMode), edited);
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue")->GetSelectedText(), "Moving");
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue")->GetSelectedText(), "Default");
}

TEST_F(EditorSaveTest, ARayTracingFrameSavesAndDeletesInTheRayTracingList) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::GIStaticMode);
  // Takes the place of Edit, setting the value on the parameter itself instead of through a spin
  // box.
  Param(Group(frame, "GISamplingGr"), "SamplesPerFrame")->SetValue("9", true, false);
  Save(frame, "Night");
  EXPECT_EQ(VisVQMResources::GIPresetList[VisVQMResources::GIPresetList.Size()], "Night");
  // Locate returns 0 for a name that is not listed. The ray tracing family has its own list and
  // its own slots, so the other list must not change.
  EXPECT_EQ(VisVQMResources::PresetList.Locate("Night"), 0);
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "GIGroupEnumValue")->GetSelectedText(), "Night");
  EXPECT_TRUE(VisQualityRepository::GetIsVQMPresetActive(VQ::VQMPreset1, VQ::GIStaticMode));
  Delete(frame);
  EXPECT_FALSE(VisQualityRepository::GetIsVQMPresetActive(VQ::VQMPreset1, VQ::GIStaticMode));
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "GIGroupEnumValue")->GetSelectedText(), "Standard");
  EXPECT_EQ(VisVQMResources::GIPresetList.Locate("Night"), 0);
}

TEST_F(EditorSaveTest, DeletingThePresetOfBothColumnsFallsBackToDefault) {
  VQM_NEEDS_OWN_PROCESS();
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Edit(frame);
  Save(frame, "Mine");
  auto* dynCombo = Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue");
  // With both columns on the same preset, one deletion has to move both of them.
  ASSERT_TRUE(dynCombo->UserSelect(IndexOf(dynCombo, "Mine")));
  // Drops the signals of the save and the selection, so that front() below is the first one caused
  // by the deletion.
  probe->seen.clear();
  Delete(frame);
  ASSERT_FALSE(probe->seen.empty());
  EXPECT_TRUE(probe->seen.front().remove);
  EXPECT_FALSE(frame->GetDeletePreset());
  EXPECT_FALSE(VisQualityRepository::GetIsVQMPresetActive(VQ::VQMPreset1, VQ::StaticMode));
  EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, "GroupEnumValue")->GetSelectedText(), "Default");
  EXPECT_EQ(dynCombo->GetSelectedText(), "Default");
  EXPECT_EQ(VisVQMResources::PresetList.Locate("Mine"), 0);
  EXPECT_FALSE(Child<KORVidCtlButtonIcon>(frame, "DeletePreset")->GetVisibleFlag());
}

// However a dialog closes without saving or deleting, its button works again afterwards.
TEST_F(EditorSaveTest, EveryWayOfClosingADialogWithoutChangeFreesItsButton) {
  VQM_NEEDS_OWN_PROCESS();
  using Close = bool (*)(KORVidFraDialog*);
  const std::vector<std::pair<const char*, Close>> ways = {
      {"cancel", [](KORVidFraDialog* d) { return d->UserPressButton(KORVidFraDialog::RejectButton); }},
      {"escape", [](KORVidFraDialog* d) { return d->UserEscape(); }},
      {"close box", [](KORVidFraDialog* d) { return d->UserClose(); }},
  };
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  Edit(frame);
  Save(frame, "Mine");
  // Both buttons show: the static column custom, the dynamic one on the saved preset.
  auto* dynCombo = Child<KORVidCtlSimpleCombo>(frame, "DynGroupEnumValue");
  ASSERT_TRUE(dynCombo->UserSelect(IndexOf(dynCombo, "Mine")));
  // This edit has to follow the save, which left the static column on the stored preset and no
  // longer custom.
  Edit(frame);
  const VisQualityData repositoryBefore = VisQualityRepository::GetPresetData(VQ::VQMPreset1, VQ::StaticMode);
  for (const auto& [way, close] : ways) {
    // Three ways times two buttons make six dialogs on one frame. A button left pressed by one
    // round would also spoil the next click on it.
    for (const char* buttonName : {"SavePreset", "DeletePreset"}) {
      auto* button = Child<KORVidCtlButtonIcon>(frame, buttonName);
      ASSERT_TRUE(button->UserClick()) << way << " " << buttonName;
      KORVidFraDialog* dialog =
          OpenDialog(std::string(buttonName) == "SavePreset" ? "SavePresetDialog" : "DeletePresetDialog");
      ASSERT_NE(dialog, nullptr) << way << " " << buttonName;
      ASSERT_TRUE(close(dialog));
      KORDelayedDestruction::Perform();
      EXPECT_FALSE(button->GetCheckState()) << way << " " << buttonName;
      EXPECT_FALSE(frame->GetSavePreset() || frame->GetDeletePreset()) << way;
    }
  }
  // Position 7, counted from 1: the saved preset still follows the six entries listed before it.
  EXPECT_EQ(VisVQMResources::PresetList.Locate("Mine"), 7);
  EXPECT_EQ(VisQualityRepository::GetPresetData(VQ::VQMPreset1, VQ::StaticMode), repositoryBefore);
}

TEST_F(EditorSaveTest, AcceptingAnEmptyDeleteDialogFreesTheButton) {
  VisNewQualityEditorFrame* frame = MakeFrame(VQ::StaticMode);
  // No preset is saved, so the request is written to the property instead of being clicked.
  WriteProperty(frame, "DeletePreset", KORSYPValue(true));
  KORVidFraDialog* dialog = OpenDialog("DeletePresetDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(DialogChild<KORVidCtlSimpleCombo>(dialog, "PresetToDelete")->GetLineCount(), 0);
  ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  KORDelayedDestruction::Perform();
  EXPECT_FALSE(frame->GetDeletePreset());
  // Accepting with nothing to delete resets the request without signalling a change.
  EXPECT_TRUE(probe->seen.empty());
}

// Lists shorter than complete ones: the groups' fixed custom index lands on a saved preset once
// the list has grown, and the refills of their combos must not take that for a choice.
class EditorShortListSaveTest : public EditorSaveTest {
 protected:
  // EditorTest::SetUp is not called here, so the preparation rests on UseCatalog with the short
  // lists.
  void SetUp() override { UseCatalog("catalog/editor-short-lists.json"); }
};

TEST_F(EditorShortListSaveTest, TheSavedPresetStaysChosenAfterTheGroupCombosAreRefilled) {
  VQM_NEEDS_OWN_PROCESS();
  struct Case {
    VQ::RenderMode mode;
    const char* group;
    const char* param;
    const char* combo;
    std::vector<const char*> names;  // saved in turn, each after one edit
    VQ::PresetID stored;
  };
  // The stored slot follows from the number of names: one save fills VQMPreset1, two saves end in
  // VQMPreset2. The second case starts at the first slot again because its family has separate
  // slots.
  const std::vector<Case> cases = {
      {VQ::GIStaticMode, "GIGr", "Denoiser", "GIGroupEnumValue", {"Night"}, VQ::VQMPreset1},
      {VQ::StaticMode, "LightingGr", "AllowSSAO", "GroupEnumValue", {"Mine", "Other"}, VQ::VQMPreset2},
  };
  for (const Case& c : cases) {
    VisNewQualityEditorFrame* frame = MakeFrame(c.mode);
    VisNewQualityParamGroupUI* group = Group(frame, c.group);
    // Read before the edits, to show later that saving the static column leaves the group's
    // dynamic choice alone.
    const VQ::PresetID dynBefore = group->GetDynGroupPresetID();
    for (const char* name : c.names) {
      auto* check = Child<KORVidCtlCheckBox>(Param(group, c.param), "BoolCheckBox");
      // Inverts the current state, so that every round is a real change whatever the preset before
      // it held.
      ASSERT_TRUE(check->UserCheck(!check->GetCheckState())) << c.group;
      Save(frame, name);
    }
    EXPECT_EQ(Child<KORVidCtlSimpleCombo>(frame, c.combo)->GetSelectedText(), c.names.back()) << c.group;
    EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VQ::IsGIMode(c.mode) ? VQ::GIStaticMode : VQ::StaticMode),
              c.stored)
        << c.group;
    // Invalid means the group has no preset of its own. A refill mistaken for a user's choice
    // would leave the ID of a preset here.
    EXPECT_EQ(group->GetGroupPresetID(), VQ::Invalid) << c.group;
    EXPECT_EQ(group->GetDynGroupPresetID(), dynBefore) << c.group;
    // A hidden save button shows that no column became custom again during the refill.
    EXPECT_FALSE(Child<KORVidCtlButtonIcon>(frame, "SavePreset")->GetVisibleFlag()) << c.group;
  }
}
