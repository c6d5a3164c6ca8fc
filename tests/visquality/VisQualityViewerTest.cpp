/*
 * Checks how a viewer's visual quality is applied, read back, stored and announced. Tools and
 * services put a preset or a set of values into a slot of the viewer, one slot per tools type and
 * one more for virtual reality. Reading the quality back compares that slot with the catalogue's
 * presets and the values stored in the repository. Applied changes also reach a journal and event
 * subscribers, which the tests use as evidence of what happened and in which order. Catalogue,
 * repository, journal and tools are reached through static calls and so are shared, and each test
 * therefore starts from the small catalogue, a fresh repository and an empty journal.
 */
#include <gtest/gtest.h>

#include "VisQualityTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KOREventSubscriber.h"
#include "kor/KORRef.h"
#include "visquality/KORManageLumoraRepository.h"
#include "visquality/KORVisBaseEnv.h"
#include "visquality/KORVizViewer.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityDevice.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityOverrides.h"
#include "visquality/VisQualityParamConditionList.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityServices.h"
#include "visquality/VisQualitySettings.h"
#include "visquality/VisQualityTools.h"
#include "visquality/VisRenderingStatUsage.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the viewer and the counter start anew.
// The members are initialised before SetUp runs, which means the viewer already exists when the
// catalogue is put in place.
class VisQualityViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    UseCatalogAndFreshRepository(SmallCatalog());
    // Comes after the viewer and the repository are set up, so that a test comparing the whole
    // journal sees just its own lines.
    VisQualityJournal::Clear();
    _static = VisQualityTools::GetTools(VisQualityTools::StaticRasterizer);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use _static
    // without checking it again.
    ASSERT_TRUE(_static);
    // The subscription is on the static rasterizer's tools alone, so the counter says nothing
    // about changes made through other tools.
    _subscriber.AddCallbackFunction(
        _static, VisQualityTools::PRESET_MODIFIED,
        [this](const char*, KORBaseUnknown*, KORNotification*, void*, int) { ++_presetModified; });
  }

  KORRef<KORVizViewer> _viewer = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V1"));
  VisQualityTools* _static = nullptr;
  KOREventSubscriber _subscriber;
  int _presetModified = 0;
};

// The result of FindPreset is dropped, so pass a preset that the small catalogue has for the mode.
// Otherwise an expectation would compare against whatever was left in data.
VisQualityData CatalogValues(VisQuality::PresetID id, VisQuality::RenderMode mode) {
  VisQualityData data;
  VisQualityTools::FindPreset(id, mode, &data);
  return data;
}

}  // namespace

TEST_F(VisQualityViewer, CurrentQualityFollowsWhatWasApplied) {
  VisQualityData data;
  // Nothing applied yet: the mode's last preset.
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::High);
  // The answer comes with the full values of High although the slot still reads "none": asking for
  // the current quality fills data but applies nothing.
  EXPECT_EQ(data, CatalogValues(VisQuality::High, VisQuality::StaticMode));
  EXPECT_EQ(_viewer->DescribeApplied(0), "none");

  _static->ApplyPresetID(_viewer.get(), VisQuality::Low);
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Low);
  EXPECT_EQ(data, CatalogValues(VisQuality::Low, VisQuality::StaticMode));
  EXPECT_EQ(_viewer->DescribeApplied(0), "preset Low");

  // No custom values are stored yet, so these come from the catalogue. Applying them as plain
  // values is still recognised as Custom, because the answer depends on what the values equal.
  const VisQualityData custom = VisQualityServices::GetCustomQuality(_viewer.get(), VisQuality::StaticMode);
  _static->ApplyPresetData(_viewer.get(), custom);
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Custom);
  // The description tells how the quality was applied, by id or by values. GetCurrentQuality tells
  // what the values match, so the two can differ for the same slot.
  EXPECT_EQ(_viewer->DescribeApplied(0), "custom " + custom.ToText().str());

  // Stored custom values replace the catalogue's.
  VisQualityData edited = custom;
  edited.SetValue("LODQuality", "1.9");
  // Storing does not touch the viewer. It still holds the old custom values, which now match
  // neither a preset nor the stored set, hence Modified until the edited values are applied as
  // well.
  VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, edited, VisQuality::Custom);
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Modified);
  _static->ApplyPresetData(_viewer.get(), edited);
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Custom);

  // Values that are a preset's are that preset; other values match nothing.
  _static->ApplyPresetData(_viewer.get(), CatalogValues(VisQuality::Low, VisQuality::StaticMode));
  // Low was applied here as values and not by its id, and is still reported as Low.
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Low);
  VisQualityData other = edited;
  // With 0.1 in place of the stored 1.9, the values equal neither the custom set nor a preset.
  other.SetValue("LODQuality", "0.1");
  _static->ApplyPresetData(_viewer.get(), other);
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Modified);
  // Modified still hands back the values in use, so a caller can show them without a matching
  // preset.
  EXPECT_EQ(data, other);

  // The library's own applications never announce a preset change.
  EXPECT_EQ(_presetModified, 0);
  // Each tools type keeps its own applied quality.
  EXPECT_EQ(_viewer->DescribeApplied(1), "none");
}

