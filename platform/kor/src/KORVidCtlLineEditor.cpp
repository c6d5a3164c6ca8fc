/*
 * A text field whose content can be set by code or typed by a user. Both paths store through
 * Assign under the name Text, but UserType first asks AcceptUserAction and is the one that
 * dispatches TextChanged.
 */
#include "kor/KORVidCtlLineEditor.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidCtlLineEditor, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlLineEditorSYPMetaClassBuilder", &KORVidCtlLineEditor::CreateSYPMetaClassBuilder),
     true);
}

KORSYPEvent* KORVidCtlLineEditor::TextChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlLineEditor>("TextChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlLineEditor::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlLineEditor;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlLineEditor", "KORVidCtl");
  builder->AddProperty<C>("Text", &C::GetText, &C::SetText);
  builder->AddEvent("TextChanged", &C::TextChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlLineEditor::KORVidCtlLineEditor(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

KORVidCtlLineEditor* KORVidCtlLineEditor::CreateEditor(KORBaseUnknown* iParent, const KORString& iName) {
  return new KORVidCtlLineEditor(iParent, iName);
}

// Does not dispatch TextChanged, so a handler of that event can set the text here without setting
// it off again.
void KORVidCtlLineEditor::SetText(const KORUnicodeString& iText) {
  KORVidControlRules::Assign(this, _text, iText, "Text");
}

bool KORVidCtlLineEditor::UserType(const KORUnicodeString& iText) {
  if (!KORVidControlRules::AcceptUserAction(this, "type", iText.str())) return false;
  // TextChanged goes out when Assign reports a change; typing the text already held is still
  // accepted and returns true.
  if (KORVidControlRules::Assign(this, _text, iText, "Text")) DispatchEvent(TextChanged());
  return true;
}
