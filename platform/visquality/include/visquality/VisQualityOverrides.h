#pragma once
// The user's overrides of one render mode as the repository holds them, read at the first
// question and kept: a refresh asks for every parameter of a group, and each answer would
// otherwise read and decode the same rows again.
#include <optional>

#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class VisQualityOverrides {
 public:
  explicit VisQualityOverrides(VisQuality::RenderMode iMode) : _mode(iMode) {}

  // True with the override value: the mode holds the parameter, the name is in the override
  // list (always kept under StaticMode) and the mode's override data holds a value for it.
  bool IsSet(const KORUnicodeString& iName, KORUnicodeString& oValue) const;

 private:
  VisQuality::RenderMode _mode;
  mutable std::optional<KORListValKORUnicodeString> _names;
  mutable std::optional<VisQualityData> _values;
};
