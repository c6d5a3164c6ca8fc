/*
 * Turns catalogue JSON into a VisQualityCatalog, or into a null pointer and an error text.
 * LoadFile reads the text and hands it to LoadText, which checks size and JSON before a Builder
 * walks the parsed tree and fills the catalogue's own fields. The Builder works in a fixed order,
 * because later sections are checked against earlier ones: parameters, their conditions, presets,
 * then modes. A broken rule ends in Fail, which does not return; LoadText catches the Fault and
 * drops the half-filled catalogue. So a caller gets a catalogue only when the whole text has
 * passed.
 */
#include "visquality/VisQualityCatalogLoader.h"

#include <limits>

#include "VisQualityJsonFields.h"
#include "kor/KORInputFile.h"
#include "kor/KORJsonCheck.h"
#include "visquality/VisQualityCatalog.h"
#include "visquality/VisQualityValueText.h"

namespace {

using namespace VisQualityJsonFields;

// A number such as 1 or the string "true" is refused rather than converted.
bool Flag(const Json& value, const std::string& path) {
  if (!value.is_boolean()) Fail(path, "must be true or false");
  return value.get<bool>();
}

// Hands back the same reference, so a call can wrap a lookup; the result is still part of the
// parsed tree and lives no longer than it.
const Json& Array(const Json& value, const std::string& path) {
  if (!value.is_array()) Fail(path, "must be an array");
  return value;
}

// Modified gets through here, unlike in a cost file; ReadPreset sets its own limit on it.
VisQuality::PresetID PresetOf(const std::string& name, const std::string& path) {
  const VisQuality::PresetID id = VisQuality::Convert(KORUnicodeString(name));
  if (id == VisQuality::Invalid) Fail(path, Quoted(name) + " is not a preset id name");
  return id;
}

}  // namespace

// Holds just a reference to the catalogue, which must outlive it. It needs a fresh catalogue:
// parameters are appended, so a second Build on the same one would find its own names declared
// twice.
class VisQualityCatalogLoader::Builder {
 public:
  explicit Builder(VisQualityCatalog& catalog) : _c(catalog) {}

