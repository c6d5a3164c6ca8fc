/*
 * Cuts the text at newlines and numbers the lines from the running count; "a\n\nb\n" gives three,
 * the final newline adding none.
 */
#include "kor/KORTextLines.h"

bool KORTextLines::Next(int& oNumber, std::string& oLine) {
  if (_rest.empty()) return false;
  const std::size_t end = _rest.find('\n');
  oLine.assign(_rest.substr(0, end));
  _rest.remove_prefix(end == std::string_view::npos ? _rest.size() : end + 1);
  oNumber = ++_number;
  return true;
}
