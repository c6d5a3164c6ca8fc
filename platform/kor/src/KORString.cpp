/*
 * Builds a string from the str() text of a KORUnicodeString.
 */
#include "kor/KORString.h"

#include "kor/KORUnicodeString.h"

KORString::KORString(const KORUnicodeString& text) : _text(text.str()) {}