  void Build(const Json& root) {
    CheckKeys(root, "$",
              {"format", "qualityManagerVersion", "enoughVramForDenoiser", "denoiserVideoMemoryMiB", "useRayTracer",
               "tools", "modes", "parameters", "presets"});
    const Json& format = Required(root, "$", "format");
    // The JSON value is compared as it stands, so the string "1" does not match the number 1.
    if (format != 1) Fail("$.format", "must be 1");
    if (const Json* v = Member(root, "qualityManagerVersion")) {
      // The bounds are tested on the JSON number itself, before get<int>, because that conversion
      // would cut down a larger number without an error. With a 32-bit int, 2147483647 passes and
      // 2147483648 is refused.
      if (!v->is_number_integer() || *v < 0 || *v > std::numeric_limits<int>::max())
        Fail("$.qualityManagerVersion",
             "must be an integer from 0 to " + std::to_string(std::numeric_limits<int>::max()));
      _c._qualityManagerVersion = v->get<int>();
    }
    if (const Json* v = Member(root, "enoughVramForDenoiser"))
      _c._enoughVramForDenoiser = Flag(*v, "$.enoughVramForDenoiser");
    if (const Json* v = Member(root, "denoiserVideoMemoryMiB")) {
      // Zero is refused here, unlike for the version above. Leaving the key out keeps the
      // catalogue's default.
      if (!v->is_number_integer() || *v < 1 || *v > std::numeric_limits<int>::max())
        Fail("$.denoiserVideoMemoryMiB",
             "must be an integer from 1 to " + std::to_string(std::numeric_limits<int>::max()));
      _c._denoiserVideoMemoryMiB = v->get<int>();
    }
    if (const Json* v = Member(root, "useRayTracer")) _c._useRayTracer = Flag(*v, "$.useRayTracer");
    ReadTools(root);
    const Json& parameters = Array(Required(root, "$", "parameters"), "$.parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i)
      ReadParameter(parameters[i], "$.parameters[" + std::to_string(i) + "]");
    // Conditions wait for a second pass, because one may name a parameter that comes later in the
    // file. The index fits both arrays, as ReadParameter adds exactly one catalogue parameter per
    // entry, in file order.
    for (std::size_t i = 0; i < parameters.size(); ++i) ReadConditions(parameters[i], i);
    const Json& presets = Array(Required(root, "$", "presets"), "$.presets");
    for (std::size_t i = 0; i < presets.size(); ++i) ReadPreset(presets[i], "$.presets[" + std::to_string(i) + "]");
    // Modes come last, since an initial preset is looked up among the presets read just above.
    if (const Json* modes = Member(root, "modes")) ReadModes(*modes);
  }

 private:
  // Without the key every tools type is on. With it the listed types are switched on, so an empty
  // array switches on none, and a type listed twice sets the same flag again.
  void ReadTools(const Json& root) {
    const Json* tools = Member(root, "tools");
    if (!tools) {
      _c._tools.fill(true);
      return;
    }
    Array(*tools, "$.tools");
    for (std::size_t i = 0; i < tools->size(); ++i) {
      const Json& type = (*tools)[i];
      // This test also guards the index below: types 0 to 4 need five slots in _tools.
      if (!type.is_number_integer() || type < 0 || type > 4)
        Fail("$.tools[" + std::to_string(i) + "]", "must be a tools type 0 to 4");
      _c._tools[type.get<int>()] = true;
    }
  }

  // Gives the same path that Build passes to ReadParameter, so errors from both passes name an
  // entry alike.
  std::string ParamPath(std::size_t index) const { return "$.parameters[" + std::to_string(index) + "]"; }

  // Fills a local Parameter and adds it to the catalogue at the end, once its checks have passed.
  // The order of reading matters: the type comes before the range, the range before the values
  // checked against it, and the modes before the settings made per mode.
  void ReadParameter(const Json& entry, const std::string& path) {
    CheckKeys(entry, path,
              {"name", "type", "modes", "range", "softRange", "linkMode", "mergedWithPreset", "hidden", "disabled",
               "override", "expanded", "conditions", "displayTexts"});
    VisQualityCatalog::Parameter p;
    p.name = Text(Required(entry, path, "name"), path + ".name");
    if (p.name.IsEmpty()) Fail(path + ".name", "must not be empty");
    // Conditions and presets find a parameter by its name, so a second declaration is refused
    // instead of replacing the first.
    if (_c._parameterIndex.contains(p.name.str())) Fail(path + ".name", Quoted(p.name.str()) + " is declared twice");
    const std::string typeName = Text(Required(entry, path, "type"), path + ".type");
    if (!VisQuality::Convert(KORUnicodeString(typeName), p.type))
      Fail(path + ".type", Quoted(typeName) + " is not a parameter type");

    const Json& modes = Array(Required(entry, path, "modes"), path + ".modes");
    // A parameter without a mode would end up in no mode's list, and no preset could give it a
    // value.
    if (modes.empty()) Fail(path + ".modes", "must name at least one render mode");
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const std::string modePath = path + ".modes[" + std::to_string(i) + "]";
      p.inMode[ModeOf(Text(modes[i], modePath), modePath)] = true;
    }

    std::string why;
    if (const Json* range = Member(entry, "range")) p.range = Text(*range, path + ".range");
    // The check also runs when the file gives no range, so the type decides whether the text left
    // in p.range will do.
    if (!VisQualityValueText::CheckRange(p.type, p.range, why)) Fail(path + ".range", why);
    // Without a softRange key the soft range is simply the full range.
    p.softRange = p.range;
    if (const Json* soft = Member(entry, "softRange")) {
      p.softRange = Text(*soft, path + ".softRange");
      // Type first, then form, then limits: RangeWithin is reached only with two ranges that
      // CheckRange has accepted.
      if (!VisQualityValueText::IsNumeric(p.type))
        Fail(path + ".softRange", "only numeric parameters take a soft range");
      if (!VisQualityValueText::CheckRange(p.type, p.softRange, why)) Fail(path + ".softRange", why);
      if (!VisQualityValueText::RangeWithin(p.type, p.softRange, p.range))
        Fail(path + ".softRange", Quoted(p.softRange.str()) + " is not within the range " + Quoted(p.range.str()));
    }
    if (const Json* link = Member(entry, "linkMode")) {
      const std::string name = Text(*link, path + ".linkMode");
      if (!VisQualityParamList::Convert(KORUnicodeString(name), p.linkMode))
        Fail(path + ".linkMode", Quoted(name) + " is not a link mode");
    }
    if (const Json* merged = Member(entry, "mergedWithPreset")) {
      p.mergedWithPreset = Flag(*merged, path + ".mergedWithPreset");
      // An explicit false is accepted for every type; only true asks for an Enum.
      if (p.mergedWithPreset && p.type != VisQuality::Enum)
        Fail(path + ".mergedWithPreset", "only an Enum parameter merges its range with the presets");
    }
    ReadModeList(entry, path, "hidden", p, p.hidden);
    ReadModeList(entry, path, "expanded", p, p.expanded);
    // The flags are tested, not the key, so an empty expanded array passes on a parameter that is
    // not a group.
    if (p.type != VisQuality::Group) {
      for (bool expanded : p.expanded)
        if (expanded) Fail(path + ".expanded", "only a group can be expanded");
    }
    ReadModeValues(entry, path, "disabled", p, p.disabledValue);
    ReadModeValues(entry, path, "override", p, p.overrideValue);
    if (const Json* texts = Member(entry, "displayTexts")) {
      if (!texts->is_object()) Fail(path + ".displayTexts", "must be an object");
      for (const auto& item : texts->items()) {
        const std::string textPath = path + ".displayTexts." + item.key();
        // The key is itself a value of the parameter, so it is checked against the range read
        // above; the text shown for it can be any string.
        if (!VisQualityValueText::CheckValue(p.type, p.range, item.key(), why)) Fail(textPath, why);
        p.displayTexts[item.key()] = Text(item.value(), textPath);
      }
    }
    // The loop starts at 1, like the other loops over modes here, so slot 0 gets no list entries.
    // It has to run before p is moved away below.
    for (int mode = 1; mode < VisQuality::RenderModeCount; ++mode) {
      if (p.inMode[mode]) _c._lists[mode].Append(p.name);
    }
    // The size before push_back is the index the new parameter will have, 0 for the first. Both
    // this line and the lists need p.name, so they come before the move.
    _c._parameterIndex[p.name.str()] = static_cast<int>(_c._parameters.size());
    _c._parameters.push_back(std::move(p));
  }

