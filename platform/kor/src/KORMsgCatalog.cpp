#include "kor/KORMsgCatalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "kor/KORFailureReport.h"
#include "kor/KORJsonCheck.h"
#include "kor/KORResourcePath.h"
#include "kor/KORVidWidget.h"

namespace {
using Texts = std::map<std::string, std::string>;

void ReportCatalog(const std::string& iName, int iLine, const std::string& iFault) {
  const std::string condition = iName + ":" + std::to_string(iLine) + ": " + iFault;
  KOR_REPORT(condition.c_str());
}

int LineAt(const std::string& iContent, std::size_t iOffset) {
  const auto end = iContent.begin() + static_cast<std::ptrdiff_t>(std::min(iOffset, iContent.size()));
  return 1 + static_cast<int>(std::count(iContent.begin(), end, '\n'));
}

Texts ReadCatalog(const std::string& iName) {
  Texts texts;
  const std::string path = KORResourcePath::Find(iName);
  if (path.empty()) return texts;
  std::ifstream stream(path, std::ios::binary);
  std::string content(KORMsgCatalog::kMaxFileSize + 1, '\0');
  stream.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(stream.gcount()));
  if (content.size() > KORMsgCatalog::kMaxFileSize) {
    ReportCatalog(iName, 1, "larger than " + std::to_string(KORMsgCatalog::kMaxFileSize) + " bytes; not used");
    return texts;
  }
  const KORJsonCheck check(content);
  if (check.IsMalformed()) {
    const std::size_t at = check.GetMalformedAt();
    ReportCatalog(iName, LineAt(content, at > 0 ? at - 1 : 0), "malformed message catalog");
    return texts;
  }
  if (!check.Passed()) {
    ReportCatalog(iName, 1, check.GetFault() + "; not used");
    return texts;
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(content);
  } catch (const nlohmann::json::exception& error) {
    ReportCatalog(iName, 1, std::string("unreadable message catalog (") + error.what() + ")");
    return texts;
  }
  if (!document.is_object()) {
    ReportCatalog(iName, 1, "a message catalog is a JSON object of texts");
    return texts;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string())
      texts[key] = value.get<std::string>();
    else
      ReportCatalog(iName, 1, "message " + key + " is not a text");
  }
  return texts;
}

const Texts& Catalog(const std::string& iLocale, const std::string& iCatalog) {
  static std::map<std::string, Texts> catalogs;
  const std::string name = "msg/" + iLocale + "/" + iCatalog + ".json";
  auto it = catalogs.find(name);
  if (it == catalogs.end()) it = catalogs.emplace(name, ReadCatalog(name)).first;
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
    if (!catalog || !*catalog || FindMessage(catalog, iKey, text)) break;
  }
  return text;
}
