/*
 * Drives the quality management controller through its template's controls and checks what the
 * user sees, what the repository stores and what is applied to the viewer. Open builds a
 * controller on the shared viewer, Pick and Click act on named controls, and Applied and Journal
 * read back the qualities that were applied. Settings a controller must find at construction, such
 * as a catalogue or a repository link, are made before Open. The use-case map belongs to the
 * class, so a second controller works on the same indices as the first and has to be destroyed by
 * the test that made it.
 */
#include <utility>

#include "OldControllerTestSupport.h"
#include "kor/ControlTestSupport.h"
#include "visquality/VisQualityServices.h"

namespace {
// Builds quality data from its text form, for example {Denoiser=true,SamplesPerPixel=8} for two
// parameters.
VisQualityData Values(const char* iText) {
  VisQualityData data;
  VisQualityData::FromText(iText, data);
  return data;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Template and association

TEST_F(OldControllerTest, FillsItsCombosAndShowsTheSectionOfTheViewMode) {
  Open();
  for (const char* combo : {"StaticCombo", "DynamicCombo", "VRCombo"})
    EXPECT_EQ(Lines(combo), "Low|Medium|High|Default|Custom|Presentation") << combo;
  EXPECT_EQ(Lines("UseCaseCombo"), "Standard|Optimized interior|Optimized caustics|Night render");
  // Indices count from 0 along the lines checked above: 0 is Low, 1 Medium, 2 High, 3 Default, 4
  // Custom and 5 Presentation.
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedIndex(), 2);   // High
  EXPECT_EQ(Combo("DynamicCombo")->GetSelectedIndex(), 1);  // Medium
  EXPECT_EQ(Combo("VRCombo")->GetSelectedIndex(), 3);       // Default
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 0);  // Standard
  EXPECT_TRUE(Shown("StaticCombo"));
  EXPECT_TRUE(Shown("DynamicCombo"));
  // DynamicCombo and LinkedDynamicCombo take turns: the link is off here, so the plain one is
  // visible and the linked one hidden.
  EXPECT_FALSE(Shown("LinkedDynamicCombo"));
  EXPECT_FALSE(Shown("UseCaseCombo"));
  EXPECT_FALSE(Shown("GlobalDenoiserCheckBox"));
  EXPECT_FALSE(Shown("PresetEditor"));
  EXPECT_FALSE(Shown("GIPresetEditor"));
  // The stored static preset has to agree with index 2 of the combo, or the next controller would
  // start from another quality than the one shown.
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::High);
  EXPECT_FALSE(reports.Has("_pCustomEditor"));
}

TEST_F(OldControllerTest, ARayTracedViewerShowsTheGISection) {
  Open(true);
  for (const char* name : {"PreciseLabel", "UseCaseLabel", "UseCaseCombo", "GISeparator", "GlobalDenoiserLabel",
                           "GlobalDenoiserCheckBox", "DenoiserWarningIcon"})
    EXPECT_TRUE(Shown(name)) << name;
  // Hidden: the GI edit button without ENABLE_GI_CUST_BTN, the icons of states not in force.
  for (const char* name : {"EditGICustomBtn", "DenoiserDisableIcon", "DenoiserOverrideIcon", "RasterizerLabel",
                           "StaticCombo", "DynamicCombo", "PresetLinkBtn", "EditCustomBtn", "VRCombo", "VRSeparator"})
    EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(OldControllerTest, AModifiedStaticQualityIsNeitherStoredNorShownAsAnIndex) {
  viewer = KORVizViewer::Create("V1");
  // The change comes before Open, so the controller already finds values that match no preset when
  // it associates with the viewer.
  VisQualityTools::GetTools(kStatic)->ChangeFromOutside(viewer, "LODQuality", "1.9");
  // Low differs from the High that an ordinary opening leaves behind, so finding Low again
  // afterwards shows that Open wrote nothing over it.
  VisQualityRepository::SetLastPreset(VisQuality::Low, VisQuality::StaticMode);
  PropertyLog log;
  VisQualityJournal::Clear();
  Open();
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Low);
  // An index of -1 means no selection: Modified has no line in the combo, and selecting any line
  // would claim a preset that is not in force.
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedIndex(), -1);
  EXPECT_FALSE(reports.Has("iID != VisQuality::Modified"));
}

// ---------------------------------------------------------------------------------------------
// Preset selection