  // Sets the flag of each listed mode and leaves the others as they were. A mode listed twice
  // changes nothing more, and a missing key leaves out untouched.
  static void ReadModeList(const Json& entry, const std::string& path, const char* key,
                           const VisQualityCatalog::Parameter& p, VisQualityCatalog::PerMode<bool>& out) {
    const Json* list = Member(entry, key);
    if (!list) return;
    const std::string listPath = path + "." + key;
    Array(*list, listPath);
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string modePath = listPath + "[" + std::to_string(i) + "]";
      out[ParameterMode(p, Text((*list)[i], modePath), modePath)] = true;
    }
  }

  // Takes a mode only if the parameter has it, so p.inMode must be filled before the first call. A
  // parameter declared for StaticMode alone, for example, cannot be hidden in VRMode.
  static VisQuality::RenderMode ParameterMode(const VisQualityCatalog::Parameter& p, const std::string& name,
                                              const std::string& path) {
    const VisQuality::RenderMode mode = ModeOf(name, path);
    if (!p.inMode[mode]) Fail(path, Quoted(p.name.str()) + " is not a parameter of " + name);
    return mode;
  }

  // Reads at most one value per render mode. A mode that is not named keeps an optional without a
  // value, which is not the same as an empty text.
  static void ReadModeValues(const Json& entry, const std::string& path, const char* key,
                             const VisQualityCatalog::Parameter& p,
                             VisQualityCatalog::PerMode<std::optional<KORUnicodeString>>& out) {
    const Json* values = Member(entry, key);
    if (!values) return;
    const std::string valuesPath = path + "." + key;
    if (!values->is_object()) Fail(valuesPath, "must be an object from render mode to value");
    for (const auto& item : values->items()) {
      const std::string itemPath = valuesPath + "." + item.key();
      const VisQuality::RenderMode mode = ParameterMode(p, item.key(), itemPath);
      const std::string value = Text(item.value(), itemPath);
      std::string why;
      // For a type that holds no value, the text is stored without a check against the range.
      if (VisQualityValueText::HoldsValue(p.type) && !VisQualityValueText::CheckValue(p.type, p.range, value, why))
        Fail(itemPath, why);
      out[mode] = KORUnicodeString(value);
    }
  }

  void ReadConditions(const Json& entry, std::size_t index) {
    const Json* conditions = Member(entry, "conditions");
    if (!conditions) return;
    // This reference stays valid for the whole method, as no parameter is added after the first
    // pass.
    VisQualityCatalog::Parameter& p = _c._parameters[index];
    const std::string path = ParamPath(index) + ".conditions";
    Array(*conditions, path);
    for (std::size_t i = 0; i < conditions->size(); ++i) {
      const std::string conditionPath = path + "[" + std::to_string(i) + "]";
      const Json& condition = (*conditions)[i];
      CheckKeys(condition, conditionPath, {"when", "effect"});
      VisQualityParamConditionList::ConditionList rule;
      const std::string effect = Text(Required(condition, conditionPath, "effect"), conditionPath + ".effect");
      // Just these two exact spellings count. Since Fail does not return, no rule goes on without
      // an effect.
      if (effect == "Hide")
        rule.effect = VisQualityParamConditionList::Hide;
      else if (effect == "Disable")
        rule.effect = VisQualityParamConditionList::Disable;
      else
        Fail(conditionPath + ".effect", Quoted(effect) + " is not \"Hide\" or \"Disable\"");
      const Json& pairs = Array(Required(condition, conditionPath, "when"), conditionPath + ".when");
      if (pairs.empty()) Fail(conditionPath + ".when", "must hold at least one [parameter, value] pair");
      for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string pairPath = conditionPath + ".when[" + std::to_string(k) + "]";
        if (!pairs[k].is_array() || pairs[k].size() != 2) Fail(pairPath, "must be a [parameter, value] pair");
        const std::string name = Text(pairs[k][0], pairPath + "[0]");
        const std::string value = Text(pairs[k][1], pairPath + "[1]");
        // The source may stand before or after p in the file, or be p itself, because all
        // parameters are in the catalogue by now.
        const VisQualityCatalog::Parameter* source = _c.FindParameter(name);
        if (!source) Fail(pairPath + "[0]", Quoted(name) + " is not a parameter of the catalogue");
        // A rule between parameters that are never in the same mode could not apply. With the
        // source only in StaticMode and p only in VRMode, no slot is set in both and the rule is
        // refused.
        bool shared = false;
        for (int mode = 1; mode < VisQuality::RenderModeCount; ++mode)
          shared = shared || (source->inMode[mode] && p.inMode[mode]);
        if (!shared) Fail(pairPath + "[0]", Quoted(name) + " shares no render mode with " + Quoted(p.name.str()));
        std::string why;
        // The value is one of the source, so the source's type and range count here, not those of
        // p.
        if (!VisQualityValueText::CheckValue(source->type, source->range, value, why)) Fail(pairPath + "[1]", why);
        rule.pairs.emplace_back(name, value);
      }
      p.conditions.Append(std::move(rule));
    }
  }

  void ReadPreset(const Json& entry, const std::string& path) {
    CheckKeys(entry, path, {"id", "displayNames", "values"});
    VisQualityCatalog::Preset preset;
    preset.id = PresetOf(Text(Required(entry, path, "id"), path + ".id"), path + ".id");
    // Checked before anything else is read, as the assignment at the end would replace the earlier
    // preset.
    if (_c._presets.count(preset.id))
      Fail(path + ".id", Quoted(VisQuality::Convert(preset.id).str()) + " is declared twice");
    if (const Json* names = Member(entry, "displayNames")) {
      if (!names->is_object()) Fail(path + ".displayNames", "must be an object from render mode to text");
      for (const auto& item : names->items()) {
        const std::string namePath = path + ".displayNames." + item.key();
        const std::string name = Text(item.value(), namePath);
        if (name.empty()) Fail(namePath, "must not be empty");
        preset.displayName[ModeOf(item.key(), namePath)] = KORUnicodeString(name);
      }
    }
    if (const Json* values = Member(entry, "values")) {
      if (!values->is_object()) Fail(path + ".values", "must be an object from render mode to values");
      // An empty object still passes for Modified, but naming a single mode in it is refused, even
      // with no parameters inside.
      if (preset.id == VisQuality::Modified && !values->empty()) Fail(path + ".values", "Modified holds no values");
      for (const auto& item : values->items()) {
        const std::string valuesPath = path + ".values." + item.key();
        const VisQuality::RenderMode mode = ModeOf(item.key(), valuesPath);
        // Each mode named here gets a complete set; a mode left out gets no entry from this loop.
        preset.values[mode] = ReadValues(item.value(), valuesPath, mode, preset.id);
      }
    }
    _c._presets[preset.id] = std::move(preset);
  }

  // Works in two steps: it takes over the given values, each one checked, then goes through all
  // parameters of the mode to fill in groups and to find gaps. Both steps need the parameters and
  // _lists to be complete.
  VisQualityData ReadValues(const Json& values, const std::string& path, VisQuality::RenderMode mode,
                            VisQuality::PresetID id) const {
    if (!values.is_object()) Fail(path, "must be an object from parameter to value");
    VisQualityData data;
    for (const auto& item : values.items()) {
      const std::string valuePath = path + "." + item.key();
      // The lookup takes the mode too, so a parameter that exists only in another mode is refused.
      const VisQualityCatalog::Parameter* p = _c.FindParameter(item.key(), mode);
      if (!p) Fail(valuePath, Quoted(item.key()) + " is not a parameter of " + VisQuality::Convert(mode).str());
      const std::string value = Text(item.value(), valuePath);
      std::string why;
      if (!VisQualityValueText::CheckPresetValue(p->type, p->range, value, why)) Fail(valuePath, why);
      data.SetValue(item.key(), value);
    }
    // Every group of the mode names the preset its values come from unless told otherwise.
    const KORListValKORUnicodeString& list = _c._lists[mode];
    for (const KORUnicodeString& name : list.Values()) {
      // This finds a parameter for every name, because ReadParameter fills the list and registers
      // the same name.
      const VisQualityCatalog::Parameter* p = _c.FindParameter(name);
      // The default comes before the test for gaps, so a group left out of the file gets the
      // preset's own name and is not reported as missing.
      if (p->type == VisQuality::Group && !data.HasValue(name)) data.SetValue(name, VisQuality::Convert(id));
      if (VisQualityValueText::HoldsValue(p->type) && !data.HasValue(name))
        Fail(path, "no value for " + Quoted(name.str()));
    }
    return data;
  }

  void ReadModes(const Json& modes) {
    if (!modes.is_object()) Fail("$.modes", "must be an object from render mode to settings");
    for (const auto& item : modes.items()) {
      const std::string path = "$.modes." + item.key();
      const VisQuality::RenderMode mode = ModeOf(item.key(), path);
      CheckKeys(item.value(), path, {"initialPreset", "linked"});
      VisQualityCatalog::ModeDefaults& defaults = _c._modeDefaults[mode];
      if (const Json* initial = Member(item.value(), "initialPreset")) {
        defaults.initialPreset = PresetOf(Text(*initial, path + ".initialPreset"), path + ".initialPreset");
        // The preset needs values in this very mode; having them in other modes is not enough.
        if (!_c.FindPresetValues(defaults.initialPreset, mode))
          Fail(path + ".initialPreset", "the preset has no values in " + item.key());
      }
      if (const Json* linked = Member(item.value(), "linked")) defaults.linked = Flag(*linked, path + ".linked");
    }
  }

  VisQualityCatalog& _c;
};

