#include "kor/KORSYPStyleEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KORSYPStyleFile.h"
#include "KORSYPTemplateBuilder.h"
#include "kor/KORFailureReport.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
// Contents being instantiated, outermost first: a style that holds its own class would
// otherwise nest without end.
std::vector<const void*>& ActiveContents() {
  static std::vector<const void*> active;
  return active;
}
}  // namespace

bool KORSYPStyleEngine::Apply(KORVidCtl* iOwner, const char* iStyleFile, const char* iStyleName,
                              const char* iSubStyleName) {
  if (!KOR_CHECK(iOwner)) return false;
  const KORSYPStyleFile& file = KORSYPStyleFile::Get(iStyleFile ? iStyleFile : "");
  if (!file.GetFault().empty()) {
    KOR_REPORT(file.GetFault().c_str());
    return false;
  }
  const std::string styleName = iStyleName ? iStyleName : "";
  const pugi::xml_node style = file.FindStyle(iOwner->GetMetaObject(), styleName);
  if (!style) {
    const std::string fault = file.GetName() + ": no style " + styleName + " for " + iOwner->IsA();
    KOR_REPORT(fault.c_str());
    return false;
  }
  const std::string subStyleName = iSubStyleName ? iSubStyleName : "";
  const pugi::xml_node content =
      subStyleName.empty() ? style : style.find_child_by_attribute("template", "name", subStyleName.c_str());
  if (!content) {
    KOR_REPORT(file.Describe(style, "no template " + subStyleName + " in style " + styleName).c_str());
    return false;
  }
  auto& active = ActiveContents();
  if (std::find(active.begin(), active.end(), content.internal_object()) != active.end()) {
    KOR_REPORT(file.Describe(content, "style " + styleName + " contains itself").c_str());
    return false;
  }
  active.push_back(content.internal_object());
  auto instance = std::make_unique<KORSYPTemplateInstance>();
  KORSYPTemplateBuilder(iOwner, file, *instance).Build(content);
  active.pop_back();
  iOwner->SetTemplateInstance(std::move(instance));
  return true;
}