TEST_F(OldControllerTest, PickingAPresetAppliesItAndRecordsIt) {
  Open();
  ASSERT_TRUE(Pick("StaticCombo", 0));
  EXPECT_EQ(Applied(kStatic), "preset Low");
  // The modes are not linked here, so a static choice applies nothing to the moving view.
  EXPECT_EQ(Applied(kDynamic), "none");
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Low);
  // Emptied so that any line found below can only come from the second, identical choice.
  VisQualityJournal::Clear();
  ASSERT_TRUE(Pick("StaticCombo", 0));  // the preset in force: nothing to do
  EXPECT_TRUE(VisQualityJournal::Lines().empty());
  // Index 5 is the last line, Presentation, which this catalogue provides as the user preset
  // User1.
  ASSERT_TRUE(Pick("VRCombo", 5));
  EXPECT_EQ(Applied(kVR), "preset User1");
}

TEST_F(OldControllerTest, ALinkedDynamicModeFollowsTheStaticPreset) {
  Open();
  // The moving view stands on Medium before the click and must take over the High of the still
  // view once linked.
  ASSERT_TRUE(Click("PresetLinkBtn"));
  EXPECT_TRUE(VisQualityRepository::GetPresetLinked(VisQuality::StaticMode));
  EXPECT_EQ(Applied(kDynamic), "preset High");  // linking re-applies the dynamic mode
  EXPECT_TRUE(Shown("LinkedDynamicCombo"));
  EXPECT_FALSE(Shown("DynamicCombo"));
  // The comparison below is exact, so lines left from linking have to go first.
  VisQualityJournal::Clear();
  ASSERT_TRUE(Pick("StaticCombo", 0));
  // One choice yields two applications in a fixed order, tools 0 for the still view and then tools
  // 1 for the moving view. A repeated or swapped application fails the comparison.
  EXPECT_EQ(Journal("ApplyPresetID"), (std::vector<std::string>{"ApplyPresetID tools=0 id=Low viewer=V1",
                                                                "ApplyPresetID tools=1 id=Low viewer=V1"}));
  ctl->SetDynamicPresetIndex(2);  // a choice of the moving view, linked: the still preset goes on
  // Index 2 alone would have meant High.
  EXPECT_EQ(Applied(kDynamic), "preset Low");
}

// The two link setters treat an unchanged value differently, and listeners may depend on either
// behaviour: the rasterizer setter returns silently while the GI setter notifies every time.
TEST_F(OldControllerTest, LinkSettersNotifyAsEachFamilyDoes) {
  Open();
  PropertyLog log;
  log.Listen(ctl);
  ctl->SetPresetLinked(false);    // unchanged: silent
  ctl->SetGIPresetLinked(false);  // unchanged: still announced
  EXPECT_EQ(log.names, std::vector<std::string>{"GIPresetLinked"});
}

// ---------------------------------------------------------------------------------------------
// Use cases

TEST_F(OldControllerTest, AUseCaseGoesToTheThreeGIModes) {
  // Pairs the state of the GI link with the number of times the dynamic GI mode is expected to be
  // applied for one choice.
  struct Case {
    bool linked;
    size_t giDynamicApplications;
  };
  // Without the link the dynamic mode is applied once, with it three times, in both cases with the
  // chosen use case.
  for (const Case c : {Case{false, 1}, Case{true, 3}}) {
    // The controller goes before the repository is reopened, so it never sees its store replaced.
    // The fresh repository keeps presets of the first case out of the second.
    Close();
    VisQualityRepository::Open(":memory:");
    // Written before Open, so that the controller is built with the link already in this state.
    VisQualityRepository::SetPresetLinked(VisQuality::GIStaticMode, c.linked);
    if (viewer) DestroyViewer();
    Open(true);
    ASSERT_TRUE(Pick("UseCaseCombo", 1));
    // Tools 2, 3 and 4 are the three GI modes, 3 being the dynamic one. Only its count depends on
    // the link.
    EXPECT_EQ(Journal("tools=2 id=OptInterior").size(), 1u) << c.linked;
    EXPECT_EQ(Journal("tools=4 id=OptInterior").size(), 1u) << c.linked;
    EXPECT_EQ(Journal("tools=3 id=OptInterior").size(), c.giDynamicApplications) << c.linked;
    for (VisQuality::RenderMode mode : {VisQuality::GIStaticMode, VisQuality::GIDynamicMode, VisQuality::GIBatchMode})
      EXPECT_EQ(VisQualityRepository::GetLastPreset(mode), VisQuality::OptInterior);
    // The check box has to follow the chosen use case: Standard leaves it clear, the optimized
    // interior sets it.
    EXPECT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->GetCheckState());
  }
}

