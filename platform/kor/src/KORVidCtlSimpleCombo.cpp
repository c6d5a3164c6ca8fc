/*
 * Keeps a combo's lines, its selected index and an optional display text that replaces the
 * selected line where the combo is shown. Lists filled in one go come from a shared pool, and the
 * first edit of such a list swaps in a private copy. Changes made by the program notify property
 * names, while a user's pick passes the control rules and also dispatches SelectionChanged. The
 * index is -1 when nothing is selected.
 */
#include "kor/KORVidCtlSimpleCombo.h"

#include <string>

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"
#include "kor/KORVidCtlSimpleComboLinePool.h"

KOR_DEFINE_METACLASS(KORVidCtlSimpleCombo, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlSimpleComboSYPMetaClassBuilder",
                             &KORVidCtlSimpleCombo::CreateSYPMetaClassBuilder),
     true);
}

KORSYPEvent* KORVidCtlSimpleCombo::SelectionChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlSimpleCombo>("SelectionChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlSimpleCombo::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlSimpleCombo;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlSimpleCombo", "KORVidCtl");
  builder->AddProperty<C>("SelectedIndex", &C::GetSelectedIndex, &C::SetSelectedIndex);
  builder->AddProperty<C>("Items", &C::GetItemsText);
  builder->AddProperty<C>("Text", &C::GetSelectedText);
  builder->AddProperty<C>("DisplayText", &C::GetDisplayText, &C::SetDisplayText);
  builder->AddProperty<C>("Editable", &C::IsEditable);
  builder->AddEvent("SelectionChanged", &C::SelectionChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlSimpleCombo::KORVidCtlSimpleCombo(KORBaseUnknown* iParent, const KORString& iName, bool iEditable)
    : KORVidCtl(iParent, iName), _editable(iEditable) {}

// A combo without a list answers a static empty one, so callers need no null test.
const std::vector<KORUnicodeString>& KORVidCtlSimpleCombo::GetLines() const {
  static const Lines none;
  return _lines ? *_lines : none;
}

// Copy on write: a missing or pooled list is replaced by a private copy before the caller may
// change it. Without this, an edit would show up in other combos holding the same pooled list. The
// swap can end the old list's life, so references taken from GetLines before this call must not be
// used after it.
KORVidCtlSimpleCombo::Lines& KORVidCtlSimpleCombo::OwnLines() {
  if (!_lines || _linesShared) {
    _lines = std::make_shared<Lines>(GetLines());
    _linesShared = false;
  }
  // Made just above or at an earlier change, never shared: not a const object.
  return const_cast<Lines&>(*_lines);
}

void KORVidCtlSimpleCombo::Clear() {
  const bool hadLines = !GetLines().empty();
  _lines.reset();
  _linesShared = false;
  // Listeners are told while the old index is still stored; GetLine answers an empty text for it,
  // as the index now lies outside the list.
  if (hadLines) NotifyProperty("Items");
  Select(-1);
}

void KORVidCtlSimpleCombo::AddItems(const KORListValKORUnicodeString& iItems) {
  if (iItems.Size() == 0) return;
  if (GetLines().empty()) {
    _lines = KORVidCtlSimpleComboLinePool::Share(iItems.Values());
    // Must be set along with the pooled list: OwnLines relies on it before it casts const away.
    _linesShared = true;
  } else {
    Lines& lines = OwnLines();
    lines.insert(lines.end(), iItems.Values().begin(), iItems.Values().end());
  }
  NotifyProperty("Items");
}

void KORVidCtlSimpleCombo::SetLine(const KORUnicodeString& iText, const KORString&, int iPosition, bool,
                                   const KORUnicodeString&, const KORUnicodeString&, const KORUnicodeString&) {
  // A position outside the list means append: with 3 lines, both -1 and 3 add a fourth.
  if (iPosition < 0 || iPosition >= GetLineCount()) return AppendLine(iText);
  // Compared before OwnLines is called, so an unchanged text neither copies a pooled list nor
  // notifies.
  if (GetLines()[static_cast<size_t>(iPosition)] == iText) return;
  OwnLines()[static_cast<size_t>(iPosition)] = iText;
  NotifyProperty("Items");
  // The selected text is derived from the line, so it changes here although the index does not.
  if (iPosition == _selected) NotifyProperty("Text");
}

void KORVidCtlSimpleCombo::AppendLine(const KORUnicodeString& iText) {
  OwnLines().push_back(iText);
  NotifyProperty("Items");
}

bool KORVidCtlSimpleCombo::Select(int iIndex) {
  // Indexes outside the list become -1, so with 3 lines Select(3) clears the selection.
  if (iIndex < 0 || iIndex >= GetLineCount()) iIndex = -1;
  if (!KORVidControlRules::Assign(this, _selected, iIndex, "SelectedIndex")) return false;
  NotifyProperty("Text");
  return true;
}

void KORVidCtlSimpleCombo::SetSelectedIndex(int iIndex) { Select(iIndex); }

KORUnicodeString KORVidCtlSimpleCombo::GetSelectedText() const { return GetLine(_selected); }

KORUnicodeString KORVidCtlSimpleCombo::GetLine(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetLineCount()) return KORUnicodeString();
  return GetLines()[static_cast<size_t>(iIndex)];
}

KORUnicodeString KORVidCtlSimpleCombo::GetItemsText() const {
  KORUnicodeString joined;
  const Lines& lines = GetLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += "|";
    joined += lines[i];
  }
  return joined;
}

void KORVidCtlSimpleCombo::SetDisplayText(const KORUnicodeString& iText) {
  KORVidControlRules::Assign(this, _displayText, iText, "DisplayText");
}

KORUnicodeString KORVidCtlSimpleCombo::GetShownText() const {
  return _displayText.IsEmpty() ? GetSelectedText() : _displayText;
}

bool KORVidCtlSimpleCombo::UserSelect(int iIndex) {
  // A pick outside the list is refused here and leaves the selection alone, whereas Select would
  // clear it.
  if (iIndex < 0 || iIndex >= GetLineCount()) return false;
  if (!KORVidControlRules::AcceptUserAction(this, "select", std::to_string(iIndex))) return false;
  // A re-pick changes nothing, yet its owner must hear it (a choice may be re-applied).
  if (!Select(iIndex)) NotifyProperty("SelectedIndex");
  DispatchEvent(SelectionChanged());
  return true;
}

KORUnicodeString KORVidCtlSimpleCombo::GetDumpValue() const {
  // With "B" selected as the second line this gives "1:B"; a display text "Pick" turns it into
  // "1:Pick".
  return KORUnicodeString::FromNum(_selected) + ":" + GetShownText();
}
