/*
 * Returns the addresses of the registration functions of ten widget classes without calling them.
 * Running an entry puts that class's builder function into the framework dictionary, so a class
 * left out of the list is not registered by way of this table. The vector is built anew on each
 * call.
 */
#include "VisQualityBuilderTable.h"

#include "VisNewQualityEditorFrameSYPIntro.h"
#include "VisNewQualityManagementCtlSYPIntro.h"
#include "VisNewQualityParamGroupUISYPIntro.h"
#include "VisNewQualityParamUISYPIntro.h"
#include "VisQualityEditorFrameSYPIntro.h"
#include "VisQualityManagementCtlSYPIntro.h"
#include "VisQualityParamGroupUISYPIntro.h"
#include "VisQualityParamUISYPIntro.h"
#include "VisQualityUserPresetCtlSYPIntro.h"
#include "VisQualityUserSettingCtlSYPIntro.h"

std::vector<KOROMModule::DictionaryFunction> VisQualityBuilderTable() {
  // Widget classes add their registration function here as they join the library.
  return {&VisNewQualityEditorFrameSYPIntroRegister,  &VisNewQualityManagementCtlSYPIntroRegister,
          &VisNewQualityParamGroupUISYPIntroRegister, &VisNewQualityParamUISYPIntroRegister,
          &VisQualityParamUISYPIntroRegister,         &VisQualityParamGroupUISYPIntroRegister,
          &VisQualityEditorFrameSYPIntroRegister,     &VisQualityManagementCtlSYPIntroRegister,
          &VisQualityUserPresetCtlSYPIntroRegister,   &VisQualityUserSettingCtlSYPIntroRegister};
}