TEST_F(OldControllerTest, AnUnmappedUseCaseIndexWritesNothingToTheRepository) {
  Open();
  // The combo has four lines, indices 0 to 3, so 42 has no entry in the map and resolves to
  // Invalid.
  ctl->SetUseCasePresetIndex(42);
  // The number of failed checks equals the number of GI modes a use case is sent to.
  EXPECT_EQ(reports.Count("iID != VisQuality::Invalid"), 3);
  EXPECT_TRUE(Journal("SetLastPreset").empty());
  // The store still holds the preset from before the call.
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::GIStaticMode), VisQuality::Standard);
}

TEST_F(OldControllerTest, AcceptingAGIEditionPlacesCustomAfterTheUseCasesAndKeepsUserPresetsMapped) {
  Open(true);
  // The edition is begun through the setter because EditGICustomBtn is hidden in this template.
  ctl->SetEditGICustom(true);
  ASSERT_TRUE(Click("GICustomPresetOKBtn"));
  // Custom is inserted before the user presets instead of being appended, which moves Night render
  // from index 3 to 4. The index map has to shift with the lines.
  EXPECT_EQ(Lines("UseCaseCombo"), "Standard|Optimized interior|Optimized caustics|Custom|Night render");
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 3);
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIDynamicMode));
  // Index 4 must now lead to User3, the preset behind Night render. With an unshifted map the
  // choice would reach nothing or the wrong preset.
  ASSERT_TRUE(Pick("UseCaseCombo", 4));
  EXPECT_EQ(Applied(kGIStatic), "preset User3");
  ASSERT_TRUE(Pick("UseCaseCombo", 3));
  // Searching backwards from position 0 can match only at the start of the text, so this tests for
  // the prefix and ignores the values that follow it.
  EXPECT_EQ(Applied(kGIStatic).rfind("custom", 0), 0u);
  // A controller built now lays the combo out the same way.
  auto* second = VisQualityManagementCtl::Create(viewer, "Default");
  EXPECT_EQ(KORCast<KORVidCtlSimpleCombo>(second->TryRetrieveSypNamedObject("UseCaseCombo"))->GetItemsText().str(),
            Lines("UseCaseCombo"));
  // Building the second controller must not shift the shared map a second time, which would move
  // User3 on to index 5. Reading with at() throws on a missing index, where operator[] would
  // quietly add an entry.
  EXPECT_EQ(VisQualityManagementCtl::_GIProfileMap.at(4), VisQuality::User3);
  // The request only marks the controller; Perform carries the destruction out. Both are needed
  // here, while the viewer still exists.
  second->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}

// ---------------------------------------------------------------------------------------------
// Editions

namespace {
// Counts the controller's edition events.
struct EditionEvents {
  // Counting starts with construction, so the object has to exist before the click that begins an
  // edition.
  explicit EditionEvents(VisQualityManagementCtl* iCtl)
      : started(CountEvents(iCtl, VisQualityManagementCtl::CustomEditionStarted())),
        ended(CountEvents(iCtl, VisQualityManagementCtl::CustomEditionEnded())) {}
  KORRef<CountingHandler> started;
  KORRef<CountingHandler> ended;
};

// Finds a button in the template of the editor frame itself. The preset buttons live there and not
// among the controller's own named children.
KORVidCtlButton* FrameButton(VisQualityEditorFrame* iFrame, const char* iName) {
  return KORCast<KORVidCtlButton>(iFrame->TryRetrieveSypNamedObject(iName));
}
}  // namespace

// Follows an edition from its start to its cancellation: each step is applied to the viewer at
// once, so cancelling has to undo work that is already visible.
TEST_F(OldControllerTest, ARasterizerEditionAppliesEachChangeAndCancelRestoresThePreset) {
  Open();
  EditionEvents events(ctl);
  ASSERT_TRUE(Click("EditCustomBtn"));
  EXPECT_EQ(events.started->count, 1);
  EXPECT_TRUE(Shown("PresetEditor"));
  EXPECT_EQ(Applied(kStatic), "custom {AllowSSAO=true,LODQuality=0.8,ShadingGr=Custom}");
  // The moving view gets the values under edition too, although its own preset is Medium.
  // Cancelling therefore has two different presets to restore.
  EXPECT_EQ(Applied(kDynamic), "custom {AllowSSAO=true,LODQuality=0.8,ShadingGr=Custom}");
  auto* editor = KORCast<VisQualityEditorFrame>(Child("PresetEditor"));
  EXPECT_EQ(editor->GetRenderMode(), VisQuality::StaticMode);
  ASSERT_TRUE(FrameButton(editor, "LowPresetBtn")->UserClick());
  // The button loads the Low values, but they are applied as custom values and not as the preset
  // Low, because the edition is still open. LODQuality drops from 0.8 to 0.5.
  EXPECT_EQ(Applied(kStatic), "custom {AllowSSAO=false,LODQuality=0.5,ShadingGr=Low}");
  ASSERT_TRUE(Click("CustomPresetCancelBtn"));
  EXPECT_EQ(events.ended->count, 1);
  // Each mode returns to the preset it had before the edition, High for the still view and Medium
  // for the moving one.
  EXPECT_EQ(Applied(kStatic), "preset High");
  EXPECT_EQ(Applied(kDynamic), "preset Medium");
  EXPECT_FALSE(Shown("PresetEditor"));
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::StaticMode));
}

