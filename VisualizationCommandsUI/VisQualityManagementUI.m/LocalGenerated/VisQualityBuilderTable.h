#pragma once
// The module's table of dictionary functions: one per widget class, each registering
// "<Class>SYPMetaClassBuilder" with the factory of that class's introspection builder.
#include <vector>

#include "kor/KOROMModule.h"

std::vector<KOROMModule::DictionaryFunction> VisQualityBuilderTable();
