// A journal line in the words of the status bar: what it did, to which view of which viewer,
// with names read from the back-end, not from the line.
#include <gtest/gtest.h>

#include "StudioJournalWords.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"

TEST(StudioJournalWords, TellsWhatALineDidToWhichViewOfWhichViewer) {
  // Empty words mean that the line is not worth telling. The tools number picks the view: 0 still,
  // 1 moving, 2 ray tracing. Identifiers become display names, as OptInterior becomes "Optimized
  // interior". The outcome is true for the deletion and false for applied or outside changes; the
  // same repository call with value=true says nothing.
  const struct {
    const char* line;
    const char* words;
    bool outcome;
  } cases[] = {
      {"ApplyPresetID tools=1 id=High viewer=V1", "Applied \"High\" to the moving view of V1", false},
      {"ApplyPresetID tools=2 id=OptInterior viewer=V1", "Applied \"Optimized interior\" to the ray tracing of V1",
       false},
      {"ApplyPresetData tools=0 data={AllowBloom=true,LightingGr=Invalid} viewer=Review",
       "Applied edited values to the still view of Review", false},
      {"SetVRQuality id=Immersive viewer=V2", "Applied \"Immersive\" to the virtual reality of V2", false},
      {"Outside tools=0 ShadowMapSize=256 viewer=V1", "Shadow map size of the still view of V1 changed from outside",
       false},
      {"Repository SetIsVQMPresetActive mode=StaticMode id=VQMPreset3 value=false",
       "Deleted \"Saved preset 3\" from the still view", true},
      // Lines a person need not hear of.
      {"Repository SetLastPreset mode=StaticMode id=High", "", false},
      {"Repository SetIsVQMPresetActive mode=StaticMode id=VQMPreset3 value=true", "", false},
      {"Use type=1", "", false},
  };
  for (const auto& c : cases) {
    const StudioJournalWords::Sentence sentence = StudioJournalWords::Describe(c.line);
    EXPECT_EQ(sentence.text.toStdString(), c.words) << c.line;
    EXPECT_EQ(sentence.outcome, c.outcome) << c.line;
  }
}

TEST(StudioJournalWords, ASavedPresetIsNamedAsTheBackEndShowsItWhateverItsNameHolds) {
  // An in-memory SQLite database starts empty and leaves no file behind, so no preset saved
  // elsewhere can affect the names.
  ASSERT_TRUE(VisQualityRepository::Open(":memory:"));
  // Describes the newest journal line only, so it has to be called right after the change it is
  // meant to describe.
  auto lastWords = [] { return StudioJournalWords::Describe(VisQualityJournal::Lines().back()); };
  ASSERT_TRUE(VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset2, true, VisQuality::StaticMode));
  ASSERT_TRUE(
      VisQualityRepository::SetVQMPresetName(VisQuality::VQMPreset2, "Evening id=High", VisQuality::StaticMode));
  // The name itself contains "id=High". Taking the first thing in the line that looks like a field
  // could name the wrong preset; the whole name must come back.
  EXPECT_EQ(lastWords().text.toStdString(), "Saved \"Evening id=High\" for the still view");
  EXPECT_TRUE(lastWords().outcome);
  ASSERT_TRUE(VisQualityRepository::SetIsVQMPresetActive(VisQuality::VQMPreset2, false, VisQuality::StaticMode));
  // The slot is no longer active at this point, yet the sentence must still give the user's name
  // for it.
  EXPECT_EQ(lastWords().text.toStdString(), "Deleted \"Evening id=High\" from the still view");
}
