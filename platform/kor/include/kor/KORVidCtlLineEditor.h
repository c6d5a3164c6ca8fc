#pragma once
// A one-line text editor. Typing is a value change: "TextChanged" is raised when the text
// changed (see KORVidControlRules.h).
//
// Properties: "Text". Event "TextChanged".
#include "kor/KORVidCtl.h"

class KORVidCtlLineEditor : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlLineEditor)
 public:
  explicit KORVidCtlLineEditor(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());
  static KORVidCtlLineEditor* CreateEditor(KORBaseUnknown* iParent, const KORString& iName);

  void SetText(const KORUnicodeString& iText);
  const KORUnicodeString& GetText() const { return _text; }

  // The whole text after the user's edit.
  bool UserType(const KORUnicodeString& iText);

  KORUnicodeString GetDumpValue() const override { return _text; }

  static KORSYPEvent* TextChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlLineEditor() override = default;

 private:
  KORUnicodeString _text;
};
