#pragma once
// A drop-down list of text lines with at most one selected (index -1 when none). Filling it
// (Clear, AddItems, SetLine) never selects a line by itself: an automatic selection would echo
// into a bound index property. See KORVidControlRules.h for how the selection changes.
//
// Properties: "SelectedIndex" (int), "Items" (read-only, the lines joined by '|'), "Text"
// (read-only, the selected line, empty when none), "DisplayText" (shown instead of the selected
// line while not empty: a "modified" state shows without touching the selection, so without an
// echo), "Editable" (read-only, the construction flag). Event "SelectionChanged".
#include <vector>

#include "kor/KORListValKORUnicodeString.h"
#include "kor/KORVidCtl.h"

class KORVidCtlSimpleCombo : public KORVidCtl {
  KOR_DECLARE_METACLASS(KORVidCtlSimpleCombo)
 public:
  // iEditable: the line text may also be typed in (the toolkit's default is false).
  explicit KORVidCtlSimpleCombo(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString(),
                                bool iEditable = false);

  void Clear();
  // Appends every entry, in order, after the lines already there.
  void AddItems(const KORListValKORUnicodeString& iItems);
  // Position -1 (or any position past the last line) appends; 0..count-1 replaces that line's
  // text. The image, the flag and the three texts are accepted for the callers' sake: a line
  // holds text only.
  void SetLine(const KORUnicodeString& iText, const KORString& iImage, int iPosition, bool iFlag,
               const KORUnicodeString& iText2, const KORUnicodeString& iText3, const KORUnicodeString& iText4);

  // An index out of range selects nothing (-1).
  void SetSelectedIndex(int iIndex);
  int GetSelectedIndex() const { return _selected; }
  KORUnicodeString GetSelectedText() const;
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  KORUnicodeString GetLine(int iIndex) const;
  const std::vector<KORUnicodeString>& GetLines() const { return _lines; }
  KORUnicodeString GetItemsText() const;

  void SetDisplayText(const KORUnicodeString& iText);
  const KORUnicodeString& GetDisplayText() const { return _displayText; }
  // What the combo shows: the display text when set, else the selected line.
  KORUnicodeString GetShownText() const;
  bool IsEditable() const { return _editable; }

  // Refused for an index out of range.
  bool UserSelect(int iIndex);

  // "<index>:<shown text>"
  KORUnicodeString GetDumpValue() const override;

  static KORSYPEvent* SelectionChanged();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidCtlSimpleCombo() override = default;

 private:
  void AppendLine(const KORUnicodeString& iText);
  bool Select(int iIndex);

  std::vector<KORUnicodeString> _lines;
  int _selected = -1;
  KORUnicodeString _displayText;
  bool _editable;
};
