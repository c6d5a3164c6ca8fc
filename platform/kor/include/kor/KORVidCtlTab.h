#pragma once
// Pages in tabs: the tab's children are its pages, and only the selected page is shown, so user
// actions on the other pages are refused. The selected index is kept as given (a binding may
// select a page before the pages are built); an index with no page shows none. Picking a tab
// is a choice: "SelectionChanged" is raised even when the user picks the current one.
//
// Properties: "SelectedIndex" (int), "Headers" (read-only, the header labels by page joined by
// '|'). Event "SelectionChanged".
#include <map>

#include "kor/KORRef.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidTabHeaderData.h"

class KORVidCtlTab : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlTab)
 public:
  explicit KORVidCtlTab(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetSelectedIndex(int iIndex);
  int GetSelectedIndex() const { return _selected; }

  // The tab takes its own reference and drops the header it replaces; null removes the header.
  void SetHeaderData(int iIndex, KORVidTabHeaderData* iHeader);
  KORVidTabHeaderData* GetHeaderData(int iIndex) const;
  KORUnicodeString GetHeadersText() const;

  bool IsChildShown(const KORVidWidget* iChild) const override;

  // Refused for an index with no page.
  bool UserSelectTab(int iIndex);

  // The selected index.
  KORUnicodeString GetDumpValue() const override { return KORUnicodeString::FromNum(_selected); }

  static KORSYPEvent* SelectionChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlTab() override = default;

 private:
  int _selected = 0;
  std::map<int, KORRef<KORVidTabHeaderData>> _headers;
};
