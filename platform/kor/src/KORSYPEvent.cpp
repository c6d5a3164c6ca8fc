/*
 * Stores what describes an event; a null name is kept as an empty one.
 */
#include "kor/KORSYPEvent.h"

KORSYPEvent::KORSYPEvent(const char* iName, int iPropagation, const KORMetaClass* iArgumentClass,
                         const KORMetaClass* iOwnerClass)
    : _name(iName ? iName : ""), _propagation(iPropagation), _argumentClass(iArgumentClass), _ownerClass(iOwnerClass) {}
