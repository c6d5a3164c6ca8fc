// The old editor frame through its template: fixed-preset and use-case buttons, hand edits and
// group loads with their single "PresetModified", overrides, the group stack and the creators.
#include "OldEditorTestSupport.h"
#include "kor/KORSYPWeakMethodHandler.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidCtlSpinBox.h"
#include "visquality/KORSupport.h"
#include "visquality/KORVizViewer.h"

namespace {
// Buttons are found by their template name, expected data by preset ID and mode. Taking the
// expected data from the loaded catalogue instead of writing it out keeps the comparisons valid
// when the catalogue's values change.
class OldEditorFrame : public OldEditorTest {
 protected:
  static KORVidCtlButton* Button(const VisQualityEditorFrame* iFrame, const char* iName) {
    return NamedChild<KORVidCtlButton>(iFrame, iName);
  }
  // The outcome of the lookup is not checked here, so name a preset that the catalogue has for the
  // given mode.
  static VisQualityData Preset(VisQuality::PresetID iID, VisQuality::RenderMode iMode) {
    VisQualityData data;
    VisQualityTools::FindPreset(iID, iMode, &data);
    return data;
  }
};

// One frame takes all five clicks in turn, so each preset is loaded over the one before it. A load
// that wrote just part of its values would leave some of its predecessor's behind, and the
// comparison of the whole data would show it wherever the two differ.
TEST_F(OldEditorFrame, FixedPresetButtonsLoadTheirPresetWithOneModification) {
  const std::pair<const char*, VisQuality::PresetID> buttons[] = {{"LowPresetBtn", VisQuality::Low},
                                                                  {"MediumPresetBtn", VisQuality::Medium},
                                                                  {"HighPresetBtn", VisQuality::High},
                                                                  {"DefaultPresetBtn", VisQuality::Default},
                                                                  {"ImmersivePresetBtn", VisQuality::Immersive}};
  auto frame = MakeFrame(VisQuality::StaticMode);
  for (const auto& [name, id] : buttons) {
    // A new counter for each button starts at zero, so the 1 expected below belongs to this click
    // alone.
    auto modified = CountEvents(frame.get(), VisQualityEditorFrame::PresetModified());
    ASSERT_TRUE(Button(frame.get(), name)->UserClick()) << name;
    EXPECT_EQ(modified->count, 1) << name;
    EXPECT_EQ(frame->GetPresetData(), Preset(id, VisQuality::StaticMode)) << name;
    // The group widget keeps a preset ID of its own, which has to move together with the frame's
    // data.
    EXPECT_EQ(GroupOf(frame.get(), "QualityGr")->GetGroupPresetID(), id) << name;
  }
  // Reports are found by the text of the failed condition. Checked after the loop, this covers all
  // five loads.
  EXPECT_FALSE(_failures.Has("_pTools"));
}

// Tries both ways in: the button, which refuses the click, and then the handler behind it. Data
// and event count are compared after both, so neither way may load anything.
TEST_F(OldEditorFrame, RasterizerPresetsDoNothingInAGIMode) {
  auto frame = MakeFrame(VisQuality::GIStaticMode);
  const VisQualityData before = frame->GetPresetData();
  auto modified = CountEvents(frame.get(), VisQualityEditorFrame::PresetModified());
  EXPECT_FALSE(Button(frame.get(), "LowPresetBtn")->UserClick()) << "not shown in GI";
  // Called directly because the refused click above does not get this far; the handler itself has
  // to cope with a mode that lacks the preset.
  frame->LowBtnClicked(nullptr, nullptr);
  EXPECT_EQ(frame->GetPresetData(), before);
  EXPECT_EQ(modified->count, 0);
}

// Checks an order as well as a count: a listener that reads the frame during the event must
// already find the new group preset. Reading the data after the click could not tell an event
// raised too early from one raised in time.
TEST_F(OldEditorFrame, GroupLoadRaisesOnceAfterTheDataHoldsTheGroupPreset) {
  auto frame = MakeFrame(VisQuality::StaticMode);
  std::string groupPresetAtEvent;
  int events = 0;
  // The callback reads the data from the frame it is handed and stores the text in a local, which
  // freezes the state at the moment of the event.
  auto handler = KORRef<KORSYPWeakMethodHandler>::Adopt(
      new KORSYPWeakMethodHandler(frame.get(), [&](KORBaseUnknown* iFrame, KORBaseUnknown*, KORSYPEventArgs*) {
        ++events;
        groupPresetAtEvent = Value(static_cast<VisQualityEditorFrame*>(iFrame)->GetPresetData(), "QualityGr");
      }));
  frame->AddHandler(VisQualityEditorFrame::PresetModified(), handler.get());
  VisQualityParamGroupUI* group = GroupOf(frame.get(), "QualityGr");
  // The search starts at the group and not at the frame, because the frame has a button named
  // "HighPresetBtn" as well, and that one loads the preset for every group.
  ASSERT_TRUE(NamedChild<KORVidCtlButton>(group, "HighPresetBtn")->UserClick());
  EXPECT_EQ(events, 1);
  EXPECT_EQ(groupPresetAtEvent, "High");
  const VisQualityData high = Preset(VisQuality::High, VisQuality::StaticMode);
  // These four parameters stand for the group's content; AllowDoF below belongs to another group
  // and shows that the load stays within this one.
  for (const char* name : {"ShadowMapSize", "CullMinPixelSize", "LODQuality", "GroundReflMode"})
    EXPECT_EQ(Value(frame->GetPresetData(), name), Value(high, name)) << name;
  EXPECT_EQ(Value(frame->GetPresetData(), "AllowDoF"), "false") << "other groups keep theirs";
}

// The loss of the preset shows in two places that must agree: the data holds the text "Invalid"
// under the group's name, and the group widget gives the matching ID. The edit and the change of
// the group entry together raise one event, not two.
TEST_F(OldEditorFrame, HandEditRecordsTheValueAndMakesTheGroupPresetInvalid) {
  auto frame = MakeFrame(VisQuality::StaticMode);
  auto modified = CountEvents(frame.get(), VisQualityEditorFrame::PresetModified());
  NamedChild<KORVidCtlSpinBox>(ParamOf(frame.get(), "CullMinPixelSize"), "IntSpinBox")->UserSpin(13);
  EXPECT_EQ(modified->count, 1);
  EXPECT_EQ(Value(frame->GetPresetData(), "CullMinPixelSize"), "13");
  EXPECT_EQ(Value(frame->GetPresetData(), "QualityGr"), "Invalid");
  EXPECT_EQ(GroupOf(frame.get(), "QualityGr")->GetGroupPresetID(), VisQuality::Invalid);
}

// After a hand edit a refresh visits only what the values changed; an override set outside
// the frame still shows, in a group no edit touched.
TEST_F(OldEditorFrame, AnOverrideSetElsewhereAfterAHandEditShows) {
  auto frame = MakeFrame(VisQuality::StaticMode);
  // The edit comes first to bring the frame into the state where its refreshes are narrowed to
  // changed values.
  NamedChild<KORVidCtlSpinBox>(ParamOf(frame.get(), "CullMinPixelSize"), "IntSpinBox")->UserSpin(13);
  VisQualityData overrides;
  overrides.SetValue("AllowDoF", "true");
  // An override consists of two writes, its value and its name in the list. The test asks the
  // frame for no refresh afterwards, so the checks below depend on the frame taking up the
  // repository's change by itself.
  VisQualityRepository::SetOverrideData(VisQuality::StaticMode, overrides);
  VisQualityRepository::SetOverrideParameters({"AllowDoF"}, VisQuality::StaticMode);
  VisQualityParamUI* dof = ParamOf(frame.get(), "AllowDoF");
  EXPECT_EQ(dof->GetValue().str(), "true");
  EXPECT_EQ(PropertyText(dof, "Override"), "true");
  EXPECT_EQ(ParamOf(frame.get(), "CullMinPixelSize")->GetValue().str(), "13");
}

// The use case lives in the repository as the mode's profile ID, and the buttons' check states
// mirror it. Choosing a use case sets the ID and loads its values; a hand edit then turns the ID
// into Custom, which no use-case button stands for, so all three end unchecked.
TEST_F(OldEditorFrame, UseCaseButtonsSetTheProfileAndAHandEditMakesItCustom) {
  auto frame = MakeFrame(VisQuality::GIDynamicMode);
  ASSERT_TRUE(Button(frame.get(), "OptInteriorPresetBtn")->UserClick());
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIDynamicMode), VisQuality::OptInterior);
  EXPECT_EQ(frame->GetPresetData(), Preset(VisQuality::OptInterior, VisQuality::GIDynamicMode));
  EXPECT_TRUE(Button(frame.get(), "OptInteriorPresetBtn")->GetCheckState());
  EXPECT_FALSE(Button(frame.get(), "StandardPresetBtn")->GetCheckState());

  // Attached after the button click, so that the event of loading the use case is not counted with
  // the hand edit's.
  auto modified = CountEvents(frame.get(), VisQualityEditorFrame::PresetModified());
  NamedChild<KORVidCtlSpinBox>(ParamOf(frame.get(), "SamplesPerPixel"), "IntSpinBox")->UserSpin(300);
  EXPECT_EQ(modified->count, 1);
  EXPECT_EQ(VisQualityRepository::GetCustomProfilePresetID(VisQuality::GIDynamicMode), VisQuality::Custom);
  for (const char* name : {"StandardPresetBtn", "OptInteriorPresetBtn", "OptCasuticsPresetBtn"})
    EXPECT_FALSE(Button(frame.get(), name)->GetCheckState()) << name;
  EXPECT_EQ(Value(frame->GetPresetData(), "SamplesPerPixel"), "300");
}

