#pragma once
// Introspection table of VisQualityUserPresetCtl: registers its builder in the framework
// dictionary under "VisQualityUserPresetCtlSYPMetaClassBuilder".
void VisQualityUserPresetCtlSYPIntroRegister();
