#pragma once
// Introspection table of VisQualityParamGroupUI: registers its builder in the framework
// dictionary under "VisQualityParamGroupUISYPMetaClassBuilder".
void VisQualityParamGroupUISYPIntroRegister();