// The frame starts with one name from the repository, the check box adds a second behind it, and
// unchecking takes away that one alone. Announcing an addition or a removal twice is reported.
TEST_F(OldEditorFrame, OverridesAreListedOnceAndRemovedOnce) {
  // Has to be in the repository before the frame is created, since the frame is expected to begin
  // with this name in its list.
  VisQualityRepository::SetOverrideParameters({"AllowDoF"}, VisQuality::StaticMode);
  WidgetPtr<VisQualityEditorFrame> frame(VisQualityEditorFrame::CreateOverrideEditorFrame(VisQuality::StaticMode));
  VisQualityParamUI* bloom = ParamOf(frame.get(), "AllowBloom");
  auto* check = NamedChild<KORVidCtlCheckBox>(bloom, "OverrideCheckBox");
  ASSERT_NE(check, nullptr);
  check->UserCheck(true);
  EXPECT_EQ(frame->GetOverrideParameterNames(), (KORListValKORUnicodeString{"AllowDoF", "AllowBloom"}));
  // The same name announced again by another path.
  frame->ParamOverrideSet(bloom, nullptr);
  // The condition in the report says that Locate must give 0, for a name not yet listed, before it
  // is added. The size check that follows shows that the repeated name was not appended.
  EXPECT_TRUE(_failures.Has("0 == _overrideParamList.Locate(pCtl->GetParamName())"));
  EXPECT_EQ(frame->GetOverrideParameterNames().Size(), 2);
  check->UserCheck(false);
  EXPECT_EQ(frame->GetOverrideParameterNames(), (KORListValKORUnicodeString{"AllowDoF"}));
  // The name is already gone, so this second removal breaks the opposite condition: a name has to
  // be found before it can be removed.
  frame->ParamOverrideRemoved(bloom, nullptr);
  EXPECT_TRUE(_failures.Has("0 < _overrideParamList.Locate(pCtl->GetParamName())"));
}

