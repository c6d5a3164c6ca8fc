// The advanced display: editions of each family through the editors, accept and cancel, the
// combos after a save, and the edition events the panel follows.
#include <string>

#include "ControllerTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidFraDialog.h"
#include "support/OwnProcess.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisRenderingStatUsage.h"

namespace {
using Q = VisQuality;
constexpr int kVR = KORVizViewer::VRSlot;
}  // namespace

// Runs the same steps for a raster and a ray-tracing viewer. Switching the advanced display on
// starts an edition on the tab of the viewer's own family, 0 for raster and 2 for ray tracing, and
// switching it off ends that edition.
TEST_F(NewControllerTest, TheAdvancedDisplayEditsTheFamilyTheViewerRendersWith) {
  for (bool rayTracing : {false, true}) {
    SCOPED_TRACE(rayTracing ? "ray tracing" : "raster");
    // Gives each turn a viewer of its own, so nothing set on the previous one remains.
    UseCatalog("catalog/controller-quality.json");
    viewer->SetRayTracing(rayTracing);
    Make();
    // The usage count is not reset between the two turns, so the checks compare with its value
    // before the switch: one more for each time the advanced display is switched on.
    const int uses = VisRenderingStatUsage::GetCount(2);
    ASSERT_TRUE(Check("AdvancedSwitch", true));
    EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), rayTracing ? 2 : 0);
    EXPECT_EQ(Child<KORVidCtlTab>("RenderMode")->GetSelectedIndex(), rayTracing ? 2 : 0);
    EXPECT_EQ(GIEditor()->IsEffectivelyVisible(), rayTracing);
    EXPECT_EQ(Editor()->IsEffectivelyVisible(), !rayTracing);
    EXPECT_EQ(started->count, 1);
    EXPECT_EQ(VisRenderingStatUsage::GetCount(2), uses + 1);
    ASSERT_TRUE(Check("AdvancedSwitch", false));
    EXPECT_EQ(ended->count, 1);
    ASSERT_TRUE(Check("AdvancedSwitch", true));
    EXPECT_EQ(started->count, 2);
    EXPECT_EQ(VisRenderingStatUsage::GetCount(2), uses + 2);
    // Make overwrites the controller pointer, and TearDown ends only the last controller, so this
    // one is ended here.
    Drop();
  }
}

// The edition may turn virtual reality on for its tab, but on leaving the tab it turns off only
// what it turned on itself.
TEST_F(NewControllerTest, TheVirtualRealityTabRunsTheViewerInVirtualRealityWhileItIsEdited) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(SelectTab(1));
  EXPECT_TRUE(viewer->IsInVirtualReality());
  EXPECT_EQ(Editor()->GetRenderMode(), Q::VRMode);
  // Moving between tabs stays within one edition, so the count remains 1 here and after all the
  // later changes.
  EXPECT_EQ(started->count, 1);
  ASSERT_TRUE(SelectTab(0));
  EXPECT_FALSE(viewer->IsInVirtualReality());
  EXPECT_EQ(Editor()->GetRenderMode(), Q::StaticMode);

  // Virtual reality the user started elsewhere is left on.
  viewer->SetVirtualReality(true);
  // Virtual reality was already on when the tab was entered, so leaving the tab must not end it.
  ASSERT_TRUE(SelectTab(1));
  ASSERT_TRUE(SelectTab(0));
  EXPECT_TRUE(viewer->IsInVirtualReality());
  EXPECT_EQ(started->count, 1);
  EXPECT_EQ(ended->count, 0);

  // A ray-tracing viewer is not switched into virtual reality.
  viewer->SetVirtualReality(false);
  viewer->SetRayTracing(true);
  // The editor still changes to the virtual reality values. Only the switch of the viewer is left
  // out.
  ASSERT_TRUE(SelectTab(1));
  EXPECT_EQ(Editor()->GetRenderMode(), Q::VRMode);
  EXPECT_FALSE(viewer->IsInVirtualReality());
}

