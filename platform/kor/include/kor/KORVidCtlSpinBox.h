/*
 * Supplies the integer hooks that KORVidCtlNumberBox calls; storing, clamping, notifying and
 * dumping the value all run in that base.
 */
#pragma once
// An integer spin box (range 0..100 until set, arrow step 1); see KORVidCtlNumberBox.h.
#include "kor/KORVidCtlNumberBox.h"

class KORVidCtlSpinBox : public KORVidCtlNumberBox<int> {
  KOR_DECLARE_METACLASS(KORVidCtlSpinBox)
 public:
  explicit KORVidCtlSpinBox(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  static KORSYPEvent* ValueChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlSpinBox() override = default;
  KORSYPEvent* GetValueChangedEvent() const override { return ValueChanged(); }
  // UserStep multiplies this by the step count: -3 steps from 5 give 2, from 2 stop at minimum 0.
  int GetStep() const override { return 1; }
  KORUnicodeString FormatValue(int iValue) const override { return KORUnicodeString::FromNum(iValue); }
};