TEST_F(VisQualityViewer, AnOutsideChangeAnnouncesAPresetChangeAndTurnsModified) {
  _static->ApplyPresetID(_viewer.get(), VisQuality::High);
  // Drops the line written by ApplyPresetID, so that the comparison below can expect the outside
  // change alone.
  VisQualityJournal::Clear();
  _static->ChangeFromOutside(_viewer.get(), "LODQuality", "0.3");
  // Exactly one: applying High beforehand added nothing to the count, and the outside change adds
  // a single announcement.
  EXPECT_EQ(_presetModified, 1);
  VisQualityData data;
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::StaticMode, data), VisQuality::Modified);
  KORUnicodeString value;
  // GetValue returns 0 when the name is found. The assertion ends the test before value is
  // compared if it is not.
  ASSERT_EQ(data.GetValue("LODQuality", value), 0);
  EXPECT_EQ(value, "0.3");
  EXPECT_EQ(VisQualityJournal::Lines(), (std::vector<std::string>{"Outside tools=0 LODQuality=0.3 viewer=V1"}));

  // Without anything applied, the change starts from the current values.
  VisQualityTools* dynamicTools = VisQualityTools::GetTools(VisQualityTools::DynamicRasterizer);
  dynamicTools->ChangeFromOutside(_viewer.get(), "AllowSSAO", "true");
  EXPECT_EQ(VisQualityServices::GetCurrentQuality(_viewer.get(), VisQuality::DynamicMode, data), VisQuality::Modified);
  // The dynamic mode starts from Low, unlike the static mode, which starts from High. Low's
  // AllowSSAO=false turns to true, and the other values, such as LODQuality=0.2, must stay as they
  // were.
  VisQualityData expected = CatalogValues(VisQuality::Low, VisQuality::DynamicMode);
  expected.SetValue("AllowSSAO", "true");
  EXPECT_EQ(data, expected);
}

// A refused id must leave three things alone or in order: the applied quality stays, the journal
// gets no line, and a failure is reported.
TEST_F(VisQualityViewer, ApplyingAnIdTheToolsDoNotKnowChangesNothing) {
  _static->ApplyPresetID(_viewer.get(), VisQuality::High);
  VisQualityJournal::Clear();
  // Has to exist before the first refused apply, since the reports are counted from it at the end.
  KORCapturingFailureSink sink;
  // Being a member of the enum is not enough to be accepted. VQMPreset1 is refused here, while
  // VQMPreset4 is applied in a later test once it has been made active and given data.
  for (VisQuality::PresetID unknown : {VisQuality::Ultra, VisQuality::User3, VisQuality::VQMPreset1,
                                       VisQuality::Modified, VisQuality::Invalid, VisQuality::Standard})
    _static->ApplyPresetID(_viewer.get(), unknown);
  EXPECT_EQ(_viewer->DescribeApplied(0), "preset High");
  EXPECT_TRUE(VisQualityJournal::Lines().empty());
  // Virtual reality has its own slot, so this refusal shows as "none" there and leaves the High in
  // slot 0 out of it.
  VisQualityServices::SetVRQuality(_viewer.get(), VisQuality::Ultra);
  EXPECT_EQ(_viewer->DescribeApplied(KORVizViewer::VRSlot), "none");
  // Six ids from the loop and one virtual-reality request make seven.
  EXPECT_EQ(sink.Reports().size(), 7u) << "each refused apply is reported";
}

