#pragma once
// The list of parameters that carry a user override, as both generations of editor frame keep
// it from their parameter UIs' "OverrideSet" and "OverrideRemoved" events.
#include "kor/KORBaseUnknown.h"
#include "kor/KORFailureReport.h"
#include "kor/KORListValKORUnicodeString.h"

class VisQualityOverrideNames {
 public:
  // The source must be a ParamUI ("pCtl") whose name is not in the list yet.
  template <class ParamUI>
  static void Add(KORListValKORUnicodeString& _overrideParamList, KORBaseUnknown* iSource) {
    auto* pCtl = KORCast<ParamUI>(iSource);
    if (!KOR_CHECK(pCtl)) return;
    if (!KOR_CHECK(0 == _overrideParamList.Locate(pCtl->GetParamName()))) return;
    _overrideParamList.Append(pCtl->GetParamName());
  }

  // The source must be a ParamUI ("pCtl") whose name is in the list.
  template <class ParamUI>
  static void Remove(KORListValKORUnicodeString& _overrideParamList, KORBaseUnknown* iSource) {
    auto* pCtl = KORCast<ParamUI>(iSource);
    if (!KOR_CHECK(pCtl)) return;
    if (!KOR_CHECK(0 < _overrideParamList.Locate(pCtl->GetParamName()))) return;
    _overrideParamList.RemoveValue(pCtl->GetParamName());
  }
};
