#pragma once
// Introspection table of VisQualityParamUI: registers its builder in the framework dictionary
// under "VisQualityParamUISYPMetaClassBuilder".
void VisQualityParamUISYPIntroRegister();