// An override editor takes its data from the repository and not from a preset, so its data equals
// the single stored override. The parameter shows that override three ways: as its value, as its
// property and as a ticked box.
TEST_F(OldEditorFrame, OverrideEditorShowsTheRepositoryOverrides) {
  VisQualityData overrides;
  overrides.SetValue("CullMinPixelSize", "9");
  VisQualityRepository::SetOverrideData(VisQuality::StaticMode, overrides);
  VisQualityRepository::SetOverrideParameters({"CullMinPixelSize"}, VisQuality::StaticMode);
  WidgetPtr<VisQualityEditorFrame> frame(VisQualityEditorFrame::CreateOverrideEditorFrame(VisQuality::StaticMode));
  VisQualityParamUI* cull = ParamOf(frame.get(), "CullMinPixelSize");
  EXPECT_EQ(cull->GetValue().str(), "9");
  EXPECT_EQ(PropertyText(cull, "Override"), "true");
  EXPECT_TRUE(NamedChild<KORVidCtlCheckBox>(cull, "OverrideCheckBox")->GetCheckState());
  EXPECT_EQ(frame->GetPresetData(), overrides);
}

// Before its owner gives it values a frame has none, yet its parameters still follow the
// settings and the repository.
TEST_F(OldEditorFrame, FrameWithoutValuesStillRefreshesTheParameterStates) {
  // The empty braces give a frame without values, so what the parameter shows here cannot come
  // from preset data.
  WidgetPtr<VisQualityEditorFrame> vr(VisQualityEditorFrame::CreatePresetEditorFrame({}, VisQuality::VRMode));
  VisQualityParamUI* downsampling = ParamOf(vr.get(), "DownsamplingFactor");
  EXPECT_EQ(PropertyText(downsampling, "IsEnabled"), "false") << "disabled in VRMode";
  EXPECT_EQ(downsampling->GetValue().str(), "1.0");

  WidgetPtr<VisQualityEditorFrame> frame(VisQualityEditorFrame::CreatePresetEditorFrame({}, VisQuality::StaticMode));
  VisQualityData overrides;
  overrides.SetValue("CullMinPixelSize", "9");
  // Written after the frame exists, so the override must reach a widget that is already built. The
  // parameter then shows 9 while the frame's own data stays empty: an override is displayed, not
  // copied into the data.
  VisQualityRepository::SetOverrideData(VisQuality::StaticMode, overrides);
  VisQualityRepository::SetOverrideParameters({"CullMinPixelSize"}, VisQuality::StaticMode);
  VisQualityParamUI* cull = ParamOf(frame.get(), "CullMinPixelSize");
  EXPECT_EQ(cull->GetValue().str(), "9");
  EXPECT_EQ(PropertyText(cull, "Override"), "true");
  EXPECT_TRUE(frame->GetPresetData().IsEmpty());
  // With no values there is no entry for a group either; that is an expected state and must not be
  // reported as a missing one.
  EXPECT_FALSE(_failures.Has("0 == _currentData.GetValue(pGroupUI->GetGroupName(), val)"));
}

