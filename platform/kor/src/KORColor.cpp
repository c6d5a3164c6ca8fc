/*
 * Converts a colour to and from its text form.
 */
#include "kor/KORColor.h"

#include <sstream>
#include <string>

KORUnicodeString KORColor::ToText() const {
  return KORUnicodeString(std::to_string(_red) + "," + std::to_string(_green) + "," + std::to_string(_blue) + "," +
                          std::to_string(_alpha));
}

bool KORColor::FromText(const KORUnicodeString& iText, KORColor& oColor) {
  std::istringstream in(iText.str());
  int channels[4] = {};
  for (int i = 0; i < 4; ++i) {
    char comma = ',';
    // A comma is read only before the second and later channels, so "1,2,3" fails at the fourth.
    if ((i > 0 && !(in >> comma)) || comma != ',' || !(in >> channels[i])) return false;
    if (channels[i] < 0 || channels[i] > 255) return false;
  }
  in >> std::ws;
  if (!in.eof()) return false;
  // Written only after every check, so a refused text leaves the caller's colour untouched.
  oColor = KORColor(channels[0], channels[1], channels[2], channels[3]);
  return true;
}
