#pragma once
// Introspection table of VisNewQualityParamUI: registers its builder in the framework
// dictionary under "VisNewQualityParamUISYPMetaClassBuilder".
void VisNewQualityParamUISYPIntroRegister();
