#pragma once
// The texts of one message catalog file (private to the toolkit; KORMsgCatalog keeps them per
// process). Each fault is reported as "<file>:<line>: <fault>"; a file refused whole gives no
// texts, as a missing one does.
#include <functional>
#include <map>
#include <string>

class KORMsgCatalogFile {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  // The catalog of that name ("msg/en/X.json") on the resource path; none when it is missing.
  static Texts Read(const std::string& iName);
  // iContent read as the catalog of that name.
  static Texts Parse(const std::string& iName, const std::string& iContent);
};