TEST_F(NewControllerTest, EditsApplyAtOnceAndOKStoresEveryFamilyVisited) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));  // High has it on
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Custom");
  // The viewer describes custom values as "custom " followed by their text, so the expected
  // description is built from the editor's own data.
  const std::string edited = "custom " + Editor()->GetPresetData(Q::StaticMode).ToText().str();
  EXPECT_NE(edited.find("AllowSSAO=false"), std::string::npos);
  EXPECT_EQ(Applied(0), edited);
  EXPECT_EQ(Applied(1), "none");  // not linked

  ASSERT_TRUE(SelectTab(2));
  ASSERT_TRUE(Toggle(GIEditor(), "Denoiser"));  // Standard has it off
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedText().str(), "Custom");
  EXPECT_NE(Applied(2).find("Denoiser=true"), std::string::npos);

  // Cleared here so that the entries checked below come from OK and not from the edits before it.
  VisQualityJournal::Clear();
  ASSERT_TRUE(Click("OKButton"));
  // A family is stored with both its still and its dynamic mode, so visiting tabs 0 and 2 gives
  // four entries. Tab 1 was never opened, so the virtual reality mode must have none.
  for (const char* mode : {"StaticMode", "DynamicMode", "GIStaticMode", "GIDynamicMode"})
    EXPECT_TRUE(JournalHas(std::string("SetCustomPresetData mode=") + mode + " id=Custom")) << mode;
  EXPECT_FALSE(JournalHas("SetCustomPresetData mode=VRMode"));
  // Skips the 7 characters of "custom " and compares the values alone: what is stored must be what
  // the viewer already showed.
  EXPECT_EQ(VisQualityServices::GetCustomQuality(viewer.get(), Q::StaticMode).ToText().str(), edited.substr(7));
  EXPECT_EQ(ended->count, 1);
  EXPECT_EQ(started->count, 1);
  EXPECT_TRUE(Combo("StaticCombo")->IsEffectivelyVisible());
}

