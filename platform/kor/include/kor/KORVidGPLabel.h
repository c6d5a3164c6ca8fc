#pragma once
// A text label. Its colour is published as text, "r,g,b,a" (KORColor), so that templates and
// scripts read and write it like any other property; a text that is not a colour is ignored.
// Text height 0 leaves the size to the renderer.
//
// Properties: "Text", "TextColor", "TextHeight" (int), "Crop" (bool: cut the text to the width).
#include "kor/KORColor.h"
#include "kor/KORVidCtl.h"

class KORVidGPLabel : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidGPLabel)
 public:
  explicit KORVidGPLabel(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetText(const KORUnicodeString& iText);
  const KORUnicodeString& GetText() const { return _text; }
  void SetTextColor(const KORColor& iColor);
  const KORColor& GetTextColor() const { return _color; }
  void SetTextColorText(const KORUnicodeString& iText);
  KORUnicodeString GetTextColorText() const { return _color.ToText(); }
  void SetTextHeight(int iHeight);
  int GetTextHeight() const { return _textHeight; }
  void SetCrop(bool iCrop);
  bool GetCrop() const { return _crop; }

  KORUnicodeString GetDumpValue() const override { return _text; }

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidGPLabel() override = default;

 private:
  KORUnicodeString _text;
  KORColor _color;
  int _textHeight = 0;
  bool _crop = false;
};
