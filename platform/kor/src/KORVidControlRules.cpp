/*
 * Gates user actions: a null or unwilling control is refused, and an accepted action is recorded
 * before the caller acts on it.
 */
#include "kor/KORVidControlRules.h"

#include "kor/KORRecord.h"

bool KORVidControlRules::AcceptUserAction(const KORVidWidget* iControl, const char* iVerb,
                                          const std::string& iArgument) {
  if (!iControl || !iControl->CanTakeUserAction()) return false;
  KORRecord::NoteUserAction(iControl, iVerb, iArgument);
  return true;
}