TEST_F(OldControllerTest, CancellingARasterizerEditionReappliesACustomMovingViewByItsValues) {
  Open();
  ASSERT_TRUE(Pick("DynamicCombo", 4));  // Custom
  // The whole text is kept because a custom mode has no preset number that would bring its values
  // back.
  const std::string before = Applied(kDynamic);
  ASSERT_TRUE(Click("EditCustomBtn"));
  // Releases the button that stands for the still view, so the edits below go to the moving view.
  ASSERT_TRUE(Click("CustomStaticBtn"));
  auto* editor = KORCast<VisQualityEditorFrame>(Child("PresetEditor"));
  ASSERT_TRUE(FrameButton(editor, "LowPresetBtn")->UserClick());
  // Makes sure the edit really changed the moving view; otherwise the equality after cancelling
  // would prove nothing.
  ASSERT_NE(Applied(kDynamic), before);
  ASSERT_TRUE(Click("CustomPresetCancelBtn"));
  EXPECT_EQ(Applied(kDynamic), before);
  EXPECT_EQ(Applied(kStatic), "preset High");
}

TEST_F(OldControllerTest, AcceptingARasterizerEditionStoresBothModesAndSwitchesToTheMovingView) {
  Open();
  ASSERT_TRUE(Click("EditCustomBtn"));
  ASSERT_TRUE(Click("CustomStaticBtn"));  // off: the moving view is edited
  auto* editor = KORCast<VisQualityEditorFrame>(Child("PresetEditor"));
  EXPECT_EQ(editor->GetRenderMode(), VisQuality::DynamicMode);
  ASSERT_TRUE(FrameButton(editor, "LowPresetBtn")->UserClick());
  ASSERT_TRUE(Click("CustomPresetOKBtn"));
  // The Low values chosen in the frame are stored as the custom preset of the moving view, the
  // mode that was being edited.
  EXPECT_EQ(VisQualityRepository::GetPresetData(VisQuality::Custom, VisQuality::DynamicMode).ToText().str(),
            "{AllowSSAO=false,LODQuality=0.5,ShadingGr=Low}");
  // Accepting stores both rasterizer modes, even though only the moving view was touched.
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::StaticMode));
  EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::DynamicMode));
  EXPECT_EQ(Applied(kDynamic).rfind("custom", 0), 0u);
  EXPECT_EQ(Combo("StaticCombo")->GetSelectedIndex(), 4);  // the fields stay Custom
}

TEST_F(OldControllerTest, CancellingAnEditionBegunFromModifiedNeitherStoresNorAppliesModified) {
  Open();
  // The change follows Open, so a live controller sees its still view turn from High into values
  // without a preset, and the edition starts from there.
  VisQualityTools::GetTools(kStatic)->ChangeFromOutside(viewer, "LODQuality", "1.9");
  ASSERT_TRUE(Click("EditCustomBtn"));
  ASSERT_TRUE(Click("CustomPresetCancelBtn"));
  // Journal keeps the lines that contain the given text, so an empty result covers storing and
  // applying alike.
  EXPECT_TRUE(Journal("Modified").empty());
  EXPECT_FALSE(reports.Has("iID != VisQuality::Modified"));
  // There is no preset to go back to, so Custom stays recorded, and not the High from before the
  // outside change.
  EXPECT_EQ(VisQualityRepository::GetLastPreset(VisQuality::StaticMode), VisQuality::Custom);
}

TEST_F(OldControllerTest, AVREditionSwitchesVirtualRealityOnlyWhenItWasOff) {
  // The first pass starts with virtual reality off, the second with it on. In both it must be on
  // during the edition.
  for (const bool alreadyOn : {false, true}) {
    Close();
    if (viewer) DestroyViewer();
    // Each pass gets a new viewer whose state is set before Open, since the controller must find
    // virtual reality as the user left it.
    viewer = KORVizViewer::Create("V1");
    viewer->SetVirtualReality(alreadyOn);
    Open();
    ASSERT_TRUE(Click("EditVRCustomBtn"));
    EXPECT_TRUE(viewer->IsInVirtualReality());
    EXPECT_TRUE(Shown("PresetEditor"));
    EXPECT_EQ(KORCast<VisQualityEditorFrame>(Child("PresetEditor"))->GetRenderMode(), VisQuality::VRMode);
    ASSERT_TRUE(Click("CustomPresetOKBtn"));
    // One comparison covers both outcomes: an edition that switched virtual reality on switches it
    // off again, and one that found it on leaves it on.
    EXPECT_EQ(viewer->IsInVirtualReality(), alreadyOn);
    EXPECT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::VRMode));
  }
}

