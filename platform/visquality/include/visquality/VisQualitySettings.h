#pragma once
// Parameter metadata per render mode, from the catalogue; NoMode is answered as StaticMode.
// A name the mode does not hold answers empty, false or UnknownType.
#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityParamList.h"

class VisQualitySettings {
 public:
  // Parameters and groups in display order.
  static KORListValKORUnicodeString GetParamList(VisQuality::RenderMode iMode);
  static VisQuality::ParamType GetParamType(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  static KORUnicodeString GetParamRange(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  // The range itself when the catalogue gives no soft range.
  static KORUnicodeString GetParamSoftRange(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  static bool IsParamHidden(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  // True with the value the parameter keeps while disabled.
  static bool IsParamDisabled(const KORUnicodeString& iName, VisQuality::RenderMode iMode, KORUnicodeString& oValue);
  // True with the user's override value: the name is in the repository's override list and
  // the mode's override data holds a value for it.
  static bool IsParamOverrideSet(const KORUnicodeString& iName, VisQuality::RenderMode iMode, KORUnicodeString& oValue);
  static bool IsParamRangeMergedWithPreset(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
  static VisQualityParamList::ELinkMode GetDynamicLinkedToStaticMode(const KORUnicodeString& iName,
                                                                     VisQuality::RenderMode iMode);
  static bool IsGroupExpanded(const KORUnicodeString& iName, VisQuality::RenderMode iMode);
};
