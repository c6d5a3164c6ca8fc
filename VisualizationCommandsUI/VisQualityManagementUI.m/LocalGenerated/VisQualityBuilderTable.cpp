#include "VisQualityBuilderTable.h"

#include "VisNewQualityParamUISYPIntro.h"
#include "VisQualityEditorFrameSYPIntro.h"
#include "VisQualityParamGroupUISYPIntro.h"
#include "VisQualityParamUISYPIntro.h"

std::vector<KOROMModule::DictionaryFunction> VisQualityBuilderTable() {
  // Widget classes add their registration function here as they join the library.
  return {&VisNewQualityParamUISYPIntroRegister, &VisQualityParamUISYPIntroRegister,
          &VisQualityParamGroupUISYPIntroRegister, &VisQualityEditorFrameSYPIntroRegister};
}
