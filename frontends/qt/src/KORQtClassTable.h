#pragma once
// The one table from toolkit classes to their Qt rendering. A widget is rendered by the entry
// of its nearest class in the table, walking up its meta-class chain, so a library class shows
// as what it is built from; a class with no entry on its chain shows as a labelled box of its
// children (and is reported once).
#include <vector>

class KORQtMirror;
class KORQtView;
class KORVidWidget;

class KORQtClassTable {
 public:
  using Factory = KORQtView* (*)(KORVidWidget*, KORQtMirror&);
  struct Entry {
    const char* className;
    const char* shownAs;  // the Qt widget, for documentation and tests
    Factory make;
  };

  static const std::vector<Entry>& Entries();
  // The entry that renders the widget's class, or null when none on its chain.
  static const Entry* Find(const KORVidWidget* iWidget);
  static KORQtView* MakeView(KORVidWidget* iWidget, KORQtMirror& iMirror);
};
