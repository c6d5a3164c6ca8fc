#pragma once
// Per-viewer quality services and the text helpers of parameter metadata.
#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORVizViewer;

class VisQualityServices {
 public:
  // What the viewer renders with in the mode, and those values in oData: the id applied by id;
  // for applied values, Custom when they are the mode's custom values, a preset whose values
  // they are, else Modified. Nothing applied yet answers the mode's last preset.
  static VisQuality::PresetID GetCurrentQuality(KORVizViewer* iViewer, VisQuality::RenderMode iMode,
                                                VisQualityData& oData);
  // The mode's custom values: those stored in the repository, else the catalogue's.
  static VisQualityData GetCustomQuality(KORVizViewer* iViewer, VisQuality::RenderMode iMode);

  // The link of a dynamic mode to its static one, per viewer; rasterizer modes share the
  // StaticMode flag, GI modes the GIStaticMode flag. A viewer takes the repository's flag when
  // first asked (its panel opening) and keeps its own from then on; without a viewer, the
  // repository's.
  static bool IsPresetLinked(KORVizViewer* iViewer, VisQuality::RenderMode iMode);
  static void SetPresetLinked(KORVizViewer* iViewer, bool iLinked, VisQuality::RenderMode iMode);

  // The quality mode text to hand to VisQualityTools::GetPresetData (empty without a viewer).
  static KORUnicodeString GetQualityMode(KORVizViewer* iViewer);

  // An id that has no preset in VRMode is reported and changes nothing.
  static void SetVRQuality(KORVizViewer* iViewer, VisQuality::PresetID iID);
  static void SetVRQuality(KORVizViewer* iViewer, const VisQualityData& iData);
  static bool IsInVirtualRealityMode(KORVizViewer* iViewer);
  static void StartVirtualRealityMode(KORVizViewer* iViewer);
  static void StopVirtualRealityMode(KORVizViewer* iViewer);

  // "MIN;MAX"; false, outputs untouched, for another text.
  static bool GetMinMax(const KORUnicodeString& iRange, int& oMin, int& oMax);
  static bool GetMinMax(const KORUnicodeString& iRange, double& oMin, double& oMax);
  static KORListValKORUnicodeString GetListFromString(const KORUnicodeString& iText,
                                                      const KORUnicodeString& iSeparator);
  // The text shown for a value of the parameter: the catalogue's, else the value itself.
  static KORUnicodeString GetParamNLSValue(const KORUnicodeString& iParameter, const KORUnicodeString& iValue);
};
