#pragma once
// Message catalogs: msg/<locale>/<catalog>.json on the resource path, a flat JSON object of
// key to text (docs/message-catalogs.md). A key missing from the locale's catalog is taken from
// the English one. Each file is read once per process, at first need, so lookups work during
// the static initialisation of another library. A file that is malformed, larger than
// kMaxFileSize, nested too deep or holding a key twice (KORJsonCheck) is reported (file and
// line or JSON path) once and counts as missing.
#include <cstddef>

#include "kor/KORUnicodeString.h"

class KORVidWidget;

class KORMsgCatalog {
 public:
  static constexpr std::size_t kMaxFileSize = 1 << 20;

  static KORUnicodeString BuildMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                       const KORUnicodeString& iDefault = KORUnicodeString());
  // False, leaving oText untouched, when neither the locale's nor the English catalog has it.
  static bool FindMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey, KORUnicodeString& oText);
  // Along the widget's resource chain (GetResourceFilename at 0, 1, ... until null or empty):
  // the first catalog that has the key gives the text.
  static KORUnicodeString BuildResourceMessage(const KORVidWidget* iWidget, const KORUnicodeString& iKey,
                                               const KORUnicodeString& iDefault);
};
