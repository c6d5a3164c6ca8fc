#pragma once
// Introspection table of VisNewQualityManagementCtl: registers its builder in the framework
// dictionary under "VisNewQualityManagementCtlSYPMetaClassBuilder".
void VisNewQualityManagementCtlSYPIntroRegister();
