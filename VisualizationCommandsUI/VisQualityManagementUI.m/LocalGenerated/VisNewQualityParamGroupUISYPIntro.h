#pragma once
// Introspection table of VisNewQualityParamGroupUI: registers its builder in the framework
// dictionary under "VisNewQualityParamGroupUISYPMetaClassBuilder".
void VisNewQualityParamGroupUISYPIntroRegister();
