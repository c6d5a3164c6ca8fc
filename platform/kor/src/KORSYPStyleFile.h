#pragma once
// One .sypstyle file, compiled once for the whole process (private to the toolkit: pugixml stays
// out of the public headers, and its document only lives while the file is compiled). A file
// that is missing, malformed or past one of the caps below is remembered with its fault, which
// each use reports again; nothing of it is built.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KORSYPTemplateNode.h"

class KORMetaClass;

class KORSYPStyleFile {
 public:
  static constexpr std::size_t kMaxFileSize = 1 << 20;
  // Element nesting, <sypstyle> being the first level; the widgets of nested templated controls
  // count on from their owner's level.
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxElements = 10000;
  static constexpr std::size_t kMaxAttributeLength = 4096;

  // The file "styles/<name>" on the resource path; the ".sypstyle" suffix is optional.
  static const KORSYPStyleFile& Get(std::string_view iFileName);
  // Holds iContent as the file of that name from now on, in place of the file's.
  static const KORSYPStyleFile& Parse(const std::string& iFileName, const std::string& iContent);

  const std::string& GetName() const { return _name; }
  // Empty when usable, else the report text ("<file>: ..." or "<file>:<line>: ...").
  const std::string& GetFault() const { return _fault; }

  // The style of that name for the class or, failing that, for its nearest base; null when none.
  const KORSYPTemplateNode* FindStyle(const KORMetaClass* iClass, std::string_view iStyleName) const;
  // Styles written for exactly this class, not for a base.
  bool HasOwnStylesFor(const KORMetaClass* iClass) const;
  // Every usable style, in the file's order.
  const std::vector<KORSYPTemplateNode>& GetStyles() const { return _compiled; }

  // "<file>:<line>: <fault>".
  std::string Describe(int iLine, const std::string& iFault) const;

 private:
  explicit KORSYPStyleFile(std::string iName);
  static std::unique_ptr<KORSYPStyleFile>& Slot(std::string_view iName);
  void Load(const std::string& iContent);
  // The first cap the document goes past, with its line; empty when none.
  std::string FindCapFault(const pugi::xml_document& iDocument) const;
  void Compile(const pugi::xml_document& iDocument);
  KORSYPTemplateNode CompileNode(const pugi::xml_node& iNode, KORSYPTemplateNode::Kind iKind) const;
  std::string Describe(const pugi::xml_node& iNode, const std::string& iFault) const;
  int LineOf(std::ptrdiff_t iOffset) const;

  std::string _name;
  std::string _fault;
  std::vector<std::ptrdiff_t> _lineStarts;
  std::vector<KORSYPTemplateNode> _compiled;
  // Class, then name, to a style of _compiled.
  std::map<std::string, std::map<std::string, const KORSYPTemplateNode*, std::less<>>, std::less<>> _styles;
  // HasOwnStylesFor's answers: asked at every templated control a style makes.
  mutable std::unordered_map<const KORMetaClass*, bool> _ownStyles;
};
