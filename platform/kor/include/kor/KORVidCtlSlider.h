#pragma once
// An integer slider: a position in [Minimum, Maximum] (0..100 until set). See
// KORVidControlRules.h for how the position changes; in particular SetValue clamps into the
// range and, with the notification flag, raises "ValueChanged" inside the call even when the
// position stays, while a write of the "Position" property shows the value as it is.
//
// A range change never raises "ValueChanged": when it leaves the position outside, the position
// moves silently into the new range (the "Position" property is notified, no event). A maximum
// below the minimum is raised to the minimum.
//
// Properties: "Minimum", "Maximum", "Position" (int). Event "ValueChanged".
#include "kor/KORVidCtl.h"

class KORVidCtlSlider : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlSlider)
 public:
  explicit KORVidCtlSlider(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetRange(int iMinimum, int iMaximum);
  void SetMinimum(int iMinimum) { SetRange(iMinimum, _maximum); }
  void SetMaximum(int iMaximum) { SetRange(_minimum, iMaximum); }
  int GetMinimum() const { return _minimum; }
  int GetMaximum() const { return _maximum; }

  int GetValue() const { return _position; }
  void SetValue(int iPosition, bool iNotify = false);
  // Binding writes: no clamping.
  void SetPosition(int iPosition);

  bool UserSlide(int iPosition);

  // "<position> in <minimum>..<maximum>"
  KORUnicodeString GetDumpValue() const override;

  static KORSYPEvent* ValueChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlSlider() override = default;

 private:
  int Clamp(int iPosition) const;

  int _minimum = 0;
  int _maximum = 100;
  int _position = 0;
};
