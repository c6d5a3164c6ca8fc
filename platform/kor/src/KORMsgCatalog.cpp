/*
 * Finds message texts by catalog and key, first in the current locale and then in English. Catalog
 * files are read on first use and kept for the life of the process. The Build methods start from
 * the caller's default, which survives because a failed search leaves the output text untouched.
 */
#include "kor/KORMsgCatalog.h"

#include <map>
#include <string>

#include "KORMsgCatalogFile.h"
#include "kor/KORResourcePath.h"
#include "kor/KORVidWidget.h"

namespace {
using Texts = KORMsgCatalogFile::Texts;

const Texts& Catalog(const std::string& iLocale, const std::string& iCatalog) {
  static std::map<std::string, Texts> catalogs;
  const std::string name = "msg/" + iLocale + "/" + iCatalog + ".json";
  auto it = catalogs.find(name);
  // An empty result is kept too, so a missing or refused file is looked up and reported once, not
  // for each message.
  if (it == catalogs.end()) it = catalogs.emplace(name, KORMsgCatalogFile::Read(name)).first;
  return it->second;
}

bool FindIn(const std::string& iLocale, const std::string& iCatalog, const std::string& iKey, KORUnicodeString& oText) {
  const Texts& texts = Catalog(iLocale, iCatalog);
  auto it = texts.find(iKey);
  if (it == texts.end()) return false;
  oText = it->second;
  return true;
}
}  // namespace

bool KORMsgCatalog::FindMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                KORUnicodeString& oText) {
  if (iCatalog.IsEmpty()) return false;
  const std::string& locale = KORResourcePath::GetLocale();
  // With locale "fr" and catalog "X", msg/fr/X.json is searched before msg/en/X.json; the second
  // test avoids searching English twice.
  return FindIn(locale, iCatalog.str(), iKey.str(), oText) ||
         (locale != "en" && FindIn("en", iCatalog.str(), iKey.str(), oText));
}

KORUnicodeString KORMsgCatalog::BuildMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                             const KORUnicodeString& iDefault) {
  KORUnicodeString text = iDefault;
  FindMessage(iCatalog, iKey, text);
  return text;
}

KORUnicodeString KORMsgCatalog::BuildResourceMessage(const KORVidWidget* iWidget, const KORUnicodeString& iKey,
                                                     const KORUnicodeString& iDefault) {
  KORUnicodeString text = iDefault;
  if (!iWidget) return text;
  for (int level = 0;; ++level) {
    const char* catalog = iWidget->GetResourceFilename(level);
    // Goes up one level at a time until a level has no catalog name or its catalog has the key.
    if (!catalog || !*catalog || FindMessage(catalog, iKey, text)) break;
  }
  return text;
}