TEST_F(VisQualityViewer, PresetsComeFromTheCatalogueAndTheRepository) {
  VisQualityData data;
  // GetPresetData returns 0 for found and 1 for not found. An empty mode name asks without naming
  // a mode.
  EXPECT_EQ(_static->GetPresetData(VisQuality::User2, data, ""), 0);
  EXPECT_EQ(_static->GetPresetData(VisQuality::User1, data, ""), 1);
  // The last argument is a mode's name. The static tools answer 1 for GIStaticMode just as for a
  // text that names no mode, but they do serve DynamicMode, and then with that mode's values.
  EXPECT_EQ(_static->GetPresetData(VisQuality::High, data, "GIStaticMode"), 1);
  EXPECT_EQ(_static->GetPresetData(VisQuality::High, data, "Nonsense"), 1);
  EXPECT_EQ(_static->GetPresetData(VisQuality::High, data, "DynamicMode"), 0);
  EXPECT_EQ(data, CatalogValues(VisQuality::High, VisQuality::DynamicMode));

  // A user preset saved in the repository serves every rasterizer mode under its name.
  const VisQualityData mine = CatalogValues(VisQuality::Low, VisQuality::StaticMode);
  // All three writes name StaticMode, while the reads below go through tools 1 and DynamicMode.
  // That is what shows the slot is shared between the rasterizer modes.
  VisQualityRepository::SetIsActive(VisQuality::User1, true, VisQuality::StaticMode);
  VisQualityRepository::SetPresetData(VisQuality::User1, mine, VisQuality::StaticMode);
  // The quotes in the name must come back unchanged, both when the name is displayed and when it
  // is looked up.
  VisQualityRepository::SetPresetName(VisQuality::User1, "Mine \"1\"", VisQuality::StaticMode);
  EXPECT_EQ(VisQualityTools::GetTools(1)->GetPresetData(VisQuality::User1, data, ""), 0);
  EXPECT_EQ(data, mine);
  EXPECT_EQ(VisQualityTools::GetPresetDisplayName(VisQuality::User1, VisQuality::DynamicMode), "Mine \"1\"");
  EXPECT_EQ(VisQualityTools::GetPresetID("Mine \"1\"", VisQuality::StaticMode), VisQuality::User1);

  // A saved slot turned inactive is no longer found by its old name.
  VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset1, true, VisQuality::StaticMode);
  VisQualityRepository::SetVQMPresetName(VisQuality::VQMPreset1, "Saved", VisQuality::StaticMode);
  VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, mine, VisQuality::VQMPreset1);
  EXPECT_EQ(VisQualityTools::GetPresetID("Saved", VisQuality::StaticMode), VisQuality::VQMPreset1);
  // Only the active flag changes; the name and data are not cleared. The lookup must therefore
  // check the flag and not just compare names.
  VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset1, false, VisQuality::StaticMode);
  EXPECT_EQ(VisQualityTools::GetPresetID("Saved", VisQuality::StaticMode), VisQuality::Invalid);

  EXPECT_EQ(VisQualityTools::GetPresetDisplayName(VisQuality::Custom, VisQuality::GIStaticMode), "Custom");
  EXPECT_EQ(VisQualityTools::GetPresetDisplayName(VisQuality::Modified, VisQuality::StaticMode), "Modified");
  // A display name does not depend on the preset being usable: the static tools refuse to apply
  // Ultra, yet it has a name.
  EXPECT_EQ(VisQualityTools::GetPresetDisplayName(VisQuality::Ultra, VisQuality::StaticMode), "Ultra");
  EXPECT_EQ(VisQualityTools::GetPresetID("High", VisQuality::NoMode), VisQuality::High);
  // Names are matched whole, so "Highest" does not fall back to "High".
  EXPECT_EQ(VisQualityTools::GetPresetID("Highest", VisQuality::StaticMode), VisQuality::Invalid);
}

