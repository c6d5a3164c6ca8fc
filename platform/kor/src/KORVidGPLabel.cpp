/*
 * Makes a text label available by name, with its properties, and routes its changes through one
 * path. A static initializer registers the function that builds its property table, where each
 * property pairs a getter with a setter. The setters hand the field, the new value and the
 * property name to the shared control rules, and that name matches the one in the table.
 */
#include "kor/KORVidGPLabel.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidGPLabel, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidGPLabelSYPMetaClassBuilder", &KORVidGPLabel::CreateSYPMetaClassBuilder), true);
}

KORSYPMetaClassBuilder* KORVidGPLabel::CreateSYPMetaClassBuilder() {
  using C = KORVidGPLabel;
  auto* builder = new KORSYPMetaClassBuilder("KORVidGPLabel", "KORVidCtl");
  builder->AddProperty<C>("Text", &C::GetText, &C::SetText);
  builder->AddProperty<C>("TextColor", &C::GetTextColorText, &C::SetTextColorText);
  builder->AddProperty<C>("TextHeight", &C::GetTextHeight, &C::SetTextHeight);
  builder->AddProperty<C>("Crop", &C::GetCrop, &C::SetCrop);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidGPLabel::KORVidGPLabel(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

void KORVidGPLabel::SetText(const KORUnicodeString& iText) { KORVidControlRules::Assign(this, _text, iText, "Text"); }

void KORVidGPLabel::SetTextColor(const KORColor& iColor) {
  KORVidControlRules::Assign(this, _color, iColor, "TextColor");
}

void KORVidGPLabel::SetTextColorText(const KORUnicodeString& iText) {
  KORColor color;
  // Text that does not parse leaves the colour as it was and reports nothing; parsed text goes on
  // through SetTextColor.
  if (KORColor::FromText(iText, color)) SetTextColor(color);
}

void KORVidGPLabel::SetTextHeight(int iHeight) { KORVidControlRules::Assign(this, _textHeight, iHeight, "TextHeight"); }

void KORVidGPLabel::SetCrop(bool iCrop) { KORVidControlRules::Assign(this, _crop, iCrop, "Crop"); }
