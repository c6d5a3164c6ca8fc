/*
 * Turns preset ids, use cases, render modes and parameter types into their text names and back.
 * Preset ids are looked up in a table of pairs, so their numeric values need not be consecutive.
 * The other enums index plain name arrays, so the order of those arrays must follow the enumerator
 * values.
 */
#include "visquality/VisQuality.h"

#include <algorithm>
#include <iterator>

namespace {

struct PresetName {
  VisQuality::PresetID id;
  const char* name;
};

// Both preset Convert functions and IsPresetID read this table, so an id left out here counts as
// unknown even if AllPresetIDs lists it.
const PresetName kPresetNames[] = {
    {VisQuality::Invalid, "Invalid"},
    {VisQuality::Low, "Low"},
    {VisQuality::Medium, "Medium"},
    {VisQuality::High, "High"},
    {VisQuality::Ultra, "Ultra"},
    {VisQuality::Default, "Default"},
    {VisQuality::Custom, "Custom"},
    {VisQuality::Immersive, "Immersive"},
    {VisQuality::User1, "User1"},
    {VisQuality::User2, "User2"},
    {VisQuality::User3, "User3"},
    {VisQuality::User4, "User4"},
    {VisQuality::User5, "User5"},
    {VisQuality::User6, "User6"},
    {VisQuality::User7, "User7"},
    {VisQuality::User8, "User8"},
    {VisQuality::User9, "User9"},
    {VisQuality::User10, "User10"},
    {VisQuality::Modified, "Modified"},
    {VisQuality::Standard, "Standard"},
    {VisQuality::OptInterior, "OptInterior"},
    {VisQuality::OptCaustics, "OptCaustics"},
    {VisQuality::VQMPreset1, "VQMPreset1"},
    {VisQuality::VQMPreset2, "VQMPreset2"},
    {VisQuality::VQMPreset3, "VQMPreset3"},
    {VisQuality::VQMPreset4, "VQMPreset4"},
    {VisQuality::VQMPreset5, "VQMPreset5"},
    {VisQuality::VQMPreset6, "VQMPreset6"},
    {VisQuality::VQMPreset7, "VQMPreset7"},
    {VisQuality::VQMPreset8, "VQMPreset8"},
    {VisQuality::VQMPreset9, "VQMPreset9"},
    {VisQuality::VQMPreset10, "VQMPreset10"},
};

// Indexed by the enumerator: value 1 gives "UseCaseGI.OptInterior". A new entry must take the
// position of its enumerator.
const char* const kUseCaseKeys[] = {"UseCaseGI.Standard", "UseCaseGI.OptInterior", "UseCaseGI.OptCaustics"};
const char* const kModeNames[] = {"NoMode",       "StaticMode",    "DynamicMode", "VRMode",
                                  "GIStaticMode", "GIDynamicMode", "GIBatchMode"};
const char* const kTypeNames[] = {"Unknown", "Bool",     "Int",   "Float",           "Enum",
                                  "Group",   "PowerInt", "Label", "TwoDecimalFloat", "ThreeDecimalFloat"};

// The match is exact, and value stays untouched when nothing fits. The position becomes the enum
// value, so with first 1 the text "Int" in kTypeNames gives 2, while "Unknown" is not found.
template <class Enum, std::size_t N>
bool FindName(const char* const (&names)[N], const KORUnicodeString& text, Enum& value, int first) {
  for (int i = first; i < static_cast<int>(N); ++i) {
    if (text == names[i]) {
      value = static_cast<Enum>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

// Leaves out Invalid, which kPresetNames does hold: 31 ids here against 32 rows there.
const VisQuality::PresetID VisQuality::AllPresetIDs[] = {
    Low,        Medium,     High,       Ultra,       Default,     Custom,     Immersive,  User1,
    User2,      User3,      User4,      User5,       User6,       User7,      User8,      User9,
    User10,     Modified,   Standard,   OptInterior, OptCaustics, VQMPreset1, VQMPreset2, VQMPreset3,
    VQMPreset4, VQMPreset5, VQMPreset6, VQMPreset7,  VQMPreset8,  VQMPreset9, VQMPreset10};
const int VisQuality::PresetIDCount = static_cast<int>(std::size(VisQuality::AllPresetIDs));

bool VisQuality::IsPresetID(int value) {
  return std::any_of(std::begin(kPresetNames), std::end(kPresetNames),
                     [value](const PresetName& entry) { return entry.id == value; });
}

KORUnicodeString VisQuality::Convert(PresetID id) {
  for (const PresetName& entry : kPresetNames) {
    if (entry.id == id) return entry.name;
  }
  return "Invalid";
}

VisQuality::PresetID VisQuality::Convert(const KORUnicodeString& name) {
  for (const PresetName& entry : kPresetNames) {
    if (name == entry.name) return entry.id;
  }
  // The same result as for the text "Invalid", so a caller cannot tell an unknown name from that
  // one.
  return Invalid;
}

KORUnicodeString VisQuality::Convert(UseCaseGI useCase) {
  return useCase >= 0 && useCase < static_cast<int>(std::size(kUseCaseKeys)) ? kUseCaseKeys[useCase] : "";
}

bool VisQuality::Convert(const KORUnicodeString& key, UseCaseGI& useCase) {
  return FindName(kUseCaseKeys, key, useCase, 0);
}

KORUnicodeString VisQuality::Convert(RenderMode mode) { return IsRenderMode(mode) ? kModeNames[mode] : ""; }

bool VisQuality::Convert(const KORUnicodeString& name, RenderMode& mode) { return FindName(kModeNames, name, mode, 0); }

KORUnicodeString VisQuality::Convert(ParamType type) {
  // UnknownType gives an empty text rather than "Unknown", in line with the reverse lookup, which
  // starts at 1.
  return type > UnknownType && type <= ThreeDecimalFloat ? kTypeNames[type] : "";
}

bool VisQuality::Convert(const KORUnicodeString& name, ParamType& type) { return FindName(kTypeNames, name, type, 1); }
