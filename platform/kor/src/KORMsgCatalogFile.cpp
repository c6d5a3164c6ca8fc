/*
 * Turns a JSON catalog file into a map from key to text. Read finds the file on the resource path,
 * loads it under the size cap and passes the content to Parse, which checks its size and form
 * before the JSON library sees it. A fault in the file as a whole is reported and gives an empty
 * map, while a value that is not a string costs only its own entry.
 */
#include "KORMsgCatalogFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "kor/KORFailureReport.h"
#include "kor/KORInputFile.h"
#include "kor/KORJsonCheck.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORResourcePath.h"

namespace {
void ReportCatalog(const std::string& iName, int iLine, const std::string& iFault) {
  const std::string condition = iName + ":" + std::to_string(iLine) + ": " + iFault;
  KOR_REPORT(condition.c_str());
}

int LineAt(const std::string& iContent, std::size_t iOffset) {
  const auto end = iContent.begin() + static_cast<std::ptrdiff_t>(std::min(iOffset, iContent.size()));
  return 1 + static_cast<int>(std::count(iContent.begin(), end, '\n'));
}
}  // namespace

KORMsgCatalogFile::Texts KORMsgCatalogFile::Read(const std::string& iName) {
  const std::string path = KORResourcePath::Find(iName);
  if (path.empty()) return {};
  std::string content, error;
  if (!KORInputFile::Read(path, {KORMsgCatalog::kMaxFileSize}, content, error)) {
    KOR_REPORT((error + "; not used").c_str());
    return {};
  }
  return Parse(iName, content);
}

KORMsgCatalogFile::Texts KORMsgCatalogFile::Parse(const std::string& iName, const std::string& iContent) {
  Texts texts;
  // Checked here too, because Parse can be called with content that did not come through Read.
  if (iContent.size() > KORMsgCatalog::kMaxFileSize) {
    ReportCatalog(iName, 1, "larger than " + std::to_string(KORMsgCatalog::kMaxFileSize) + " bytes; not used");
    return texts;
  }
  const KORJsonCheck check(iContent);
  if (check.IsMalformed()) {
    // The position is 1-based: the offending character itself is not counted.
    const std::size_t at = check.GetMalformedAt();
    ReportCatalog(iName, LineAt(iContent, at > 0 ? at - 1 : 0), "malformed message catalog");
    return texts;
  }
  if (!check.Passed()) {
    ReportCatalog(iName, 1, check.GetFault() + "; not used");
    return texts;
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(iContent);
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
