/*
 * Refills a combo that the owner finds by name; both checks come before the clearing, so a failed
 * lookup or cast leaves the existing entries untouched.
 */
#include "VisQualityEditorHelpers.h"

#include "kor/KORFailureReport.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSimpleCombo.h"

namespace VisQualityEditorHelpers {
void FillPresetCombo(const KORVidCtl* iOwner, const char* iName, const KORListValKORUnicodeString& iList) {
  KORBaseUnknown* pWidget = iOwner->RetrieveSypNamedObject(iName);
  if (!KOR_CHECK(pWidget)) return;
  auto* pCombo = KORCast<KORVidCtlSimpleCombo>(pWidget);
  if (!KOR_CHECK(pCombo)) return;
  pCombo->Clear();
  pCombo->AddItems(iList);
}
}  // namespace VisQualityEditorHelpers
