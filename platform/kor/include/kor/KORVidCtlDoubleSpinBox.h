#pragma once
// A decimal spin box (range 0..100 until set) showing "Decimals" digits after the mark (0..6,
// 2 until set; other values are brought into that range). User input is rounded to the
// decimals shown; the arrow step is one unit of the last decimal shown. See KORVidCtlNumberBox.h.
//
// Properties: those of KORVidCtlNumberBox, plus "Decimals" (int).
#include "kor/KORVidCtlNumberBox.h"

class KORVidCtlDoubleSpinBox : public KORVidCtlNumberBox<double> {
  KOR_DECLARE_METACLASS(KORVidCtlDoubleSpinBox)
 public:
  explicit KORVidCtlDoubleSpinBox(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetDecimals(int iDecimals);
  int GetDecimals() const { return _decimals; }

  static KORSYPEvent* ValueChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlDoubleSpinBox() override = default;
  KORSYPEvent* GetValueChangedEvent() const override { return ValueChanged(); }
  double GetStep() const override;
  double RoundUserInput(double iValue) const override;
  // Fixed notation with the decimals shown, '.' as the mark whatever the locale.
  KORUnicodeString FormatValue(double iValue) const override;

 private:
  int _decimals = 2;
};
