#pragma once
// The words of a script line: blanks separate words, double quotes group them (with \" and
// \\ inside), '#' outside quotes starts a comment. Hosts quote the words of the lines they write
// here, so that every line splits back into the words it was made of.
#include <string>
#include <vector>

class VqmScriptLexer {
 public:
  // False with a reason for an unterminated quote or a bad escape.
  static bool Split(const std::string& iLine, std::vector<std::string>& oWords, std::string& oError);
  // The word as a line writes it: as it is when it splits back alone, else quoted.
  static std::string Quote(const std::string& iWord);
};
