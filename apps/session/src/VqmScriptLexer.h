#pragma once
// Splits one script line into words: blanks separate words, double quotes group them (with \"
// and \\ inside), '#' outside quotes starts a comment.
#include <string>
#include <vector>

class VqmScriptLexer {
 public:
  // False with a reason for an unterminated quote or a bad escape.
  static bool Split(const std::string& iLine, std::vector<std::string>& oWords, std::string& oError);
};
