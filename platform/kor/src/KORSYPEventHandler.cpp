/*
 * Defines the metaclass of KORSYPEventHandler, derived from KORBaseUnknown, for framework "KOR".
 */
#include "kor/KORSYPEventHandler.h"

KOR_DEFINE_METACLASS(KORSYPEventHandler, KORBaseUnknown, "KOR")
