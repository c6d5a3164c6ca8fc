#pragma once
// A push button, or a toggle button in check mode 1 (a click flips its check state). A click
// is a choice: it raises "Clicked" every time (see KORVidControlRules.h).
//
// Properties: "Text", "Icon" (image file name), "CheckMode" (0 push, 1 toggle), "CheckState"
// (bool). Event "Clicked".
#include "kor/KORNameTable.h"
#include "kor/KORVidCtl.h"

class KORVidCtlButton : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlButton)
 public:
  enum CheckMode { PushMode = 0, ToggleMode = 1 };

  explicit KORVidCtlButton(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetText(const KORUnicodeString& iText);
  const KORUnicodeString& GetText() const { return _text; }
  void SetIcon(const KORString& iIcon);
  const KORString& GetIcon() const { return *_icon; }
  void SetCheckMode(int iMode);
  int GetCheckMode() const { return _checkMode; }
  void SetCheckState(bool iOn);
  bool GetCheckState() const { return _checked; }

  bool UserClick();

  // The text, followed by " [on]" or " [off]" in toggle mode.
  KORUnicodeString GetDumpValue() const override;

  static KORSYPEvent* Clicked();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlButton() override = default;

 private:
  KORUnicodeString _text;
  // Image file names are few and shared by many buttons: one copy each (KORNameTable).
  const KORString* _icon = &KORNameTable::Intern({});
  int _checkMode = PushMode;
  bool _checked = false;
};
