#pragma once
// The quality catalogue once loaded: parameters per render mode in display order, their
// metadata, and the presets. Immutable; VisQualityCatalogLoader builds it. Per-mode questions
// asked for NoMode are answered for StaticMode.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"
#include "visquality/VisQualityData.h"
#include "visquality/VisQualityParamConditionList.h"
#include "visquality/VisQualityParamList.h"

class VisQualityCatalog {
 public:
  template <class T>
  using PerMode = std::array<T, VisQuality::RenderModeCount>;

  struct Parameter {
    KORUnicodeString name;
    VisQuality::ParamType type = VisQuality::UnknownType;
    KORUnicodeString range;
    KORUnicodeString softRange;
    VisQualityParamList::ELinkMode linkMode = VisQualityParamList::Independent;
    bool mergedWithPreset = false;
    // The braces start each mode at false; without them the flags of a fresh Parameter would be
    // indeterminate.
    PerMode<bool> inMode{};
    PerMode<bool> hidden{};
    PerMode<bool> expanded{};
    // An unset optional means no value for that mode, which stays distinct from a value that is
    // empty text.
    PerMode<std::optional<KORUnicodeString>> disabledValue;
    PerMode<std::optional<KORUnicodeString>> overrideValue;
    VisQualityParamConditionList conditions;
    std::map<KORUnicodeString, KORUnicodeString> displayTexts;
  };

  struct Preset {
    VisQuality::PresetID id = VisQuality::Invalid;
    PerMode<std::optional<KORUnicodeString>> displayName;
    PerMode<std::optional<VisQualityData>> values;
  };

  struct ModeDefaults {
    VisQuality::PresetID initialPreset = VisQuality::Default;
    bool linked = false;
  };

  // NoMode (0) becomes StaticMode (1); other values pass through unchecked, so an index made from
  // the result needs a mode from 0 to 6.
  static VisQuality::RenderMode Normalize(VisQuality::RenderMode mode) {
    return mode == VisQuality::NoMode ? VisQuality::StaticMode : mode;
  }

  const Parameter* FindParameter(const KORUnicodeString& name) const;
  // The parameter when it belongs to that mode.
  const Parameter* FindParameter(const KORUnicodeString& name, VisQuality::RenderMode mode) const;
  const KORListValKORUnicodeString& GetParamList(VisQuality::RenderMode mode) const { return _lists[Normalize(mode)]; }
  const Preset* FindPreset(VisQuality::PresetID id) const;
  // The preset's values in that mode, null when the catalogue holds none.
  const VisQualityData* FindPresetValues(VisQuality::PresetID id, VisQuality::RenderMode mode) const;
  const ModeDefaults& GetModeDefaults(VisQuality::RenderMode mode) const { return _modeDefaults[Normalize(mode)]; }

  int GetQualityManagerVersion() const { return _qualityManagerVersion; }
  bool IsEnoughVramForDenoiser() const { return _enoughVramForDenoiser; }
  // The video memory the denoiser needs, for a device whose memory is known.
  int GetDenoiserVideoMemoryMiB() const { return _denoiserVideoMemoryMiB; }
  bool UsesRayTracer() const { return _useRayTracer; }
  bool HasTools(int toolsType) const { return toolsType >= 0 && toolsType < 5 && _tools[toolsType]; }

 private:
  friend class VisQualityCatalogLoader;

  // Names are looked up as views: a lookup hashes the text in place, never copies it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view iName) const { return std::hash<std::string_view>{}(iName); }
  };

  std::vector<Parameter> _parameters;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> _parameterIndex;
  PerMode<KORListValKORUnicodeString> _lists;
  std::map<int, Preset> _presets;
  PerMode<ModeDefaults> _modeDefaults;
  int _qualityManagerVersion = 7;
  bool _enoughVramForDenoiser = true;
  int _denoiserVideoMemoryMiB = 4096;
  bool _useRayTracer = false;
  std::array<bool, 5> _tools{};
};
