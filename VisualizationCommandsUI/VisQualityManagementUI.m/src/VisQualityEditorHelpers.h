#pragma once
// Small lookups the editor frame and its groups share.
#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORRef.h"
#include "kor/KORVidLayCollection.h"
#include "kor/KORVidLayIterator.h"

class KORVidCtl;
class KORVidWidget;

namespace VisQualityEditorHelpers {
// Clears the owner's combo of that name and fills it with the list; a missing object reports
// "pWidget", one of another class "pCombo".
void FillPresetCombo(const KORVidCtl* iOwner, const char* iName, const KORListValKORUnicodeString& iList);

// Calls iVisit on each child of class T, in the layout's order. False when the layout gives no
// iterator.
template <class T, class Visit>
bool ForEachChild(const KORVidLayCollection* iLayout, Visit iVisit) {
  const auto itr = KORRef<KORVidLayIterator>::Adopt(iLayout->CreateIterator());
  if (!itr) return false;
  while (KORVidWidget* child = itr->Next())
    if (T* typed = KORCast<T>(child)) iVisit(typed);
  return true;
}
}  // namespace VisQualityEditorHelpers
