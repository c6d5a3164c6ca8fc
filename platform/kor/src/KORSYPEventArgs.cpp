/*
 * Defines the metaclass of KORSYPEventArgs, derived from KORBaseUnknown, for framework "KOR".
 */
#include "kor/KORSYPEventArgs.h"

KOR_DEFINE_METACLASS(KORSYPEventArgs, KORBaseUnknown, "KOR")