std::shared_ptr<const VisQualityCatalog> VisQualityCatalogLoader::LoadText(const std::string& iText,
                                                                           std::string& oError) {
  // Tested before any parsing, so an oversized text costs only this comparison. A text of exactly
  // kMaxFileSize bytes still passes.
  if (iText.size() > kMaxFileSize) {
    oError = "larger than " + std::to_string(kMaxFileSize) + " bytes";
    return nullptr;
  }
  // Has to pass before the parser sees the text; its fault goes to the caller unchanged.
  const KORJsonCheck check(iText);
  if (!check.Passed()) {
    oError = check.GetFault();
    return nullptr;
  }
  auto catalog = std::make_shared<VisQualityCatalog>();
  try {
    // The parsed tree is a temporary that lives until Build returns. The Builder may keep
    // references into it, but the catalogue has to hold copies.
    Builder(*catalog).Build(Json::parse(iText));
  } catch (const VisQualityJsonFields::Fault& fault) {
    oError = fault.message;
    return nullptr;
  } catch (const Json::exception& error) {
    // Covers what the JSON library throws itself; the Builder's own complaints arrive as a Fault
    // above.
    oError = std::string("unexpected JSON content: ") + error.what();
    return nullptr;
  }
  return catalog;
}

std::shared_ptr<const VisQualityCatalog> VisQualityCatalogLoader::LoadFile(const std::string& iPath,
                                                                           std::string& oError) {
  std::string text;
  if (!KORInputFile::Read(iPath, {kMaxFileSize}, text, oError)) return nullptr;
  auto catalog = LoadText(text, oError);
  // LoadText does not know the path, so it is put in front here. An error from Read has already
  // been returned as it was.
  if (!catalog) oError = iPath + ": " + oError;
  return catalog;
}