// The viewer holds the values as they were when the preset was applied. Saving new ones leaves it
// behind until UpdatePreset carries them over.
TEST_F(VisQualityViewer, AChangedSavedPresetReachesTheViewersRenderingIt) {
  VisQualityData values = CatalogValues(VisQuality::High, VisQuality::StaticMode);
  VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset4, true, VisQuality::StaticMode);
  VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, values, VisQuality::VQMPreset4);
  _static->ApplyPresetID(_viewer.get(), VisQuality::VQMPreset4);
  values.SetValue("LODQuality", "0.6");
  VisQualityRepository::SetCustomPresetData(VisQuality::StaticMode, values, VisQuality::VQMPreset4);
  // The repository now has LODQuality=0.6, but the viewer must still show the earlier values.
  // Without this check the test could not tell that UpdatePreset did the work.
  EXPECT_NE(_viewer->GetApplied(0).values, values);
  // No viewer is passed: the call itself has to reach those that have this preset applied.
  _static->UpdatePreset(VisQuality::VQMPreset4, VisQuality::StaticMode);
  EXPECT_EQ(_viewer->GetApplied(0).values, values);
  EXPECT_EQ(VisQualityJournal::Lines().back(), "UpdatePreset tools=0 mode=StaticMode id=VQMPreset4");
}

TEST_F(VisQualityViewer, ToolsTypesMapAndMissingToolsAreNull) {
  // Indexed by the numeric value of the mode. The loop runs to RenderModeCount, so a new mode
  // needs its own entry here.
  const int expected[] = {1, 0, 1, 1, 2, 3, 4};
  for (int mode = 0; mode < VisQuality::RenderModeCount; ++mode)
    EXPECT_EQ(VisQualityTools::GetToolType(static_cast<VisQuality::RenderMode>(mode)), expected[mode]);
  // A number outside the enum falls back to tools type 1.
  EXPECT_EQ(VisQualityTools::GetToolType(static_cast<VisQuality::RenderMode>(9)), 1);
  // The small catalogue lists tools 0 to 2 only.
  EXPECT_TRUE(VisQualityTools::GetTools(2));
  // Types 3 and 4 are valid results of GetToolType, yet their tools can be null. Code that goes
  // from a mode to its tools has to check the pointer.
  EXPECT_FALSE(VisQualityTools::GetTools(3));
  EXPECT_FALSE(VisQualityTools::GetTools(4));
  EXPECT_FALSE(VisQualityTools::GetTools(-1));
  EXPECT_FALSE(VisQualityTools::GetTools(2)->GetIsEnoughVramForDenoiser());
}

