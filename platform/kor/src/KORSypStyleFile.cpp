/*
 * Loads style files on first request and finds styles by class and name. Get keeps one object per
 * file name, Load reads and parses the text, and IndexStyles maps class and style name to the XML
 * node. A file that cannot be used still yields an object, with its fault set and no styles
 * indexed. The recorded line starts turn parser offsets into line numbers for the reports.
 */
#include "KORSypStyleFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "kor/KORFailureReport.h"
#include "kor/KORMetaClass.h"
#include "kor/KORResourcePath.h"

namespace {
constexpr const char kSuffix[] = ".sypstyle";

std::string WithSuffix(const std::string& iName) {
  const std::string suffix = kSuffix;
  // The length is tested first so the subtraction cannot wrap. "main" and "main.sypstyle" both
  // become "main.sypstyle" and share one cache entry.
  const bool has =
      iName.size() >= suffix.size() && iName.compare(iName.size() - suffix.size(), suffix.size(), suffix) == 0;
  return has ? iName : iName + suffix;
}
}  // namespace

const KORSypStyleFile& KORSypStyleFile::Get(const std::string& iFileName) {
  static std::map<std::string, std::unique_ptr<KORSypStyleFile>> files;
  const std::string name = WithSuffix(iFileName);
  auto& slot = files[name];
  // A failed load fills the slot too, so the file is not searched for again. Returned references
  // stay valid as the map grows.
  if (!slot) {
    slot.reset(new KORSypStyleFile(name));
    slot->Load();
  }
  return *slot;
}

KORSypStyleFile::KORSypStyleFile(std::string iName) : _name(std::move(iName)) {}

void KORSypStyleFile::Load() {
  const std::string path = KORResourcePath::Find("styles/" + _name);
  if (path.empty()) {
    _fault = _name + ": style file not found";
    return;
  }
  // Binary mode keeps the bytes unchanged, so parser offsets match the line starts.
  std::ifstream stream(path, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // Filled before parsing, since a parse error already needs LineOf.
  _lineStarts.push_back(0);
  for (size_t i = 0; i < content.size(); ++i)
    if (content[i] == '\n') _lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
  // pugixml parses its own copy, so the local text may go afterwards.
  const pugi::xml_parse_result result = _document.load_buffer(content.data(), content.size());
  if (!result) {
    _fault = _name + ":" + std::to_string(LineOf(result.offset)) + ": malformed XML (" + result.description() + ")";
    _document.reset();
    return;
  }
  IndexStyles();
}

void KORSypStyleFile::IndexStyles() {
  const pugi::xml_node root = _document.document_element();
  if (std::string(root.name()) != "sypstyle") {
    _fault = Describe(root, "the root element must be <sypstyle>");
    return;
  }
  // Structural faults of single styles are reported once, here; the other styles stay usable.
  for (const pugi::xml_node& node : root.children()) {
    // Nodes that are not elements are skipped without a report. Missing attributes read as empty
    // text and fail the check below.
    if (node.type() != pugi::node_element) continue;
    const std::string className = node.attribute("class").value();
    const std::string styleName = node.attribute("name").value();
    if (std::string(node.name()) != "style" || className.empty() || styleName.empty()) {
      KOR_REPORT(Describe(node, "expected <style class=\"...\" name=\"...\">").c_str());
      continue;
    }
    // emplace leaves an existing entry alone, so the first of two equal styles wins.
    if (!_styles[className].emplace(styleName, node).second)
      KOR_REPORT(Describe(node, "duplicate style " + className + "/" + styleName).c_str());
  }
}

int KORSypStyleFile::LineOf(std::ptrdiff_t iOffset) const {
  if (iOffset < 0 || _lineStarts.empty()) return 0;
  return static_cast<int>(std::upper_bound(_lineStarts.begin(), _lineStarts.end(), iOffset) - _lineStarts.begin());
}

std::string KORSypStyleFile::Describe(const pugi::xml_node& iNode, const std::string& iFault) const {
  return _name + ":" + std::to_string(LineOf(iNode.offset_debug())) + ": " + iFault;
}

pugi::xml_node KORSypStyleFile::FindStyle(const KORMetaClass* iClass, const std::string& iStyleName) const {
  // A class that has styles, but none of this name, does not end the search; its bases are still
  // tried.
  for (const KORMetaClass* meta = iClass; meta; meta = meta->GetBase()) {
    auto byClass = _styles.find(meta->GetName());
    if (byClass == _styles.end()) continue;
    auto byName = byClass->second.find(iStyleName);
    if (byName != byClass->second.end()) return byName->second;
  }
  return pugi::xml_node();
}

bool KORSypStyleFile::HasOwnStylesFor(const KORMetaClass* iClass) const {
  return iClass && _styles.count(iClass->GetName()) != 0;
}
