// A word quoted for a script line splits back into that word, alone and among others.
#include <gtest/gtest.h>

#include "VqmScriptLexer.h"

// Checks Quote against Split: a quoted word must come back unchanged, and quotes are added only
// where the word needs them, as for a space.
TEST(VqmScriptLexer, EveryQuotedWordSplitsBackIntoItself) {
  const std::vector<std::string> words = {
      "plain",       "",       "two words", "tab\there",      "carriage\rreturn", "#comment", "say \"hi\"",
      "back\\slash", "ends\\", "\"",        "panel:V1/Combo",
  };
  // Each word stands between two plain ones, so a lost empty word or a closing quote swallowed by
  // a trailing backslash changes the split.
  for (const std::string& word : words) {
    std::vector<std::string> split;
    std::string error;
    ASSERT_TRUE(VqmScriptLexer::Split("set " + VqmScriptLexer::Quote(word) + " x", split, error))
        << "[" << word << "] " << error;
    EXPECT_EQ(split, (std::vector<std::string>{"set", word, "x"})) << "[" << word << "]";
  }
}

TEST(VqmScriptLexer, AWordThatNeedsNoQuotesIsWrittenAsItIs) {
  EXPECT_EQ(VqmScriptLexer::Quote("panel:V1/StaticCombo"), "panel:V1/StaticCombo");
  EXPECT_EQ(VqmScriptLexer::Quote("Evening review"), "\"Evening review\"");
}
