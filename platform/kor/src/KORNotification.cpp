/*
 * Defines the metaclass of KORNotification, derived from KORBaseUnknown, for framework "KOR".
 */
#include "kor/KORNotification.h"

KOR_DEFINE_METACLASS(KORNotification, KORBaseUnknown, "KOR")
