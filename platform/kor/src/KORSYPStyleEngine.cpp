#include "kor/KORSYPStyleEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KORSYPStyleFile.h"
#include "KORSYPTemplateBuilder.h"
#include "kor/KORFailureReport.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"

namespace {
// Contents being instantiated, outermost first: a style that holds its own class would
// otherwise nest without end.
std::vector<const KORSYPTemplateNode*>& ActiveContents() {
  static std::vector<const KORSYPTemplateNode*> active;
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
  const std::string_view styleName = iStyleName ? iStyleName : "";
  const KORSYPTemplateNode* style = file.FindStyle(iOwner->GetMetaObject(), styleName);
  if (!style) {
    const std::string fault = file.GetName() + ": no style " + std::string(styleName) + " for " + iOwner->IsA();
    KOR_REPORT(fault.c_str());
    return false;
  }
  const std::string_view subStyleName = iSubStyleName ? iSubStyleName : "";
  const KORSYPTemplateNode* content = subStyleName.empty() ? style : style->FindTemplate(subStyleName);
  if (!content) {
    KOR_REPORT(file.Describe(style->GetLine(),
                             "no template " + std::string(subStyleName) + " in style " + std::string(styleName))
                   .c_str());
    return false;
  }
  auto& active = ActiveContents();
  if (std::find(active.begin(), active.end(), content) != active.end()) {
    KOR_REPORT(file.Describe(content->GetLine(), "style " + std::string(styleName) + " contains itself").c_str());
    return false;
  }
  active.push_back(content);
  auto instance = std::make_unique<KORSYPTemplateInstance>(content->GetBindingCount());
  KORSYPTemplateBuilder(iOwner, file, *instance).Build(*content);
  active.pop_back();
  iOwner->SetTemplateInstance(std::move(instance));
  return true;
}