// Each row picks a preset, starts an edition, changes values and cancels. The viewer's slot and
// the three combos must then read as they did before the edition, and nothing may be stored.
TEST_F(NewControllerTest, CancelPutsBackThePresetsAndValuesOfTheEditionsStart) {
  VQM_NEEDS_OWN_PROCESS();
  // The start combo and entry set what cancel has to return to, the tab chooses the editor, and
  // the slot names what is read from the viewer. A null editor combo means that only a value is
  // toggled and no preset is chosen inside the editor.
  struct Case {
    const char* name;
    const char* startCombo;  // the pick before the edition
    const char* startEntry;
    int tab;
    const char* editorCombo;  // a preset chosen inside the editor, or null
    const char* editorEntry;
    int slot;
  };
  const Case cases[] = {
      {"a preset chosen in the editor", "StaticCombo", "Low", 0, "GroupEnumValue", "High", 0},
      {"a Custom start", "StaticCombo", "Custom", 0, nullptr, nullptr, 0},
      {"a VR edition from Custom", "VRCombo", "Custom", 1, nullptr, nullptr, kVR},
      {"a ray-tracing edition", "UseCaseCombo", "Interior", 2, nullptr, nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseCatalog("catalog/controller-quality.json");
    Make();
    ASSERT_TRUE(Pick(c.startCombo, c.startEntry));
    // Taken after the pick and before the edition starts, since this is the state cancel must
    // bring back.
    const std::string before = Applied(c.slot);
    const std::string combosBefore = Combo("StaticCombo")->GetDumpValue().str() +
                                     Combo("VRCombo")->GetDumpValue().str() +
                                     Combo("UseCaseCombo")->GetDumpValue().str();
    ASSERT_TRUE(Check("AdvancedSwitch", true));
    ASSERT_TRUE(SelectTab(c.tab));
    VisNewQualityEditorFrame* editor = c.tab == 2 ? GIEditor() : Editor();
    if (c.editorCombo) {
      // This changes the preset from Low to High inside the edition, so cancel has to undo a
      // change of preset as well as a change of value.
      ASSERT_TRUE(Pick(ChildOf<KORVidCtlSimpleCombo>(editor, c.editorCombo), c.editorEntry));
    }
    ASSERT_TRUE(Toggle(editor, c.tab == 2 ? "Denoiser" : "AllowSSAO"));
    // For the virtual reality slot, the test claims only that it reads the same after cancel as
    // before.
    if (c.slot != kVR) {
      EXPECT_NE(Applied(c.slot), before);
    }

    ASSERT_TRUE(Click("CancelButton"));
    EXPECT_EQ(Applied(c.slot), before);
    EXPECT_EQ(Combo("StaticCombo")->GetDumpValue().str() + Combo("VRCombo")->GetDumpValue().str() +
                  Combo("UseCaseCombo")->GetDumpValue().str(),
              combosBefore);
    EXPECT_EQ(ended->count, 1);
    EXPECT_FALSE(ctl->GetAdvancedMode());
    // The values edited are gone: the start's custom values apply again.
    if (std::string(c.startEntry) == "Custom") {
      // Comparing with the stored custom values shows that the toggled value did not stay in them.
      // Only the raster and virtual reality rows start from Custom, so two modes are enough here.
      EXPECT_EQ(Applied(c.slot),
                "custom " + VisQualityServices::GetCustomQuality(viewer.get(), c.tab == 1 ? Q::VRMode : Q::StaticMode)
                                .ToText()
                                .str());
    }
    EXPECT_FALSE(JournalHas("SetCustomPresetData"));
    Drop();
  }
}

// An edition that started while the quality matched no preset: cancel gives the viewer back the
// values it had, and the id Modified is never applied nor stored.
TEST_F(NewControllerTest, CancelOfAnEditionStartedFromModifiedRestoresTheValuesInForce) {
  // Set up before the controller is made, so a failed check on the id Modified at any point of the
  // test would be found by the last look at the sink.
  KORCapturingFailureSink sink;
  Make();
  // With the modes linked, slot 1 has to follow slot 0 both in the edition and in the cancel.
  ASSERT_TRUE(Check("PresetLinkedCheck", true));
  // Changes one value past the controller's combos. The values then match no preset, and the combo
  // shows Modified.
  VisQualityTools::GetTools(0)->ChangeFromOutside(viewer.get(), "LODQuality", "0.1");
  const std::string inForce = Applied(0);
  ASSERT_EQ(Combo("StaticCombo")->GetShownText().str(), "Modified");

  // From here on the journal holds only the edition and its cancel, in which the id Modified must
  // not appear.
  VisQualityJournal::Clear();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
  EXPECT_NE(Applied(0), inForce);
  ASSERT_TRUE(Click("CancelButton"));
  EXPECT_EQ(Applied(0), inForce);
  EXPECT_EQ(Applied(1), inForce);  // linked: the dynamic mode follows
  EXPECT_EQ(Combo("StaticCombo")->GetShownText().str(), "Modified");
  EXPECT_FALSE(JournalHas("Modified"));
  EXPECT_FALSE(sink.Has("iID != VisQuality::Modified"));

  // Picking the preset that was in force before applies it again.
  ASSERT_TRUE(Pick("StaticCombo", "High"));
  EXPECT_EQ(Applied(0), "preset High");
}

// Raster and virtual reality modes draw on one preset list and the ray-tracing use cases on
// another. A save or a deletion must refill every combo of its own list and leave the other list
// alone.
TEST_F(NewControllerTest, SavingAndDeletingACustomPresetRefillTheCombosOfItsList) {
  Make();
  ASSERT_TRUE(Check("AdvancedSwitch", true));
  ASSERT_TRUE(Toggle(Editor(), "AllowSSAO"));
  ASSERT_TRUE(ChildOf<KORVidCtlButtonIcon>(Editor(), "SavePreset")->UserClick());
  KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
  ASSERT_TRUE(dialog);
  // The matcher accepts anything, so this takes the first line editor found in the dialog and
  // types the new name there.
  Find<KORVidCtlLineEditor>(dialog, [](auto*) { return true; })->UserType("Mine");
  PropertyLog log;
  // Listening begins just before the accept, so the changes logged are those of the save and not
  // of the toggle.
  log.Listen(ctl);
  ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  for (const char* combo : {"StaticCombo", "DynamicCombo", "VRCombo"})
    EXPECT_EQ(Combo(combo)->GetItemsText().str(), "Low|High|Default|Custom|Mine") << combo;
  EXPECT_EQ(Combo("UseCaseCombo")->GetItemsText().str(), "Standard|Interior|Custom");
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Mine");
  // The modes are not linked, so the dynamic combo gains the new entry but keeps its own
  // selection.
  EXPECT_EQ(Combo("DynamicCombo")->GetSelectedText().str(), "Low");
  EXPECT_TRUE(log.Has("VRPresetIndex"));
  // The viewer is given the id made for the preset, while the combos show the name the user typed.
  EXPECT_EQ(Applied(0), "preset VQMPreset1");

  // Deleting it takes it out of the three combos again, and the static mode falls back to Default.
  ASSERT_TRUE(ChildOf<KORVidCtlButtonIcon>(Editor(), "DeletePreset")->UserClick());
  dialog = OpenDialog("DeletePresetDialog");
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  for (const char* combo : {"StaticCombo", "DynamicCombo", "VRCombo"})
    EXPECT_EQ(Combo(combo)->GetItemsText().str(), "Low|High|Default|Custom") << combo;
  // The deleted preset was the one in use, so the static mode needs another: both the combo and
  // the viewer must go to Default.
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedText().str(), "Default");
  EXPECT_EQ(Applied(0), "preset Default");

  // A ray-tracing save refills the use cases only.
  ASSERT_TRUE(SelectTab(2));
  // Makes a custom change in the ray-tracing editor so that there is something to save.
  ASSERT_TRUE(Toggle(GIEditor(), "Denoiser"));
  ASSERT_TRUE(ChildOf<KORVidCtlButtonIcon>(GIEditor(), "SavePreset")->UserClick());
  dialog = OpenDialog("SavePresetDialog");
  ASSERT_TRUE(dialog);
  Find<KORVidCtlLineEditor>(dialog, [](auto*) { return true; })->UserType("Night");
  ASSERT_TRUE(dialog->UserPressButton(KORVidFraDialog::AcceptButton));
  EXPECT_EQ(Combo("UseCaseCombo")->GetItemsText().str(), "Standard|Interior|Custom|Night");
  // The refill must leave the controller's index property and the combo's selection on the same
  // line.
  EXPECT_EQ(std::to_string(Combo("UseCaseCombo")->GetSelectedIndex()), PropertyText(ctl, "UseCasePresetIndex"));
  EXPECT_EQ(Combo("StaticCombo")->GetItemsText().str(), "Low|High|Default|Custom");
}

