#pragma once
// An RGBA colour, each channel 0..255. Its text form, as properties and scripts show it, is
// "r,g,b,a" in decimal.
#include "kor/KORUnicodeString.h"

class KORColor {
 public:
  constexpr KORColor() = default;
  constexpr KORColor(int iRed, int iGreen, int iBlue, int iAlpha = 255)
      : _red(iRed), _green(iGreen), _blue(iBlue), _alpha(iAlpha) {}

  int GetRed() const { return _red; }
  int GetGreen() const { return _green; }
  int GetBlue() const { return _blue; }
  int GetAlpha() const { return _alpha; }

  KORUnicodeString ToText() const;
  // Reads "r,g,b,a" (blanks allowed around the numbers, each in 0..255); false leaves oColor as it was.
  static bool FromText(const KORUnicodeString& iText, KORColor& oColor);

  friend bool operator==(const KORColor& a, const KORColor& b) = default;

 private:
  int _red = 0;
  int _green = 0;
  int _blue = 0;
  int _alpha = 255;
};
