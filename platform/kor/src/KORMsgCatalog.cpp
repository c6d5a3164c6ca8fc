/*
 * Finds message texts by catalog and key, first in the process's locale and then in English.
 * Lookups go through FindInCatalog to CatalogsOf, which pairs the two catalogs of a name, and on
 * to Catalog, which has each file read once. Loaded texts are never dropped, so the caches can
 * hold pointers to them.
 */
#include "kor/KORMsgCatalog.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "KORMsgCatalogFile.h"
#include "kor/KORResourcePath.h"
#include "kor/KORVidWidget.h"

namespace {
using Texts = KORMsgCatalogFile::Texts;

// Looked up at every text a template or a control shows: found without building a name.
const Texts& Catalog(std::string_view iLocale, std::string_view iCatalog) {
  static std::map<std::string, std::map<std::string, Texts, std::less<>>, std::less<>> catalogs;  // locale, name
  auto byLocale = catalogs.find(iLocale);
  if (byLocale == catalogs.end())
    byLocale = catalogs.emplace(std::string(iLocale), std::map<std::string, Texts, std::less<>>()).first;
  auto& ofLocale = byLocale->second;
  auto it = ofLocale.find(iCatalog);
  // An empty result is kept as well, so a missing or refused file is looked for and reported only
  // once.
  if (it == ofLocale.end()) {
    const std::string name = "msg/" + std::string(iLocale) + "/" + std::string(iCatalog) + ".json";
    it = ofLocale.emplace(std::string(iCatalog), KORMsgCatalogFile::Read(name)).first;
  }
  return it->second;
}

bool FindIn(const Texts& iTexts, std::string_view iKey, KORUnicodeString& oText) {
  auto it = iTexts.find(iKey);
  if (it == iTexts.end()) return false;
  oText = it->second;
  return true;
}

// The catalogs of one name for the process's locale and for English. Names come mostly as the
// same few literals (resource file names), so the last ones are remembered by address, each hit
// checked against the text.
struct CatalogPair {
  std::string_view name;
  const Texts* locale = nullptr;
  const Texts* english = nullptr;
};

const CatalogPair& CatalogsOf(const char* iCatalog) {
  static std::map<std::string, CatalogPair, std::less<>> byName;
  static std::array<std::pair<const char*, const CatalogPair*>, 32> recent{};
  // The low three address bits are dropped before the modulo: address 0x1008 gives 513 % 32 = slot
  // 1.
  auto& slot = recent[(reinterpret_cast<std::uintptr_t>(iCatalog) >> 3) % recent.size()];
  // The address alone proves nothing, as a buffer may since have been filled with another name. An
  // unused slot holds a null address, which cannot match here because FindInCatalog has already
  // read through iCatalog, so its null second is not followed.
  if (slot.first == iCatalog && slot.second->name == iCatalog) return *slot.second;
  auto it = byName.find(std::string_view(iCatalog));
  if (it == byName.end()) {
    const std::string& locale = KORResourcePath::GetLocale();
    it = byName.emplace(iCatalog, CatalogPair()).first;
    // The name is a view of the map's own key, which outlives the caller's string and does not
    // move. English stays null when it is the locale itself, which saves searching the same texts
    // twice.
    it->second = {it->first, &Catalog(locale, iCatalog), locale == "en" ? nullptr : &Catalog("en", iCatalog)};
  }
  slot = {iCatalog, &it->second};
  return it->second;
}

bool FindInCatalog(const char* iCatalog, std::string_view iKey, KORUnicodeString& oText) {
  if (!*iCatalog) return false;
  const CatalogPair& catalogs = CatalogsOf(iCatalog);
  return FindIn(*catalogs.locale, iKey, oText) || (catalogs.english && FindIn(*catalogs.english, iKey, oText));
}
}  // namespace

bool KORMsgCatalog::FindMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                KORUnicodeString& oText) {
  return FindInCatalog(iCatalog.c_str(), iKey.str(), oText);
}

KORUnicodeString KORMsgCatalog::BuildMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                             const KORUnicodeString& iDefault) {
  KORUnicodeString text = iDefault;
  // A failed search leaves text untouched, so the default is returned.
  FindMessage(iCatalog, iKey, text);
  return text;
}

KORUnicodeString KORMsgCatalog::BuildResourceMessage(const KORVidWidget* iWidget, const KORUnicodeString& iKey,
                                                     const KORUnicodeString& iDefault) {
  if (!iWidget) return iDefault;
  KORUnicodeString text;
  // Each level is searched in both languages before the next one: an English text at level 0 wins
  // over a locale text at level 1. The first null or empty file name ends the search.
  for (int level = 0;; ++level) {
    const char* catalog = iWidget->GetResourceFilename(level);
    if (!catalog || !*catalog) break;
    if (FindInCatalog(catalog, iKey.str(), text)) return text;
  }
  return iDefault;
}
