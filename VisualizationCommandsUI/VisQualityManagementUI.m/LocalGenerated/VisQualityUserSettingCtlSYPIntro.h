#pragma once
// Introspection table of VisQualityUserSettingCtl: registers its builder in the framework
// dictionary under "VisQualityUserSettingCtlSYPMetaClassBuilder".
void VisQualityUserSettingCtlSYPIntroRegister();