TEST_F(OldControllerTest, CancellingAGIEditionRendersTheUseCaseOfBefore) {
  Open(true);
  // Index 2 is the optimized caustics use case. Being different from Standard, it lets the checks
  // below tell a true restoration from a reset to the default.
  ASSERT_TRUE(Pick("UseCaseCombo", 2));
  ctl->SetEditGICustom(true);
  EXPECT_TRUE(Shown("GIPresetEditor"));
  auto* editor = KORCast<VisQualityEditorFrame>(Child("GIPresetEditor"));
  EXPECT_EQ(editor->GetRenderMode(), VisQuality::GIStaticMode);
  ASSERT_TRUE(FrameButton(editor, "OptInteriorPresetBtn")->UserClick());
  // As with the rasterizer, a use case chosen inside the frame reaches the viewer as custom values
  // while the edition is open.
  EXPECT_EQ(Applied(kGIStatic).rfind("custom", 0), 0u);
  ASSERT_TRUE(Click("GICustomPresetCancelBtn"));
  EXPECT_EQ(Applied(kGIStatic), "preset OptCaustics");
  EXPECT_EQ(Applied(kGIDynamic), "preset OptCaustics");
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 2);
  // The frame's button had loaded the optimized interior values, yet after cancelling the recorded
  // custom profile is Standard and no custom preset counts as set.
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIStaticMode), VisQuality::Standard);
  EXPECT_FALSE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
}

TEST_F(OldControllerTest, SwitchingTheViewModeCancelsTheEditionUnlessAnOutsideCallerHoldsIt) {
  Open();
  ASSERT_TRUE(Click("EditCustomBtn"));
  // Changing the render mode ends an edition the user began: the preset of before is applied and
  // the sections are swapped.
  viewer->SetRayTracing(true);
  EXPECT_FALSE(ctl->GetEditCustom());
  EXPECT_EQ(Applied(kStatic), "preset High");
  EXPECT_TRUE(Shown("UseCaseCombo"));
  EXPECT_FALSE(Shown("StaticCombo"));

  // The second argument opens the edition on behalf of the caller. The frame handed out is the one
  // from the template, so the caller and the user work on the same object.
  VisQualityEditorFrame* frame = ctl->GetEditorFrame(VisQuality::GIStaticMode, true);
  EXPECT_EQ(frame, Child("GIPresetEditor"));
  viewer->SetRayTracing(false);
  // This edition survives the switch, and the GI section stays visible although the viewer no
  // longer traces rays, because the caller's frame sits in it.
  EXPECT_TRUE(ctl->GetEditGICustom());
  EXPECT_TRUE(Shown("UseCaseCombo"));
  EXPECT_FALSE(Shown("StaticCombo"));
}

// ---------------------------------------------------------------------------------------------
// Denoiser

TEST_F(OldControllerTest, TogglingTheDenoiserTurnsTheUseCaseCustomAndStoresIt) {
  Open(true);
  auto* checkBox = Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox");
  EXPECT_FALSE(checkBox->GetCheckState());  // Standard has no denoiser
  ASSERT_TRUE(checkBox->UserCheck(true));
  // The combo takes up the Custom entry, so the viewer renders what it shows.
  EXPECT_EQ(Applied(kGIStatic), "custom {Denoiser=true,GIGr=Custom,SamplesPerPixel=8}");
  // Storing a first custom preset adds the Custom line just as accepting an edition does, and the
  // selection moves onto it at index 3.
  EXPECT_EQ(Lines("UseCaseCombo"), "Standard|Optimized interior|Optimized caustics|Custom|Night render");
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 3);
  // The new denoiser value has to reach the stored custom data of both the still and the moving GI
  // mode, or the two views would differ.
  for (VisQuality::RenderMode mode : {VisQuality::GIStaticMode, VisQuality::GIDynamicMode}) {
    KORUnicodeString value;
    VisQualityRepository::GetPresetData(VisQuality::Custom, mode).GetValue("Denoiser", value);
    EXPECT_EQ(value.str(), "true") << mode;
  }
}

