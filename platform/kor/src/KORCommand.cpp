/*
 * Defines the metaclass of KORCommand, directly under KORBaseUnknown.
 */
#include "kor/KORCommand.h"

KOR_DEFINE_METACLASS(KORCommand, KORBaseUnknown, "KOR")
