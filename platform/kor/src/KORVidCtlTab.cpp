/*
 * A tab control that shows the child whose index is selected. Headers live in a separate map keyed
 * by page index, so a page may lack one and a header can be set before its page exists.
 * UserSelectTab is the checked path for a user's pick, while SetSelectedIndex stores the index it
 * is given.
 */
#include "kor/KORVidCtlTab.h"

#include <string>

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidControlRules.h"

KOR_DEFINE_METACLASS(KORVidCtlTab, KORVidCtl, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlTabSYPMetaClassBuilder", &KORVidCtlTab::CreateSYPMetaClassBuilder), true);
}

KORSYPEvent* KORVidCtlTab::SelectionChanged() {
  static KORSYPEvent* event = KORVidControlRules::MakeEvent<KORVidCtlTab>("SelectionChanged");
  return event;
}

KORSYPMetaClassBuilder* KORVidCtlTab::CreateSYPMetaClassBuilder() {
  using C = KORVidCtlTab;
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtlTab", "KORVidCtl");
  builder->AddProperty<C>("SelectedIndex", &C::GetSelectedIndex, &C::SetSelectedIndex);
  builder->AddProperty<C>("Headers", &C::GetHeadersText);
  builder->AddEvent("SelectionChanged", &C::SelectionChanged);
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new C(); });
  return builder;
}

KORVidCtlTab::KORVidCtlTab(KORBaseUnknown* iParent, const KORString& iName) : KORVidCtl(iParent, iName) {}

void KORVidCtlTab::SetSelectedIndex(int iIndex) {
  KORVidControlRules::Assign(this, _selected, iIndex, "SelectedIndex");
}

// The map shares the header through a KORRef; null removes the entry, and removing one that is
// absent returns without notifying.
void KORVidCtlTab::SetHeaderData(int iIndex, KORVidTabHeaderData* iHeader) {
  if (iHeader)
    _headers[iIndex] = KORRef<KORVidTabHeaderData>::Share(iHeader);
  else if (!_headers.erase(iIndex))
    return;
  NotifyProperty("Headers");
}

KORVidTabHeaderData* KORVidCtlTab::GetHeaderData(int iIndex) const {
  auto it = _headers.find(iIndex);
  return it == _headers.end() ? nullptr : it->second.get();
}

KORUnicodeString KORVidCtlTab::GetHeadersText() const {
  KORUnicodeString joined;
  for (int i = 0; i < GetChildCount(); ++i) {
    if (i > 0) joined += "|";
    // A page without a header leaves an empty slot, so positions still match pages: headers A and
    // C on pages 0 and 2 of three give "A||C".
    if (KORVidTabHeaderData* header = GetHeaderData(i)) joined += header->GetLabel();
  }
  return joined;
}

bool KORVidCtlTab::IsChildShown(const KORVidWidget* iChild) const {
  // A null child counts as not shown.
  return iChild && IndexOfChild(iChild) == _selected;
}

bool KORVidCtlTab::UserSelectTab(int iIndex) {
  if (iIndex < 0 || iIndex >= GetChildCount()) return false;
  if (!KORVidControlRules::AcceptUserAction(this, "tab", std::to_string(iIndex))) return false;
  // Read before the change so that a re-pick can be recognised below.
  const int before = GetSelectedIndex();
  SetSelectedIndex(iIndex);
  // A re-pick changes nothing, yet its owner must hear it (a choice may be re-applied).
  if (GetSelectedIndex() == before) NotifyProperty("SelectedIndex");
  DispatchEvent(SelectionChanged());
  return true;
}
