#pragma once
// One parsed .sypstyle document, kept for the whole process (private to the toolkit: pugixml
// stays out of the public headers). A file that is missing or malformed is remembered with its
// fault, which each use reports again.
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class KORMetaClass;

class KORSypStyleFile {
 public:
  // The document of "styles/<name>" on the resource path; the ".sypstyle" suffix is optional.
  static const KORSypStyleFile& Get(const std::string& iFileName);

  const std::string& GetName() const { return _name; }
  // Empty when usable, else the report text ("<file>: ..." or "<file>:<line>: ...").
  const std::string& GetFault() const { return _fault; }

  // The style of that name for the class or, failing that, for its nearest base; null when none.
  pugi::xml_node FindStyle(const KORMetaClass* iClass, const std::string& iStyleName) const;
  // Styles written for exactly this class, not for a base.
  bool HasOwnStylesFor(const KORMetaClass* iClass) const;

  // "<file>:<line>: <fault>", the line being the node's.
  std::string Describe(const pugi::xml_node& iNode, const std::string& iFault) const;

 private:
  explicit KORSypStyleFile(std::string iName);
  void Load();
  void IndexStyles();
  int LineOf(std::ptrdiff_t iOffset) const;

  std::string _name;
  std::string _fault;
  pugi::xml_document _document;
  std::vector<std::ptrdiff_t> _lineStarts;
  std::map<std::string, std::map<std::string, pugi::xml_node>> _styles;  // class, then name
};
