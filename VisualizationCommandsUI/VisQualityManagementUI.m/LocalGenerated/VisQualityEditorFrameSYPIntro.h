#pragma once
// Introspection table of VisQualityEditorFrame: registers its builder in the framework
// dictionary under "VisQualityEditorFrameSYPMetaClassBuilder".
void VisQualityEditorFrameSYPIntroRegister();