TEST_F(VisQualityViewer, ViewerStateAndNotifications) {
  // Declared before the subscriber, so it is destroyed after it. The callbacks hold a reference to
  // this vector.
  std::vector<std::string> received;
  KOREventSubscriber subscriber;
  for (const char* name :
       {KORVizViewer::VIEWER_VIEWMODE_CHANGED, KORVizViewer::VIEWER_BACKGROUND_CHANGED, KORVizViewer::VIEWER_DESTROYED})
    subscriber.AddCallbackFunction(
        _viewer.get(), name,
        [&](const char* n, KORBaseUnknown*, KORNotification*, void*, int) { received.push_back(n); });
  // This event is sent by tools 2 and not by the viewer, yet it lands in the same list, so the
  // order between the two senders is checked too.
  subscriber.AddCallbackFunction(
      VisQualityTools::GetTools(2), VisQualityTools::RENDERMODE_MODIFIED,
      [&](const char* n, KORBaseUnknown*, KORNotification*, void*, int) { received.push_back(n); });

  _viewer->SetRayTracing(true);
  // Setting the state it already has must send nothing. The first call accounts for both
  // VIEWER_VIEWMODE_CHANGED and RENDERMODE_MODIFIED at the head of the list.
  _viewer->SetRayTracing(true);
  // The mask keeps one bit of the result, so other view mode flags may be set without failing the
  // test.
  EXPECT_EQ(_viewer->ViewMode(0x0FFFFFFF) & 0x200000, 0x200000);
  _viewer->SetOutline(true);
  EXPECT_NE(_viewer->GetSupport()->ViewMode(KORSupport::OutlineViewMode), 0);
  EXPECT_FALSE(_viewer->GetSupport()->GetLetter()->GetResultInfEnv());
  // Set while there is no environment to hold it. The viewer has to remember the value and give it
  // to the environment created next, where it is read back as 2.
  _viewer->SetBloomType(2);
  _viewer->SetEnvironment("Studio");
  EXPECT_EQ(_viewer->GetInfiniteEnvironmentRootName(), "Studio");
  EXPECT_EQ(_viewer->GetSupport()->GetLetter()->GetResultInfEnv()->GetBloomType(), 2);
  VisQualityServices::StartVirtualRealityMode(_viewer.get());
  EXPECT_TRUE(VisQualityServices::IsInVirtualRealityMode(_viewer.get()));
  _viewer->Destroy();
  // A second Destroy is allowed and silent: VIEWER_DESTROYED appears once.
  _viewer->Destroy();
  EXPECT_EQ(received,
            (std::vector<std::string>{"VIEWER_VIEWMODE_CHANGED", "RENDERMODE_MODIFIED", "VIEWER_VIEWMODE_CHANGED",
                                      "VIEWER_BACKGROUND_CHANGED", "VIEWER_BACKGROUND_CHANGED",
                                      "VIEWER_VIEWMODE_CHANGED", "VIEWER_DESTROYED"}));
  EXPECT_EQ(VisQualityJournal::Lines().back(), "Destroy viewer=V1");
  EXPECT_FALSE(VisQualityServices::IsInVirtualRealityMode(nullptr));
}

TEST_F(VisQualityViewer, LinksAndVirtualRealityQualityArePerViewer) {
  KORRef<KORVizViewer> second = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V2"));
  EXPECT_TRUE(VisQualityServices::IsPresetLinked(_viewer.get(), VisQuality::StaticMode));
  VisQualityServices::SetPresetLinked(_viewer.get(), false, VisQuality::StaticMode);
  // Unlinked through StaticMode but asked through DynamicMode: the two modes share one link per
  // viewer.
  EXPECT_FALSE(VisQualityServices::IsPresetLinked(_viewer.get(), VisQuality::DynamicMode));
  EXPECT_TRUE(VisQualityServices::IsPresetLinked(second.get(), VisQuality::StaticMode));
  EXPECT_FALSE(VisQualityServices::IsPresetLinked(_viewer.get(), VisQuality::GIStaticMode));

  VisQualityData vr;
  // A single value is enough. The slot keeps it as given and is not filled up from a preset, as
  // the description below shows.
  vr.SetValue("AllowSSAO", "false");
  VisQualityServices::SetVRQuality(_viewer.get(), vr);
  EXPECT_EQ(_viewer->DescribeApplied(KORVizViewer::VRSlot), "custom {AllowSSAO=false}");
  EXPECT_EQ(second->DescribeApplied(KORVizViewer::VRSlot), "none");
  EXPECT_EQ(VisQualityJournal::Lines().back(), "SetVRQuality data={AllowSSAO=false} viewer=V1");
}

