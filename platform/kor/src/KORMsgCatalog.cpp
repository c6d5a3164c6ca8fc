#include "kor/KORMsgCatalog.h"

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
  if (byLocale == catalogs.end()) byLocale = catalogs.emplace(std::string(iLocale), std::map<std::string, Texts, std::less<>>()).first;
  auto& ofLocale = byLocale->second;
  auto it = ofLocale.find(iCatalog);
  if (it == ofLocale.end()) {
    const std::string name = "msg/" + std::string(iLocale) + "/" + std::string(iCatalog) + ".json";
    it = ofLocale.emplace(std::string(iCatalog), KORMsgCatalogFile::Read(name)).first;
  }
  return it->second;
}

bool FindIn(std::string_view iLocale, std::string_view iCatalog, std::string_view iKey, KORUnicodeString& oText) {
  const Texts& texts = Catalog(iLocale, iCatalog);
  auto it = texts.find(iKey);
  if (it == texts.end()) return false;
  oText = it->second;
  return true;
}

bool FindInCatalog(std::string_view iCatalog, std::string_view iKey, KORUnicodeString& oText) {
  if (iCatalog.empty()) return false;
  const std::string& locale = KORResourcePath::GetLocale();
  return FindIn(locale, iCatalog, iKey, oText) || (locale != "en" && FindIn("en", iCatalog, iKey, oText));
}
}  // namespace

bool KORMsgCatalog::FindMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                KORUnicodeString& oText) {
  return FindInCatalog(iCatalog.str(), iKey.str(), oText);
}

KORUnicodeString KORMsgCatalog::BuildMessage(const KORUnicodeString& iCatalog, const KORUnicodeString& iKey,
                                             const KORUnicodeString& iDefault) {
  KORUnicodeString text = iDefault;
  FindMessage(iCatalog, iKey, text);
  return text;
}

KORUnicodeString KORMsgCatalog::BuildResourceMessage(const KORVidWidget* iWidget, const KORUnicodeString& iKey,
                                                     const KORUnicodeString& iDefault) {
  if (!iWidget) return iDefault;
  KORUnicodeString text;
  for (int level = 0;; ++level) {
    const char* catalog = iWidget->GetResourceFilename(level);
    if (!catalog || !*catalog) break;
    if (FindInCatalog(catalog, iKey.str(), text)) return text;
  }
  return iDefault;
}