TEST_F(NewControllerTest, AnEditorFrameAskedForStartsItsFamilysEdition) {
  Make();
  // Asking for the frame starts the edition without the advanced switch. Either mode of a family
  // gives the same editor, so the dynamic ray-tracing mode opens tab 2.
  EXPECT_EQ(ctl->GetEditorFrame(Q::GIDynamicMode, true), GIEditor());
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 2);
  EXPECT_EQ(started->count, 1);
  // Asked to, the ray-tracing custom values are stored when ray tracing starts.
  VisQualityJournal::Clear();
  // The true passed above asked for this: when the viewer changes to ray tracing, the custom
  // values of both modes of the family are stored.
  viewer->SetRayTracing(true);
  EXPECT_TRUE(JournalHas("SetCustomPresetData mode=GIStaticMode id=Custom"));
  EXPECT_TRUE(JournalHas("SetCustomPresetData mode=GIDynamicMode id=Custom"));

  EXPECT_EQ(ctl->GetEditorFrame(Q::VRMode, false), Editor());
  // Virtual reality shares the raster editor, and asking for its frame opens tab 0 and not tab 1.
  // The edition already under way goes on, so no second start is counted.
  EXPECT_EQ(ctl->GetActiveRenderModeTabIndex(), 0);
  EXPECT_EQ(started->count, 1);
  VisQualityJournal::Clear();
  // The frame was asked for with false this time, so the change of the viewer must store nothing.
  viewer->SetRayTracing(false);
  EXPECT_FALSE(JournalHas("SetCustomPresetData"));

  // With the advanced display off, accepting stores the families visited but the edition goes on.
  VisQualityJournal::Clear();
  // Called directly, without sender or arguments, because the OK button belongs to the advanced
  // display, which was never switched on here.
  ctl->CustomPresetOK(nullptr, nullptr);
  EXPECT_TRUE(JournalHas("SetCustomPresetData mode=StaticMode id=Custom"));
  EXPECT_TRUE(JournalHas("SetCustomPresetData mode=GIStaticMode id=Custom"));
  EXPECT_EQ(ended->count, 0);
  EXPECT_EQ(ctl->GetEditorFrame(Q::StaticMode, false), Editor());
  // The edition was not ended by accepting, so asking for a frame again must not count as a new
  // start.
  EXPECT_EQ(started->count, 1);
}
