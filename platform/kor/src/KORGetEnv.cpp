/*
 * Looks up an environment variable; a null name gives null.
 */
#include "kor/KORGetEnv.h"

#include <cstdlib>

const char* KORGetEnv(const char* iName) { return iName ? std::getenv(iName) : nullptr; }
