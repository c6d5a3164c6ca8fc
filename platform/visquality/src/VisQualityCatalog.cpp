/*
 * Looks up parameters and presets by name or id, optionally narrowed to a render mode, answering
 * null for whatever is absent. The pointers lead into the catalogue itself and live no longer than
 * it does.
 */
#include "visquality/VisQualityCatalog.h"

const VisQualityCatalog::Parameter* VisQualityCatalog::FindParameter(const KORUnicodeString& name) const {
  const auto found = _parameterIndex.find(std::string_view(name.str()));
  return found == _parameterIndex.end() ? nullptr : &_parameters[found->second];
}

const VisQualityCatalog::Parameter* VisQualityCatalog::FindParameter(const KORUnicodeString& name,
                                                                     VisQuality::RenderMode mode) const {
  const Parameter* parameter = FindParameter(name);
  // IsRenderMode comes first, so that Normalize's result indexes inMode only for a real mode.
  return parameter && VisQuality::IsRenderMode(mode) && parameter->inMode[Normalize(mode)] ? parameter : nullptr;
}

const VisQualityCatalog::Preset* VisQualityCatalog::FindPreset(VisQuality::PresetID id) const {
  const auto found = _presets.find(id);
  return found == _presets.end() ? nullptr : &found->second;
}

const VisQualityData* VisQualityCatalog::FindPresetValues(VisQuality::PresetID id, VisQuality::RenderMode mode) const {
  const Preset* preset = FindPreset(id);
  if (!preset || !VisQuality::IsRenderMode(mode)) return nullptr;
  const auto& values = preset->values[Normalize(mode)];
  // A preset can exist yet hold no values in this mode.
  return values ? &*values : nullptr;
}
