#pragma once
// Introspection table of VisNewQualityEditorFrame: registers its builder in the framework
// dictionary under "VisNewQualityEditorFrameSYPMetaClassBuilder".
void VisNewQualityEditorFrameSYPIntroRegister();
