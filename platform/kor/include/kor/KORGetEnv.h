#pragma once
// The process environment: null when the variable is undefined.
const char* KORGetEnv(const char* iName);