TEST_F(OldControllerTest, ADisabledDenoiserIsCheckedAndShowsItsIcon) {
  // The catalogue has to be in place before Open, because the controller takes the denoiser's
  // availability from it.
  UseCatalog("catalog/old-controller-denoiser-disabled.json");
  Open(true);
  ASSERT_TRUE(Pick("UseCaseCombo", 0));
  // The box is ticked and locked at once: the tick and the enabled flag are separate, and the user
  // cannot change the tick.
  EXPECT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->GetCheckState());
  EXPECT_EQ(PropertyText(ctl, "IsDenoiserEnabled"), "false");
  EXPECT_FALSE(Child("GlobalDenoiserCheckBox")->GetEnableFlag());
  // Leaving the ray-traced view and returning shows the GI section anew, after which the icons
  // reflect the denoiser's present state.
  viewer->SetRayTracing(false);
  viewer->SetRayTracing(true);
  EXPECT_TRUE(Shown("DenoiserDisableIcon"));
  EXPECT_FALSE(Shown("DenoiserWarningIcon"));
}

TEST_F(OldControllerTest, AnOverriddenDenoiserShowsTheOverrideIcon) {
  Open(true);
  // Standard has no denoiser, so a ticked box further down can only come from this override.
  VisQualityRepository::SetOverrideData(VisQuality::GIStaticMode, Values("{Denoiser=true,SamplesPerPixel=8}"));
  // The values are stored under the GI mode and the names under the static mode; the controller
  // reports the override in the GI view with this combination.
  VisQualityRepository::SetOverrideParameters({"Denoiser"}, VisQuality::StaticMode);
  EXPECT_EQ(PropertyText(ctl, "IsDenoiserOverride"), "true");
  // An overridden denoiser is locked for the user, while the box still shows the value the
  // override imposes.
  EXPECT_EQ(PropertyText(ctl, "IsDenoiserEnabled"), "false");
  EXPECT_TRUE(Child<KORVidCtlCheckBox>("GlobalDenoiserCheckBox")->GetCheckState());
  viewer->SetRayTracing(false);
  viewer->SetRayTracing(true);
  EXPECT_TRUE(Shown("DenoiserOverrideIcon"));
}

// ---------------------------------------------------------------------------------------------
// Viewer destruction

TEST_F(OldControllerTest, NothingReachesADestroyedViewer) {
  // One way of building a controller: a label for failure messages, the catalogue to load and the
  // style to ask for.
  struct Case {
    const char* what;
    const char* catalog;
    const char* style;
  };
  // The three cases leave the controller in different states of completeness, since destroying the
  // viewer has to work with each of them.
  for (const Case c : {Case{"complete", "catalog/old-controller-quality.json", "Default"},
                       Case{"association stopped early", "catalog/old-controller-quality.json", "NoSuchStyle"},
                       Case{"clean meets missing tools", "catalog/no-static-tools.json", "Default"}}) {
    UseCatalog(c.catalog);
    viewer = KORVizViewer::Create("V1");
    ctl = VisQualityManagementCtl::Create(viewer, c.style);
    // A controller whose style does not exist may have no button. Where there is one, the viewer
    // is destroyed in the middle of an edition.
    if (auto* edit = Button("EditCustomBtn")) edit->UserClick();
    DestroyViewer();
    // Reports from the incomplete setups are dropped, so the one expected below must stem from the
    // call after the destruction.
    reports.Clear();
    // Starting a VR edition needs the viewer, so the call has to stop at the check on _pViewer.
    ctl->SetEditVRCustom(true);
    EXPECT_TRUE(reports.Has("_pViewer")) << c.what;
    if (auto* editor = KORCast<VisQualityEditorFrame>(Child("PresetEditor")))
      FrameButton(editor, "LowPresetBtn")->UserClick();  // the frame forgot the viewer too
    // The controller is taken down after its viewer, which also exercises its destruction without
    // one.
    Close();
  }
}

// ---------------------------------------------------------------------------------------------
// The template's conformance

