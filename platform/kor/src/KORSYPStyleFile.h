#pragma once
// One parsed .sypstyle document, kept for the whole process (private to the toolkit: pugixml
// stays out of the public headers). A file that is missing, malformed or past one of the caps
// below is remembered with its fault, which each use reports again; nothing of it is built.
#include <cstddef>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class KORMetaClass;

class KORSYPStyleFile {
 public:
  static constexpr std::size_t kMaxFileSize = 1 << 20;
  // Element nesting, <sypstyle> being the first level; the widgets of nested templated controls
  // count on from their owner's level.
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxElements = 10000;
  static constexpr std::size_t kMaxAttributeLength = 4096;

  // The document of "styles/<name>" on the resource path; the ".sypstyle" suffix is optional.
  static const KORSYPStyleFile& Get(const std::string& iFileName);
  // Holds iContent as the document of that name from now on, in place of the file's.
  static const KORSYPStyleFile& Parse(const std::string& iFileName, const std::string& iContent);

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
  explicit KORSYPStyleFile(std::string iName);
  static std::unique_ptr<KORSYPStyleFile>& Slot(const std::string& iName);
  void Load(const std::string& iContent);
  // The first cap the document goes past, with its line; empty when none.
  std::string FindCapFault() const;
  void IndexStyles();
  int LineOf(std::ptrdiff_t iOffset) const;

  std::string _name;
  std::string _fault;
  pugi::xml_document _document;
  std::vector<std::ptrdiff_t> _lineStarts;
  std::map<std::string, std::map<std::string, pugi::xml_node>> _styles;  // class, then name
};
