#pragma once
// The quality tools of one render mode: they know its presets and apply them to viewers. One
// object per tools type lives for the whole process; GetTools answers null for a type the
// catalogue does not list. PRESET_MODIFIED announces a change of applied values made outside
// the library (ChangeFromOutside), never the library's own applications.
#include "kor/KOREventPublisher.h"
#include "kor/KORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"

class KORVizViewer;
class VisQualityParamConditionList;

class VisQualityTools : public KOREventPublisher {
  KOR_DECLARE_METACLASS(VisQualityTools)
 public:
  enum ToolsType { StaticRasterizer = 0, DynamicRasterizer = 1, GIStatic = 2, GIDynamic = 3, GIBatch = 4 };
  static constexpr int ToolsTypeCount = 5;

  static const char* const PRESET_MODIFIED;
  static const char* const RENDERMODE_MODIFIED;

  static VisQualityTools* GetTools(int iType);
  // 1 -> 0, 2 -> 1, 4 -> 2, 5 -> 3, 6 -> 4, any other mode -> 1.
  static int GetToolType(VisQuality::RenderMode iMode);
  // The render mode whose presets the tools of that type apply.
  static VisQuality::RenderMode GetRenderModeOf(int iType);

  int GetType() const { return _type; }
  VisQuality::RenderMode GetRenderMode() const { return GetRenderModeOf(_type); }

  // 0 and the values when the preset exists in the mode named by iMode (a render-mode name;
  // empty means the tools' own mode); 1 otherwise, oData untouched.
  int GetPresetData(VisQuality::PresetID iID, VisQualityData& oData, const KORUnicodeString& iMode) const;
  // Applying an id that has no preset in the tools' mode is reported and changes nothing.
  void ApplyPresetID(KORVizViewer* iViewer, VisQuality::PresetID iID);
  void ApplyPresetData(KORVizViewer* iViewer, const VisQualityData& iData);
  // The conditions of a parameter of the tools' mode, null when it has none.
  const VisQualityParamConditionList* GetParamConditions(const KORUnicodeString& iParameter) const;
  // A saved preset changed: viewers rendering it through these tools take its new values.
  void UpdatePreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  bool GetIsEnoughVramForDenoiser() const;

  // The name shown for a preset in a mode: the user's name for user and saved presets, else
  // the catalogue's, else the id's name.
  static KORUnicodeString GetPresetDisplayName(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
  // The preset shown under that name in the mode; Invalid for a text no preset shows.
  static VisQuality::PresetID GetPresetID(const KORUnicodeString& iText, VisQuality::RenderMode iMode);
  // Whether the preset exists in the mode, and its values.
  static bool FindPreset(VisQuality::PresetID iID, VisQuality::RenderMode iMode, VisQualityData* oData);

  // Host side: one applied parameter changes without the library; sends PRESET_MODIFIED.
  // Nothing applied yet starts from the viewer's current values of the mode.
  void ChangeFromOutside(KORVizViewer* iViewer, const KORUnicodeString& iParameter, const KORUnicodeString& iValue);

 private:
  explicit VisQualityTools(int iType) : _type(iType) {}
  ~VisQualityTools() override = default;

  int _type;
};