TEST_F(OldControllerTest, TheTemplateHoldsEveryNamedChildWithItsClass) {
  Open();
  // Code that looks up a child by name and casts it depends on both halves of a pair: a renamed
  // child is not found, and one of another class fails the cast.
  const std::pair<const char*, const char*> children[] = {{"StaticCombo", "KORVidCtlSimpleCombo"},
                                                          {"DynamicCombo", "KORVidCtlSimpleCombo"},
                                                          {"LinkedDynamicCombo", "KORVidCtlSimpleCombo"},
                                                          {"VRCombo", "KORVidCtlSimpleCombo"},
                                                          {"UseCaseCombo", "KORVidCtlSimpleCombo"},
                                                          {"PresetEditor", "VisQualityEditorFrame"},
                                                          {"GIPresetEditor", "VisQualityEditorFrame"},
                                                          {"RasterizerLabel", "KORVidGPLabel"},
                                                          {"StaticLabel", "KORVidGPLabel"},
                                                          {"DynamicLabel", "KORVidGPLabel"},
                                                          {"PresetLinkBtnImage", "KORVidCtlButtonIcon"},
                                                          {"PresetLinkBtn", "KORVidCtlButton"},
                                                          {"EditCustomBtn", "KORVidCtlButton"},
                                                          {"SeparatorRasterizer", "KORVidGPLabel"},
                                                          {"VRLabel", "KORVidGPLabel"},
                                                          {"EditVRCustomBtn", "KORVidCtlButton"},
                                                          {"VRSeparator", "KORVidGPLabel"},
                                                          {"PreciseLabel", "KORVidGPLabel"},
                                                          {"UseCaseLabel", "KORVidGPLabel"},
                                                          {"EditGICustomBtn", "KORVidCtlButton"},
                                                          {"GISeparator", "KORVidGPLabel"},
                                                          {"GlobalDenoiserLabel", "KORVidGPLabel"},
                                                          {"GlobalDenoiserCheckBox", "KORVidCtlCheckBox"},
                                                          {"DenoiserDisableIcon", "KORVidCtlButtonIcon"},
                                                          {"DenoiserOverrideIcon", "KORVidCtlButtonIcon"},
                                                          {"DenoiserWarningIcon", "KORVidCtlButtonIcon"},
                                                          {"GIBatchModeLbl", "KORVidGPLabel"},
                                                          {"StaticRBtn", "KORVidCtlButton"},
                                                          {"GIDynamicRBtn", "KORVidCtlButton"},
                                                          {"GICostomPresetLinkBtn", "KORVidCtlButton"},
                                                          {"CustomStaticBtn", "KORVidCtlButton"},
                                                          {"CustomPresetOKBtn", "KORVidCtlButton"},
                                                          {"CustomPresetCancelBtn", "KORVidCtlButton"},
                                                          {"GICustomPresetOKBtn", "KORVidCtlButton"},
                                                          {"GICustomPresetCancelBtn", "KORVidCtlButton"}};
  for (const auto& [name, className] : children) {
    KORVidWidget* child = Child(name);
    // Stops here on a missing child, since the next line calls through the pointer.
    ASSERT_NE(child, nullptr) << name;
    // Compares the characters of the two names; comparing the pointers would depend on where the
    // strings are stored.
    EXPECT_STREQ(child->IsA(), className) << name;
  }
  // The template itself has to put this frame into GI mode.
  EXPECT_EQ(KORCast<VisQualityEditorFrame>(Child("GIPresetEditor"))->GetGIMode(), 1);
  // A failed check that mentions a style file would mean the template did not load cleanly, even
  // if all children turned up.
  for (const KORFailureReport& report : reports.Reports())
    EXPECT_EQ(report.condition.find(".sypstyle"), std::string::npos) << report.condition;
}

TEST_F(OldControllerTest, TheTemplateConnectsTheHandlers) {
  Open();
  // A count of 1 is demanded for each pair: with 0 the control would do nothing, and with 2 its
  // handler would run twice per action.
  const std::pair<const char*, KORSYPEvent*> connections[] = {
      {"PresetEditor", VisQualityEditorFrame::PresetModified()},
      {"GIPresetEditor", VisQualityEditorFrame::PresetModified()},
      {"CustomPresetOKBtn", KORVidCtlButton::Clicked()},
      {"CustomPresetCancelBtn", KORVidCtlButton::Clicked()},
      {"GICustomPresetOKBtn", KORVidCtlButton::Clicked()},
      {"GICustomPresetCancelBtn", KORVidCtlButton::Clicked()},
      {"GlobalDenoiserCheckBox", KORVidCtlCheckBox::Toggled()}};
  for (const auto& [name, event] : connections) EXPECT_EQ(Child(name)->GetHandlerCount(event), 1) << name;
}

