#pragma once
// The quality back-end's enumerations and their names.
#include "kor/KORUnicodeString.h"

class VisQuality {
 public:
  enum PresetID {
    Invalid = 0,
    Low = 1,
    Medium = 2,
    High = 3,
    Ultra = 4,
    Default = 5,
    Custom = 6,
    Immersive = 7,
    User1 = 8,
    User2 = 9,
    User3 = 10,
    User4 = 11,
    User5 = 12,
    User6 = 13,
    User7 = 14,
    User8 = 15,
    User9 = 16,
    User10 = 17,
    Modified = 18,
    Standard = 25,
    OptInterior = 26,
    OptCaustics = 27,
    VQMPreset1 = 28,
    VQMPreset2 = 29,
    VQMPreset3 = 30,
    VQMPreset4 = 31,
    VQMPreset5 = 32,
    VQMPreset6 = 33,
    VQMPreset7 = 34,
    VQMPreset8 = 35,
    VQMPreset9 = 36,
    VQMPreset10 = 37
  };

  enum RenderMode {
    NoMode = 0,
    StaticMode = 1,
    DynamicMode = 2,
    VRMode = 3,
    GIStaticMode = 4,
    GIDynamicMode = 5,
    GIBatchMode = 6
  };
  static constexpr int RenderModeCount = 7;

  enum UseCaseGI { UseCaseStandard = 0, UseCaseOptInterior = 1, UseCaseOptCaustics = 2 };

  // UnknownType answers a name the catalogue does not hold.
  enum ParamType {
    UnknownType = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    Enum = 4,
    Group = 5,
    PowerInt = 6,
    Label = 7,
    TwoDecimalFloat = 8,
    ThreeDecimalFloat = 9
  };

  // Every preset id but Invalid, in increasing order (19 to 24 are not ids).
  static const PresetID AllPresetIDs[];
  static const int PresetIDCount;
  static bool IsPresetID(int value);
  static bool IsUserPreset(PresetID id) { return id >= User1 && id <= User10; }
  static bool IsVQMPreset(PresetID id) { return id >= VQMPreset1 && id <= VQMPreset10; }
  static bool IsGIMode(RenderMode mode) { return mode >= GIStaticMode && mode <= GIBatchMode; }
  static bool IsRenderMode(int value) { return value >= NoMode && value <= GIBatchMode; }

  // The enumerator's name ("High", "VQMPreset3"); a value that is no id gives "Invalid".
  static KORUnicodeString Convert(PresetID id);
  // The id of that name; an unknown name gives Invalid.
  static PresetID Convert(const KORUnicodeString& name);
  // The message key of the use case's label, "UseCaseGI.Standard" and so on.
  static KORUnicodeString Convert(UseCaseGI useCase);
  static bool Convert(const KORUnicodeString& key, UseCaseGI& useCase);
  static KORUnicodeString Convert(RenderMode mode);
  static bool Convert(const KORUnicodeString& name, RenderMode& mode);
  static KORUnicodeString Convert(ParamType type);
  static bool Convert(const KORUnicodeString& name, ParamType& type);
};