// Mended: a viewer asked before any link of its own followed the stored flag, which another
// viewer's panel writes, and so unlinked behind its own check box.
TEST_F(VisQualityViewer, AViewersLinkStartsFromTheStoredFlagAndStaysItsOwn) {
  // More than a check: this first question fixes the viewer's own link at the stored value, true.
  // It has to come before the stored flag is changed.
  EXPECT_TRUE(VisQualityServices::IsPresetLinked(_viewer.get(), VisQuality::StaticMode));
  ASSERT_TRUE(VisQualityRepository::SetPresetLinked(VisQuality::StaticMode, false));
  EXPECT_TRUE(VisQualityServices::IsPresetLinked(_viewer.get(), VisQuality::StaticMode));
  // With no viewer there is no link of its own, so the stored flag answers directly.
  EXPECT_FALSE(VisQualityServices::IsPresetLinked(nullptr, VisQuality::StaticMode));

  KORRef<KORVizViewer> later = KORRef<KORVizViewer>::Adopt(KORVizViewer::Create("V2"));
  // First asked after the flag became false, so this viewer starts unlinked and stays so when the
  // flag returns to true. Asking in DynamicMode settles the answer for StaticMode too.
  EXPECT_FALSE(VisQualityServices::IsPresetLinked(later.get(), VisQuality::DynamicMode));
  ASSERT_TRUE(VisQualityRepository::SetPresetLinked(VisQuality::StaticMode, true));
  EXPECT_FALSE(VisQualityServices::IsPresetLinked(later.get(), VisQuality::StaticMode));
}

TEST_F(VisQualityViewer, SettingsAnswerPerModeAndNoModeAsStatic) {
  EXPECT_EQ(VisQualitySettings::GetParamList(VisQuality::NoMode),
            (KORListValKORUnicodeString{"ShadingGr", "AllowSSAO", "GroundReflMode", "LODQuality"}));
  EXPECT_EQ(VisQualitySettings::GetParamType("ShadingGr", VisQuality::NoMode), VisQuality::Group);
  // An unlisted parameter gives UnknownType. Denoiser is known in GIStaticMode, as its disabled
  // state below shows, but not in StaticMode.
  EXPECT_EQ(VisQualitySettings::GetParamType("Denoiser", VisQuality::StaticMode), VisQuality::UnknownType);
  // Ranges are text in the form lower;upper. The soft range 0.5 to 1.5 lies within the full range
  // 0.0 to 2.0.
  EXPECT_EQ(VisQualitySettings::GetParamRange("LODQuality", VisQuality::DynamicMode), "0.0;2.0");
  EXPECT_EQ(VisQualitySettings::GetParamSoftRange("LODQuality", VisQuality::DynamicMode), "0.5;1.5");
  EXPECT_TRUE(VisQualitySettings::IsParamHidden("AllowSSAO", VisQuality::DynamicMode));
  EXPECT_FALSE(VisQualitySettings::IsParamHidden("AllowSSAO", VisQuality::NoMode));
  EXPECT_TRUE(VisQualitySettings::IsGroupExpanded("ShadingGr", VisQuality::DynamicMode));
  EXPECT_FALSE(VisQualitySettings::IsGroupExpanded("ShadingGr", VisQuality::StaticMode));
  EXPECT_TRUE(VisQualitySettings::IsParamRangeMergedWithPreset("GroundReflMode", VisQuality::StaticMode));
  EXPECT_EQ(VisQualitySettings::GetDynamicLinkedToStaticMode("AllowSSAO", VisQuality::StaticMode),
            VisQualityParamList::FollowStaticHidden);
  KORUnicodeString value;
  // The out value is the one a disabled parameter is held at, so it is compared only after an
  // answer of true.
  EXPECT_TRUE(VisQualitySettings::IsParamDisabled("Denoiser", VisQuality::GIStaticMode, value));
  EXPECT_EQ(value, "true");
  EXPECT_FALSE(VisQualitySettings::IsParamDisabled("AllowSSAO", VisQuality::StaticMode, value));
  EXPECT_EQ(VisQualityServices::GetParamNLSValue("GroundReflMode", "Planar"), "Planar mirror");
  // Planar has a label of its own, while Off comes back as it was passed.
  EXPECT_EQ(VisQualityServices::GetParamNLSValue("GroundReflMode", "Off"), "Off");

  const VisQualityParamConditionList* conditions = _static->GetParamConditions("GroundReflMode");
  ASSERT_TRUE(conditions);
  EXPECT_EQ((*conditions)[0].effect, VisQualityParamConditionList::Disable);
  // A parameter without conditions gives null and not an empty list. Conditions also belong to one
  // tools type, so the same name gives null for tools 2.
  EXPECT_FALSE(_static->GetParamConditions("LODQuality"));
  EXPECT_FALSE(VisQualityTools::GetTools(2)->GetParamConditions("GroundReflMode"));
}

