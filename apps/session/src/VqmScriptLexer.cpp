/*
 * Cuts a script line into words for the commands and quotes words for output. Split makes one
 * pass; on a bad quote it returns false with the reason in oError, and oWords then holds only the
 * words before it.
 */
#include "VqmScriptLexer.h"

#include "kor/KORRecord.h"

bool VqmScriptLexer::Split(const std::string& iLine, std::vector<std::string>& oWords, std::string& oError) {
  oWords.clear();
  size_t i = 0;
  const size_t n = iLine.size();
  while (i < n) {
    const char c = iLine[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    // Reached only outside quotes, so a # inside a quoted word is kept.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        const char q = iLine[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\') {
          if (i >= n || (iLine[i] != '"' && iLine[i] != '\\')) {
            oError = "bad escape in quoted word";
            return false;
          }
          word += iLine[i++];
          continue;
        }
        word += q;
      }
      if (!closed) {
        oError = "unterminated quote";
        return false;
      }
    } else {
      while (i < n && iLine[i] != ' ' && iLine[i] != '\t' && iLine[i] != '\r' && iLine[i] != '#') word += iLine[i++];
    }
    // An empty quoted word is pushed too. A closing quote ends the word even without a space, so
    // `"a"b` gives two words.
    oWords.push_back(word);
  }
  return true;
}

// The recorder writes its lines in the same language.
std::string VqmScriptLexer::Quote(const std::string& iWord) { return KORRecord::QuoteWord(iWord); }