// A parameter without a widget in the stack is looked up as null. The orphan is tried in a
// ray-traced and a rasterizer mode, because each builds its own stack.
TEST_F(OldEditorFrame, StackSkipsParametersBeforeTheFirstGroupAndTheHiddenOnes) {
  auto frame = MakeFrame(VisQuality::GIStaticMode);
  EXPECT_EQ(ParamOf(frame.get(), "Orphan"), nullptr);
  EXPECT_EQ(ParamOf(frame.get(), "MaxRenderTime"), nullptr);
  EXPECT_NE(ParamOf(frame.get(), "SamplesPerPixel"), nullptr) << "shown without GIBATCH_ACTIVATE";
  EXPECT_NE(GroupOf(frame.get(), "GIDownsamplingGr"), nullptr);
  auto rasterizer = MakeFrame(VisQuality::StaticMode);
  EXPECT_EQ(ParamOf(rasterizer.get(), "Orphan"), nullptr);
}

TEST_F(OldEditorFrame, SwitchingToAGIModeShowsItsButtonsAndLoadsItsUseCase) {
  // Stored before the mode is switched: the frame has to fetch this use case on entering the mode.
  // Choosing one other than Standard shows that the stored ID was used.
  VisQualityRepository::SetCustomProfilePresetID(VisQuality::GIStaticMode, VisQuality::OptCaustics);
  auto frame = MakeFrame(VisQuality::StaticMode);
  ASSERT_TRUE(Button(frame.get(), "LowPresetBtn")->GetVisibleFlag());
  frame->SetRenderMode(VisQuality::GIStaticMode);
  EXPECT_FALSE(Button(frame.get(), "LowPresetBtn")->GetVisibleFlag());
  EXPECT_TRUE(Button(frame.get(), "OptCasuticsPresetBtn")->GetCheckState());
  EXPECT_FALSE(Button(frame.get(), "StandardPresetBtn")->GetCheckState());
  EXPECT_EQ(frame->GetPresetData(), Preset(VisQuality::OptCaustics, VisQuality::GIStaticMode));
}

