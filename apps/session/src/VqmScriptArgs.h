#pragma once
// Reading script words as back-end values; each throws VqmCommandError naming the bad word.
#include <string>
#include <vector>

#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class VqmScriptArgs {
 public:
  static void Need(const std::vector<std::string>& iArgs, size_t iCount, const char* iUsage);
  static int Int(const std::string& iWord);
  static bool OnOff(const std::string& iWord);
  static bool Bool(const std::string& iWord);  // true / false
  static VisQuality::RenderMode Mode(const std::string& iWord);
  static VisQuality::PresetID Preset(const std::string& iWord);
  static VisQualityData Data(const std::string& iWord);               // {A=1,B=x}
  static KORListValKORUnicodeString Names(const std::string& iWord);  // [A,B]
  static std::string NamesText(const KORListValKORUnicodeString& iNames);
};
