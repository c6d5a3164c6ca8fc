#pragma once
// A drop-down list of text lines with at most one selected (index -1 when none). Filling it
// (Clear, AddItems, SetLine) never selects a line by itself: an automatic selection would echo
// into a bound index property. See KORVidControlRules.h for how the selection changes.
//
// Properties: "SelectedIndex" (int), "Items" (read-only, the lines joined by '|'), "Text"
// (read-only, the selected line, empty when none), "DisplayText" (shown instead of the selected
// line while not empty: a "modified" state shows without touching the selection, so without an
// echo), "Editable" (read-only, the construction flag). Event "SelectionChanged".
#include <memory>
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
  int GetLineCount() const { return static_cast<int>(GetLines().size()); }
  KORUnicodeString GetLine(int iIndex) const;
  // Valid until the lines change.
  const std::vector<KORUnicodeString>& GetLines() const;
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
  using Lines = std::vector<KORUnicodeString>;
  void AppendLine(const KORUnicodeString& iText);
  bool Select(int iIndex);
  // The combo's own lines, copied from the shared ones before a change.
  Lines& OwnLines();

  // Null while empty; filled by AddItems, the lines other combos filled with the same list share
  // (KORVidCtlSimpleComboLinePool).
  std::shared_ptr<const Lines> _lines;
  KORUnicodeString _displayText;
  int _selected = -1;
  bool _editable;
  bool _linesShared = false;
};