// False is the telling value, since a plain reading of the property would leave the frame in its
// rasterizer mode.
TEST_F(OldEditorFrame, WritingGIModeMakesTheFrameGIStaticWhateverTheValue) {
  auto frame = MakeFrame(VisQuality::StaticMode);
  WriteProperty(frame.get(), "GIMode", KORSYPValue(false));
  EXPECT_EQ(frame->GetRenderMode(), VisQuality::GIStaticMode);
}

TEST_F(OldEditorFrame, OutlineWarningFollowsTheViewerSupport) {
  auto frame = MakeFrame(VisQuality::StaticMode);
  KORRef<KORVizViewer> viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  viewer->SetEnvironment("Indoor");
  viewer->GetSupport()->SetViewMode(KORSupport::OutlineViewMode);
  frame->AssociateViewer(viewer.get());
  // Giving the frame its own data back changes no value; it makes the frame refresh now that a
  // viewer is associated.
  frame->SetPresetData(frame->GetPresetData());
  auto* warning = NamedChild<KORVidCtlButton>(ParamOf(frame.get(), "AllowOutline"), "WarningBtn");
  EXPECT_TRUE(warning->GetVisibleFlag());
  EXPECT_TRUE(NamedChild<KORVidCtlButton>(ParamOf(frame.get(), "AllowDoF"), "WarningBtn")->GetVisibleFlag());
  // A hand edit refreshes without the outline check.
  NamedChild<KORVidCtlCheckBox>(ParamOf(frame.get(), "AllowBloom"), "BoolCheckBox")->UserCheck(false);
  EXPECT_FALSE(warning->GetVisibleFlag());
}

// The constructor alone applies no template, so the frame has neither group stack nor tools. Each
// call must report the piece it lacks and return; the null viewer is refused in the same way.
TEST_F(OldEditorFrame, UpdateBeforeTheStackExistsReportsAndDoesNothing) {
  WidgetPtr<VisQualityEditorFrame> frame(new VisQualityEditorFrame(VisQuality::StaticMode));
  frame->UpdateUI(false, "");
  EXPECT_TRUE(_failures.Has("_pGroupStack"));
  frame->SetFixedPreset(VisQuality::Low);
  EXPECT_TRUE(_failures.Has("_pTools"));
  frame->AssociateViewer(nullptr);
  EXPECT_TRUE(_failures.Has("ipViewer"));
}

// A frame opens on the default catalogue with every parameter of its mode.
TEST(OldEditorOnDefaultCatalogue, PresetAndOverrideEditorsOpen) {
  // This test stands outside the fixture, so it loads the catalogue and opens the repository
  // itself, before any frame is made.
  ASSERT_TRUE(VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath()));
  VisQualityRepository::Open(":memory:");
  KORCapturingFailureSink failures;
  for (VisQuality::RenderMode mode : {VisQuality::StaticMode, VisQuality::VRMode, VisQuality::GIStaticMode}) {
    VisQualityData data;
    // The two families of modes have different presets: StaticMode and VRMode take Default,
    // GIStaticMode takes Standard.
    VisQualityTools::FindPreset(VisQuality::IsGIMode(mode) ? VisQuality::Standard : VisQuality::Default, mode, &data);
    WidgetPtr<VisQualityEditorFrame> frame(VisQualityEditorFrame::CreatePresetEditorFrame(data, mode));
    WidgetPtr<VisQualityEditorFrame> overrides(VisQualityEditorFrame::CreateOverrideEditorFrame(mode));
    EXPECT_GT(frame->GetGroupUI()->GetChildCount(), 3) << mode;
    // Both kinds of editor must build the same stack for a mode, so their child counts are
    // compared with each other and not with a fixed number.
    EXPECT_EQ(overrides->GetGroupUI()->GetChildCount(), frame->GetGroupUI()->GetChildCount()) << mode;
  }
  // Turns each report collected while the frames were created into a test failure, so opening an
  // editor must stay free of reports.
  for (const KORFailureReport& report : failures.Reports()) ADD_FAILURE() << report.condition << " " << report.file;
}
}  // namespace
