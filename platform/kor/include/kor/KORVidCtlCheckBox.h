#pragma once
// A check box with its label. Checking is a choice: UserCheck raises "Toggled" even when the
// state does not change (see KORVidControlRules.h).
//
// Properties: "CheckState" (bool), "Text". Event "Toggled".
#include "kor/KORVidCtl.h"

class KORVidCtlCheckBox : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlCheckBox)
 public:
  explicit KORVidCtlCheckBox(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetCheckState(bool iOn);
  bool GetCheckState() const { return _checked; }
  void SetText(const KORUnicodeString& iText);
  const KORUnicodeString& GetText() const { return _text; }

  bool UserCheck(bool iOn);

  // "on" or "off"
  KORUnicodeString GetDumpValue() const override;

  static KORSYPEvent* Toggled();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlCheckBox() override = default;

 private:
  bool _checked = false;
  KORUnicodeString _text;
};
