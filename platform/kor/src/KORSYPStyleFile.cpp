#include "KORSYPStyleFile.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "kor/KORFailureReport.h"
#include "kor/KORInputFile.h"
#include "kor/KORMetaClass.h"
#include "kor/KORResourcePath.h"

namespace {
constexpr std::string_view kSuffix = ".sypstyle";

std::string WithSuffix(std::string_view iName) {
  return iName.ends_with(kSuffix) ? std::string(iName) : std::string(iName) + std::string(kSuffix);
}

KORSYPTemplateNode::Kind KindOf(std::string_view iTag) {
  if (iTag == "template") return KORSYPTemplateNode::Kind::Template;
  if (iTag == "place") return KORSYPTemplateNode::Kind::Place;
  return KORSYPTemplateNode::Kind::Element;
}
}  // namespace

std::unique_ptr<KORSYPStyleFile>& KORSYPStyleFile::Slot(std::string_view iName) {
  static std::map<std::string, std::unique_ptr<KORSYPStyleFile>, std::less<>> files;
  auto found = files.find(iName);
  if (found == files.end()) found = files.emplace(std::string(iName), nullptr).first;
  return found->second;
}

const KORSYPStyleFile& KORSYPStyleFile::Get(std::string_view iFileName) {
  // Names given with their suffix, as the toolkit's own callers do, are found without a copy.
  std::unique_ptr<KORSYPStyleFile>& slot = iFileName.ends_with(kSuffix) ? Slot(iFileName) : Slot(WithSuffix(iFileName));
  if (slot) return *slot;
  slot.reset(new KORSYPStyleFile(WithSuffix(iFileName)));
  const std::string path = KORResourcePath::Find("styles/" + slot->_name);
  if (path.empty()) {
    slot->_fault = slot->_name + ": style file not found";
    return *slot;
  }
  std::string content;
  if (!KORInputFile::Read(path, {kMaxFileSize}, content, slot->_fault)) return *slot;
  slot->Load(content);
  return *slot;
}

const KORSYPStyleFile& KORSYPStyleFile::Parse(const std::string& iFileName, const std::string& iContent) {
  const std::string name = WithSuffix(iFileName);
  std::unique_ptr<KORSYPStyleFile>& slot = Slot(name);
  slot.reset(new KORSYPStyleFile(name));
  slot->Load(iContent);
  return *slot;
}

KORSYPStyleFile::KORSYPStyleFile(std::string iName) : _name(std::move(iName)) {}

void KORSYPStyleFile::Load(const std::string& iContent) {
  if (iContent.size() > kMaxFileSize) {
    _fault = _name + ": larger than " + std::to_string(kMaxFileSize) + " bytes";
    return;
  }
  _lineStarts.push_back(0);
  for (size_t i = 0; i < iContent.size(); ++i)
    if (iContent[i] == '\n') _lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(iContent.data(), iContent.size());
  if (!result) {
    _fault = _name + ":" + std::to_string(LineOf(result.offset)) + ": malformed XML (" + result.description() + ")";
    return;
  }
  _fault = FindCapFault(document);
  if (_fault.empty()) Compile(document);
  // Compiled nodes keep their lines: the offsets are not needed any more.
  std::vector<std::ptrdiff_t>().swap(_lineStarts);
}

std::string KORSYPStyleFile::FindCapFault(const pugi::xml_document& iDocument) const {
  // Walked without recursion: the document may be nested far past the cap.
  std::size_t elements = 0;
  int depth = 0;
  pugi::xml_node node = iDocument.first_child();
  while (node) {
    if (node.type() == pugi::node_element) {
      ++elements;
      if (elements > kMaxElements) return Describe(node, "more than " + std::to_string(kMaxElements) + " elements");
      if (depth + 1 > kMaxDepth) return Describe(node, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
      for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::strlen(attribute.value()) > kMaxAttributeLength)
          return Describe(node, "attribute " + std::string(attribute.name()) + " longer than " +
                                    std::to_string(kMaxAttributeLength) + " characters");
      }
    }
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node) node = node.next_sibling();
  }
  return {};
}

void KORSYPStyleFile::Compile(const pugi::xml_document& iDocument) {
  const pugi::xml_node root = iDocument.document_element();
  if (std::string(root.name()) != "sypstyle") {
    _fault = Describe(root, "the root element must be <sypstyle>");
    return;
  }
  // Structural faults of single styles are reported once, here; the other styles stay usable.
  std::vector<pugi::xml_node> usable;
  std::set<std::pair<std::string, std::string>> seen;
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string className = node.attribute("class").value();
    const std::string styleName = node.attribute("name").value();
    if (std::string(node.name()) != "style" || className.empty() || styleName.empty()) {
      KOR_REPORT(Describe(node, "expected <style class=\"...\" name=\"...\">").c_str());
      continue;
    }
    if (!seen.emplace(className, styleName).second) {
      KOR_REPORT(Describe(node, "duplicate style " + className + "/" + styleName).c_str());
      continue;
    }
    usable.push_back(node);
  }
  _compiled.reserve(usable.size());
  for (const pugi::xml_node& node : usable) {
    _compiled.push_back(CompileNode(node, KORSYPTemplateNode::Kind::Style));
    _compiled.back().CountContent();
  }
  for (std::size_t i = 0; i < usable.size(); ++i)
    _styles[usable[i].attribute("class").value()].emplace(usable[i].attribute("name").value(), &_compiled[i]);
}

KORSYPTemplateNode KORSYPStyleFile::CompileNode(const pugi::xml_node& iNode, KORSYPTemplateNode::Kind iKind) const {
  KORSYPTemplateNode compiled(iKind, iNode.name(), LineOf(iNode.offset_debug()));
  for (const pugi::xml_attribute& attribute : iNode.attributes())
    compiled.AddAttribute(attribute.name(), attribute.value());
  for (const pugi::xml_node& child : iNode.children())
    if (child.type() == pugi::node_element) compiled.AddChild(CompileNode(child, KindOf(child.name())));
  return compiled;
}

int KORSYPStyleFile::LineOf(std::ptrdiff_t iOffset) const {
  if (iOffset < 0 || _lineStarts.empty()) return 0;
  return static_cast<int>(std::upper_bound(_lineStarts.begin(), _lineStarts.end(), iOffset) - _lineStarts.begin());
}

std::string KORSYPStyleFile::Describe(const pugi::xml_node& iNode, const std::string& iFault) const {
  return Describe(LineOf(iNode.offset_debug()), iFault);
}

std::string KORSYPStyleFile::Describe(int iLine, const std::string& iFault) const {
  return _name + ":" + std::to_string(iLine) + ": " + iFault;
}

const KORSYPTemplateNode* KORSYPStyleFile::FindStyle(const KORMetaClass* iClass, std::string_view iStyleName) const {
  for (const KORMetaClass* meta = iClass; meta; meta = meta->GetBase()) {
    auto byClass = _styles.find(std::string_view(meta->GetName()));
    if (byClass == _styles.end()) continue;
    auto byName = byClass->second.find(iStyleName);
    if (byName != byClass->second.end()) return byName->second;
  }
  return nullptr;
}

bool KORSYPStyleFile::HasOwnStylesFor(const KORMetaClass* iClass) const {
  if (!iClass) return false;
  auto it = _ownStyles.find(iClass);
  if (it == _ownStyles.end())
    it = _ownStyles.emplace(iClass, _styles.find(std::string_view(iClass->GetName())) != _styles.end()).first;
  return it->second;
}
