// The first start's recommendation: which modes it gives the recommended quality to, which
// journal lines are the user's choice of a preset, and what it keeps between runs.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "StudioFirstStartRule.h"
#include "StudioJournalWords.h"
#include "StudioPresetChoices.h"

using Modes = std::vector<VisQuality::RenderMode>;
// The three modes a recommendation can name in the cases below. GIStaticMode is not among them:
// picking it takes nothing off the list.
constexpr auto kStill = VisQuality::StaticMode;
constexpr auto kMoving = VisQuality::DynamicMode;
constexpr auto kVR = VisQuality::VRMode;

TEST(StudioFirstStartRule, RecommendsOnlyForUnchosenModesAtAPersonsFirstStartOnAKnownDevice) {
  using Situation = StudioFirstStartRule::Situation;
  // Builds the one situation in which all three modes are recommended, then lets the row change
  // it. Each row after the first alters a single field, so a failure points at one condition.
  auto with = [](auto iChange) {
    Situation situation;
    situation.deviceKnown = true;
    situation.keepsChoices = true;
    iChange(situation);
    return situation;
  };
  const struct {
    const char* what;
    Situation situation;
    Modes modes;
  } cases[] = {
      {"first start, nothing chosen", with([](Situation&) {}), {kStill, kMoving, kVR}},
      {"the moving view chosen", with([](Situation& s) { s.picked = {kMoving}; }), {kStill, kVR}},
      {"a ray tracing choice is no rasterizer choice",
       with([](Situation& s) { s.picked = {VisQuality::GIStaticMode}; }),
       {kStill, kMoving, kVR}},
      {"every mode chosen",
       with([](Situation& s) {
         s.picked = {kStill, kMoving, kVR};
       }),
       {}},
      {"device already seen", with([](Situation& s) { s.deviceSeen = true; }), {}},
      {"no frame told the device", with([](Situation& s) { s.deviceKnown = false; }), {}},
      {"no settings file", with([](Situation& s) { s.keepsChoices = false; }), {}},
      {"replaying", with([](Situation& s) { s.replaying = true; }), {}},
      {"a screenshot", with([](Situation& s) { s.screenshot = true; }), {}},
      {"a tour", with([](Situation& s) { s.touring = true; }), {}},
      {"--no-recommend", with([](Situation& s) { s.turnedOff = true; }), {}},
  };
  // Vectors compare element by element, so the order counts too: with the moving view picked, the
  // answer must be the still view and then VR.
  for (const auto& c : cases) EXPECT_EQ(StudioFirstStartRule::ModesToRecommend(c.situation), c.modes) << c.what;
}

// The leading words of a line decide whether it is a choice, and only then does its mode matter.
// "ApplyPresetData tools=0" gives the still view, while "Outside tools=0" gives NoMode although it
// carries the same number. SetVRQuality has no tools field and stands for VR by itself.
TEST(StudioFirstStartRule, APickAnAcceptedEditionOrASavedPresetIsAChoiceOfItsMode) {
  const struct {
    const char* line;
    VisQuality::RenderMode mode;
  } cases[] = {
      {"ApplyPresetID tools=1 id=High viewer=V1", kMoving},
      {"ApplyPresetData tools=0 data={AllowBloom=true,LightingGr=Invalid} viewer=V1", kStill},
      {"SetVRQuality id=Immersive viewer=V2", kVR},
      {"Repository SetVQMPresetName mode=StaticMode id=VQMPreset2 \"Evening\"", kStill},
      // What the user did not choose.
      {"Repository SetLastPreset mode=StaticMode id=High", VisQuality::NoMode},
      {"Outside tools=0 ShadowMapSize=256 viewer=V1", VisQuality::NoMode},
      {"Repository SetIsVQMPresetActive mode=StaticMode id=VQMPreset3 value=false", VisQuality::NoMode},
  };
  for (const auto& c : cases) EXPECT_EQ(StudioJournalWords::ChosenMode(c.line), c.mode) << c.line;
}

TEST(StudioPresetChoices, KeepsChosenModesAndSeenDevicesInTheSettingsFileAndNothingWithoutOne) {
  QTemporaryDir folder;
  const QString file = folder.filePath("VQM Studio.conf");
  // Each call uses a temporary object of its own on the same file, so what is read back below has
  // passed through the settings and not through an object's memory. Marking the same mode twice
  // must still read back as that one mode.
  StudioPresetChoices(file).MarkPicked(kMoving);
  StudioPresetChoices(file).MarkPicked(kMoving);
  StudioPresetChoices(file).MarkSeen("llvmpipe / Mesa 24");
  const StudioPresetChoices again(file);
  EXPECT_EQ(again.Picked(), std::set<VisQuality::RenderMode>{kMoving});
  EXPECT_TRUE(again.Seen("llvmpipe / Mesa 24"));
  // A device is matched by its whole text, so a different driver version counts as a device not
  // yet seen.
  EXPECT_FALSE(again.Seen("llvmpipe / Mesa 25"));

  // A hand-edited file's words that are no mode are left out.
  QSettings(file, QSettings::IniFormat).setValue("quality/pickedModes", QStringList{"1", "many", "99"});
  // The written list replaces the earlier pick, so the moving view is gone. Of its three words
  // only "1" is a mode, the still view; "many" is no number and "99" is no mode. These numbers are
  // not the journal's tools numbers, where 0 is the still view.
  EXPECT_EQ(StudioPresetChoices(file).Picked(), std::set<VisQuality::RenderMode>{kStill});

  // The braces matter: with parentheses around QString() this line would declare a function.
  // Without a path, marks are dropped quietly and even the same object reads nothing back.
  StudioPresetChoices none{QString()};
  EXPECT_FALSE(none.Keeps());
  none.MarkPicked(kStill);
  none.MarkSeen("llvmpipe / Mesa 24");
  EXPECT_TRUE(none.Picked().empty());
  EXPECT_FALSE(none.Seen("llvmpipe / Mesa 24"));
}
