#pragma once
// Module-wide preset name lists shown by the newer generation's combos. Built once per process
// from the back-end, then edited in place when a custom preset is saved or deleted, so every
// controller and editor shows the same entries. The lists hold display names only: the preset
// an entry stands for is found again through the back-end by name.
#include "kor/KORListValKORUnicodeString.h"
#include "visquality/VisQuality.h"

namespace VisVQMResources {
extern KORListValKORUnicodeString PresetList;
extern KORListValKORUnicodeString GIPresetList;
extern int VQMPresetCount;
extern int GIVQMPresetCount;
extern int Initialized;

// Builds both lists on its first call in the process.
void Init();
void InitGI();
bool CanSavePreset(VisQuality::RenderMode iMode);
void AddPreset(const KORUnicodeString& iName);
void AddGIPreset(const KORUnicodeString& iName);
void RemovePreset(const KORUnicodeString& iName);
void RemoveGIPreset(const KORUnicodeString& iName);

// Combo index <-> preset id. GIStaticMode uses the GI list; every other mode (VRMode included)
// uses PresetList with StaticMode display names.
VisQuality::PresetID PresetIDFromIndex(int iIndex, VisQuality::RenderMode iMode);
int IndexFromPresetID(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
// Whether the list holds the preset's display name: a preset without an entry reads index 0,
// the first entry's, which a combo must not show as its choice.
bool IsListed(VisQuality::PresetID iID, VisQuality::RenderMode iMode);
}  // namespace VisVQMResources
