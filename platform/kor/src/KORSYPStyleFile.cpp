#include "KORSYPStyleFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "kor/KORFailureReport.h"
#include "kor/KORMetaClass.h"
#include "kor/KORResourcePath.h"

namespace {
constexpr const char kSuffix[] = ".sypstyle";

std::string WithSuffix(const std::string& iName) {
  const std::string suffix = kSuffix;
  const bool has =
      iName.size() >= suffix.size() && iName.compare(iName.size() - suffix.size(), suffix.size(), suffix) == 0;
  return has ? iName : iName + suffix;
}
}  // namespace

std::unique_ptr<KORSYPStyleFile>& KORSYPStyleFile::Slot(const std::string& iName) {
  static std::map<std::string, std::unique_ptr<KORSYPStyleFile>> files;
  return files[iName];
}

const KORSYPStyleFile& KORSYPStyleFile::Get(const std::string& iFileName) {
  const std::string name = WithSuffix(iFileName);
  std::unique_ptr<KORSYPStyleFile>& slot = Slot(name);
  if (slot) return *slot;
  slot.reset(new KORSYPStyleFile(name));
  const std::string path = KORResourcePath::Find("styles/" + name);
  if (path.empty()) {
    slot->_fault = name + ": style file not found";
    return *slot;
  }
  std::ifstream stream(path, std::ios::binary);
  // One byte past the cap is enough to refuse the file without reading all of it.
  std::string content(kMaxFileSize + 1, '\0');
  stream.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (!stream.is_open() || stream.bad()) {
    slot->_fault = name + ": cannot be read (" + path + ")";
    return *slot;
  }
  content.resize(static_cast<std::size_t>(stream.gcount()));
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
  const pugi::xml_parse_result result = _document.load_buffer(iContent.data(), iContent.size());
  if (!result) {
    _fault = _name + ":" + std::to_string(LineOf(result.offset)) + ": malformed XML (" + result.description() + ")";
    _document.reset();
    return;
  }
  _fault = FindCapFault();
  if (!_fault.empty()) {
    _document.reset();
    return;
  }
  IndexStyles();
}

std::string KORSYPStyleFile::FindCapFault() const {
  // Walked without recursion: the document may be nested far past the cap.
  std::size_t elements = 0;
  int depth = 0;
  pugi::xml_node node = _document.first_child();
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

void KORSYPStyleFile::IndexStyles() {
  const pugi::xml_node root = _document.document_element();
  if (std::string(root.name()) != "sypstyle") {
    _fault = Describe(root, "the root element must be <sypstyle>");
    return;
  }
  // Structural faults of single styles are reported once, here; the other styles stay usable.
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string className = node.attribute("class").value();
    const std::string styleName = node.attribute("name").value();
    if (std::string(node.name()) != "style" || className.empty() || styleName.empty()) {
      KOR_REPORT(Describe(node, "expected <style class=\"...\" name=\"...\">").c_str());
      continue;
    }
    if (!_styles[className].emplace(styleName, node).second)
      KOR_REPORT(Describe(node, "duplicate style " + className + "/" + styleName).c_str());
  }
}

int KORSYPStyleFile::LineOf(std::ptrdiff_t iOffset) const {
  if (iOffset < 0 || _lineStarts.empty()) return 0;
  return static_cast<int>(std::upper_bound(_lineStarts.begin(), _lineStarts.end(), iOffset) - _lineStarts.begin());
}

std::string KORSYPStyleFile::Describe(const pugi::xml_node& iNode, const std::string& iFault) const {
  return _name + ":" + std::to_string(LineOf(iNode.offset_debug())) + ": " + iFault;
}

pugi::xml_node KORSYPStyleFile::FindStyle(const KORMetaClass* iClass, const std::string& iStyleName) const {
  for (const KORMetaClass* meta = iClass; meta; meta = meta->GetBase()) {
    auto byClass = _styles.find(meta->GetName());
    if (byClass == _styles.end()) continue;
    auto byName = byClass->second.find(iStyleName);
    if (byName != byClass->second.end()) return byName->second;
  }
  return pugi::xml_node();
}

bool KORSYPStyleFile::HasOwnStylesFor(const KORMetaClass* iClass) const {
  return iClass && _styles.count(iClass->GetName()) != 0;
}