// Two things are needed: the name must be on the override list and the mode's override data must
// hold a value for it. Either one alone gives false.
TEST_F(VisQualityViewer, AnOverrideIsSetOnlyForListedNamesWithAValue) {
  KORUnicodeString value;
  EXPECT_FALSE(VisQualitySettings::IsParamOverrideSet("LODQuality", VisQuality::StaticMode, value));
  VisQualityData overrides;
  overrides.SetValue("LODQuality", "0.4");
  VisQualityRepository::SetOverrideData(VisQuality::DynamicMode, overrides);
  // The list is written under StaticMode but also counts for DynamicMode, whereas the override
  // data is kept per mode.
  VisQualityRepository::SetOverrideParameters({"LODQuality", "AllowSSAO"}, VisQuality::StaticMode);
  EXPECT_TRUE(VisQualitySettings::IsParamOverrideSet("LODQuality", VisQuality::DynamicMode, value));
  EXPECT_EQ(value, "0.4");
  // AllowSSAO is listed, but the DynamicMode data holds just LODQuality. GroundReflMode fails the
  // other way, as it is not listed.
  EXPECT_FALSE(VisQualitySettings::IsParamOverrideSet("AllowSSAO", VisQuality::DynamicMode, value));
  EXPECT_FALSE(VisQualitySettings::IsParamOverrideSet("GroundReflMode", VisQuality::DynamicMode, value));
  // StaticMode override data not stored yet: the catalogue's override values.
  EXPECT_TRUE(VisQualitySettings::IsParamOverrideSet("AllowSSAO", VisQuality::StaticMode, value));
  EXPECT_EQ(value, "false");
}

TEST_F(VisQualityViewer, OverridesAreReadAtTheFirstQuestionAndKept) {
  VisQualityData overrides;
  overrides.SetValue("LODQuality", "0.4");
  VisQualityRepository::SetOverrideData(VisQuality::DynamicMode, overrides);
  VisQualityRepository::SetOverrideParameters({"LODQuality"}, VisQuality::StaticMode);
  const VisQualityOverrides read(VisQuality::DynamicMode);
  KORUnicodeString value;
  // Has to be asked before the list is emptied, because the same object must go on giving this
  // answer afterwards.
  EXPECT_TRUE(read.IsSet("LODQuality", value));
  EXPECT_EQ(value, "0.4");
  VisQualityRepository::SetOverrideParameters({}, VisQuality::StaticMode);
  EXPECT_TRUE(read.IsSet("LODQuality", value)) << "one refresh sees one state";
  // A new object reads the emptied list, so keep one object for one refresh and create another for
  // the next.
  EXPECT_FALSE(VisQualityOverrides(VisQuality::DynamicMode).IsSet("LODQuality", value));
}

TEST_F(VisQualityViewer, HostAnswersComeFromTheCatalogueUntilSet) {
  EXPECT_EQ(KORVisBaseEnv::GetVisualQualityManagerVersion(), 4);
  EXPECT_TRUE(KORManageLumoraRepository::KORGetUseRTLumora());
  // The count is reached through a static call and may already be above zero, so the test checks
  // the difference and not an absolute number.
  const int before = VisRenderingStatUsage::GetCount(2);
  VisRenderingStatUsage::Use(2);
  EXPECT_EQ(VisRenderingStatUsage::GetCount(2), before + 1);
  EXPECT_EQ(VisQualityJournal::Lines().back(), "Use type=2");
}

