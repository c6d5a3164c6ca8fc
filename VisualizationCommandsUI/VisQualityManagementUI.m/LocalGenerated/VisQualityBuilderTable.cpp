#include "VisQualityBuilderTable.h"

#include "VisNewQualityParamUISYPIntro.h"

std::vector<KOROMModule::DictionaryFunction> VisQualityBuilderTable() {
  // Widget classes add their registration function here as they join the library.
  return {&VisNewQualityParamUISYPIntroRegister};
}
