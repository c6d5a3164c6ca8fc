/*
 * Defines the destructor of the base type through which collections own constraints.
 */
#include "kor/KORVidLayConstraints.h"

KORVidLayConstraints::~KORVidLayConstraints() = default;
