#pragma once
// Introspection table of VisQualityManagementCtl: registers its builder in the framework
// dictionary under "VisQualityManagementCtlSYPMetaClassBuilder".
void VisQualityManagementCtlSYPIntroRegister();
