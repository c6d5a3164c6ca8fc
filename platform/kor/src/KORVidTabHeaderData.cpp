/*
 * Supplies the metaclass of KORVidTabHeaderData, derived from KORBaseUnknown.
 */
#include "kor/KORVidTabHeaderData.h"

KOR_DEFINE_METACLASS(KORVidTabHeaderData, KORBaseUnknown, "KOR")