TEST_F(VisQualityViewer, TheJournalNamesEachChangeInOrderAndFeedsTheListener) {
  std::vector<std::string> traced;
  VisQualityJournal::SetListener([&](const std::string& line) { traced.push_back(line); });
  _static->ApplyPresetID(_viewer.get(), VisQuality::High);
  VisQualityRepository::SetLastPreset(VisQuality::High, VisQuality::StaticMode);
  VisQualityRepository::SetPresetName(VisQuality::User1, "A \"b\"", VisQuality::StaticMode);
  VisQualityTools::GetTools(1)->ApplyPresetData(_viewer.get(), CatalogValues(VisQuality::Low, VisQuality::DynamicMode));
  // The listener refers to the local vector traced. It must be removed before the test ends, or
  // the next journal line would write to a destroyed object.
  VisQualityJournal::SetListener(nullptr);
  // Four calls give four lines. Quotes inside a name are escaped with a backslash, and the values
  // are written in alphabetical order of their names, so the text is the same on each run.
  const std::vector<std::string> expected = {
      "ApplyPresetID tools=0 id=High viewer=V1", "Repository SetLastPreset mode=StaticMode id=High",
      "Repository SetPresetName mode=StaticMode id=User1 name=\"A \\\"b\\\"\"",
      "ApplyPresetData tools=1 "
      "data={AllowSSAO=false,GroundReflMode=Off,LODQuality=0.2,ShadingGr=Low} viewer=V1"};
  EXPECT_EQ(VisQualityJournal::Lines(), expected);
  EXPECT_EQ(traced, expected);
}

// The small catalogue says there is not enough video memory; a device that tells its memory
// decides instead, against the catalogue's threshold, unless it renders in software.
TEST_F(VisQualityViewer, TheDenoiserAsksTheDeviceWhenItsVideoMemoryIsKnown) {
  VisQualityTools* gi = VisQualityTools::GetTools(VisQualityTools::GIStatic);
  // Taken from the catalogue, so the cases stay right at the edge if the small catalogue's number
  // changes.
  const int threshold = VisQualityBackEnd::GetCatalog().GetDenoiserVideoMemoryMiB();
  struct Case {
    std::optional<std::int64_t> memory;
    bool software;
    bool enough;
  };
  // Memory equal to the threshold is enough and one MiB less is not. Software rendering says no
  // even with 32768, and unknown memory leaves the decision to the catalogue, which says no.
  const Case cases[] = {
      {threshold, false, true}, {threshold - 1, false, false}, {32768, true, false}, {std::nullopt, false, false}};
  for (const Case& c : cases) {
    VisQualityDevice::SetCurrent({"renderer", "driver", c.memory, c.software});
    // Unknown memory is printed as -1 in a failure message.
    EXPECT_EQ(gi->GetIsEnoughVramForDenoiser(), c.enough) << c.memory.value_or(-1) << (c.software ? " software" : "");
  }
}

// The callback reads the viewer while it is being notified, so the new quality must be in its slot
// before the event is sent.
TEST_F(VisQualityViewer, EachApplicationAnnouncesTheAppliedQuality) {
  // What each announcement finds applied: the still view's, then the virtual-reality quality.
  std::vector<std::string> seen;
  KOREventSubscriber subscriber;
  subscriber.AddCallbackFunction(_viewer.get(), KORVizViewer::VIEWER_QUALITY_APPLIED,
                                 [&](const char*, KORBaseUnknown*, KORNotification*, void*, int) {
                                   // Eleven characters hold exactly "preset High" and cut a custom
                                   // text to "custom {All", so the expectations need not spell out
                                   // the values. The shorter "none" stays whole.
                                   seen.push_back(_viewer->DescribeApplied(0).substr(0, 11) + "|" +
                                                  _viewer->DescribeApplied(KORVizViewer::VRSlot).substr(0, 11));
                                 });
  _static->ApplyPresetID(_viewer.get(), VisQuality::High);
  _static->ApplyPresetData(_viewer.get(), CatalogValues(VisQuality::Low, VisQuality::StaticMode));
  // An outside change counts as an application as well and adds its own entry. Its new LODQuality
  // lies beyond the cut, so the entry looks like the one before.
  _static->ChangeFromOutside(_viewer.get(), "LODQuality", "0.5");
  VisQualityServices::SetVRQuality(_viewer.get(), CatalogValues(VisQuality::Low, VisQuality::StaticMode));
  EXPECT_EQ(seen, (std::vector<std::string>{"preset High|none", "custom {All|none", "custom {All|none",
                                            "custom {All|custom {All"}));
}