TEST_F(OldControllerTest, TheTemplateBindsItsControlsToTheProperties) {
  Open(true);
  ctl->SetEditGICustom(true);
  ctl->SetPresetLinked(true);  // during a GI edition: the GI link
  // Names a child, one of its properties and the controller property that must hold the same
  // value.
  struct Binding {
    const char* child;
    const char* controlProperty;
    const char* property;
  };
  const Binding bindings[] = {{"StaticCombo", "SelectedIndex", "StaticPresetIndex"},
                              {"DynamicCombo", "SelectedIndex", "DynamicPresetIndex"},
                              {"VRCombo", "SelectedIndex", "VRPresetIndex"},
                              {"UseCaseCombo", "SelectedIndex", "UseCasePresetIndex"},
                              {"GICostomPresetLinkBtn", "CheckState", "GIPresetLinked"},
                              {"EditCustomBtn", "CheckState", "EditCustom"},
                              {"EditVRCustomBtn", "CheckState", "EditVRCustom"},
                              {"EditGICustomBtn", "CheckState", "EditGICustom"},
                              {"StaticRBtn", "CheckState", "IsCustomStatic"},
                              {"CustomStaticBtn", "CheckState", "IsCustomStatic"},
                              {"GlobalDenoiserCheckBox", "Enabled", "IsDenoiserEnabled"}};
  // Both sides are read as text, so indices, check states and flags can go through one comparison.
  for (const Binding& b : bindings)
    EXPECT_EQ(PropertyText(Child(b.child), b.controlProperty), PropertyText(ctl, b.property)) << b.child;
  // The binding check would also pass with both sides false; this proves that the link set above
  // reached the GI side.
  EXPECT_EQ(PropertyText(ctl, "GIPresetLinked"), "true");
  ASSERT_TRUE(Click("StaticRBtn"));  // written back: the moving view is edited
  EXPECT_EQ(KORCast<VisQualityEditorFrame>(Child("GIPresetEditor"))->GetRenderMode(), VisQuality::GIDynamicMode);
  // The two buttons exclude each other, so releasing the still one presses the moving one.
  EXPECT_EQ(PropertyText(Child("GIDynamicRBtn"), "CheckState"), "true");
}

TEST_F(OldControllerTest, ControllersShareTheUseCaseMap) {
  Open();
  auto* second = VisQualityManagementCtl::Create(viewer, "Default");
  // The entry is written after the second controller was built, so that controller can know it
  // only through the shared map.
  VisQualityManagementCtl::_GIProfileMap[7] = VisQuality::User3;
  EXPECT_EQ(second->GetUseCasePresetIndex(), 0);
  // No line of the combo has index 7. The choice works through the map alone and ends at User3.
  second->SetUseCasePresetIndex(7);
  EXPECT_EQ(Applied(kGIStatic), "preset User3");
  second->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}

TEST_F(OldControllerTest, TheCustomUseCaseKeepsEveryComboMappedToWhatItShows) {
  // An outside caller's edition stores the GI custom values when the render mode changes, so
  // the custom preset is already set when the edition is accepted.
  Open(true);
  ctl->GetEditorFrame(VisQuality::GIStaticMode, true);
  viewer->SetRayTracing(false);
  ASSERT_TRUE(VisQualityRepository::IsCustomPresetSet(VisQuality::GIStaticMode));
  ASSERT_TRUE(Click("GICustomPresetOKBtn"));
  // The preset was already set before the click, so the insertion cannot rely on it being new. The
  // Custom line still has to appear, and only once.
  EXPECT_EQ(Lines("UseCaseCombo"), "Standard|Optimized interior|Optimized caustics|Custom|Night render");
  EXPECT_EQ(Combo("UseCaseCombo")->GetSelectedIndex(), 3);
  EXPECT_EQ(PropertyText(ctl, "UseCasePresetIndex"), "3");

  // A second controller built before the entry existed gains it too.
  Close();
  DestroyViewer();
  // A fresh repository holds no custom preset, so both controllers start with the four-line list.
  VisQualityRepository::Open(":memory:");
  Open(true);
  auto* second = VisQualityManagementCtl::Create(viewer, "Default");
  auto* secondCombo = KORCast<KORVidCtlSimpleCombo>(second->TryRetrieveSypNamedObject("UseCaseCombo"));
  // Index 3 is the position Custom is about to take, so this selection has to survive the shift of
  // the lines.
  ASSERT_TRUE(Pick("UseCaseCombo", 3));  // Night render, before any custom preset
  ctl->SetEditGICustom(true);
  ASSERT_TRUE(Click("GICustomPresetOKBtn"));
  EXPECT_EQ(secondCombo->GetItemsText().str(), Lines("UseCaseCombo"));
  // Choosing in the second combo proves that its lines and the shared map moved together: index 4
  // is Night render and 3 is Custom.
  ASSERT_TRUE(secondCombo->UserSelect(4));
  EXPECT_EQ(Applied(kGIStatic), "preset User3");
  ASSERT_TRUE(secondCombo->UserSelect(3));
  EXPECT_EQ(Applied(kGIStatic).rfind("custom", 0), 0u);
  second->RequestDelayedDestruction();
  KORDelayedDestruction::Perform();
}
