#pragma once
// The lines of a text, numbered from 1, each without its "\n"; a last line without one counts,
// an empty end after the last "\n" does not.
#include <string>
#include <string_view>

class KORTextLines {
 public:
  explicit KORTextLines(std::string_view iText) : _rest(iText) {}
  // False past the last line.
  bool Next(int& oNumber, std::string& oLine);

 private:
  std::string_view _rest;
  int _number = 0;
};
