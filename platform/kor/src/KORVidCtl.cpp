#include "kor/KORVidCtl.h"

#include <algorithm>

#include "kor/KORDictionary.h"
#include "kor/KORFailureReport.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPStyleEngine.h"
#include "kor/KORSYPTemplateInstance.h"

KOR_DEFINE_METACLASS(KORVidCtl, KORVidWidget, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidCtlSYPMetaClassBuilder", &KORVidCtl::CreateSYPMetaClassBuilder), true);
}

KORSYPMetaClassBuilder* KORVidCtl::CreateSYPMetaClassBuilder() {
  auto* builder = new KORSYPMetaClassBuilder("KORVidCtl", "KORVidWidget");
  builder->SetCreateFunction([]() -> KORBaseUnknown* { return new KORVidCtl(); });
  return builder;
}

KORVidCtl::KORVidCtl() = default;

KORVidCtl::KORVidCtl(KORBaseUnknown* iParent, const KORString& iName) : KORVidWidget(iParent, iName) {}

KORVidCtl::~KORVidCtl() {
  // Bindings listen on this control and its children: they go first.
  _templateInstance.reset();
}

bool KORVidCtl::SetCustomStyle(const char* iStyleFile, const char* iStyleName, const char* iSubStyleName) {
  _templateName = iStyleName ? iStyleName : "";
  const bool built = KORSYPStyleEngine::Apply(this, iStyleFile, iStyleName, iSubStyleName ? iSubStyleName : "");
  TemplateDataUpdated();
  return built;
}

namespace {
template <class Entries>
auto FindNamed(Entries& iEntries, std::string_view iName) {
  return std::lower_bound(iEntries.begin(), iEntries.end(), iName,
                          [](const auto& entry, std::string_view name) { return entry.first < name; });
}

template <class Entries>
KORBaseUnknown* PeekNamed(const Entries& iEntries, std::string_view iName) {
  auto it = FindNamed(iEntries, iName);
  return it == iEntries.end() || it->first != iName ? nullptr : it->second.Peek();
}
}  // namespace

KORBaseUnknown* KORVidCtl::TryRetrieveSypNamedObject(const KORUnicodeString& iName) const {
  return PeekNamed(_namedObjects, iName.str());
}

KORBaseUnknown* KORVidCtl::TryRetrieveSypNamedObject(const char* iName) const {
  return PeekNamed(_namedObjects, iName ? iName : "");
}

KORBaseUnknown* KORVidCtl::RetrieveSypNamedObject(const KORUnicodeString& iName) const {
  KORBaseUnknown* object = TryRetrieveSypNamedObject(iName);
  if (!object) {
    const std::string condition = "RetrieveSypNamedObject(" + iName.str() + ")";
    KOR_REPORT(condition.c_str());
  }
  return object;
}

void KORVidCtl::RegisterSypNamedObject(std::string_view iName, KORVidWidget* iObject) {
  if (iName.empty() || !iObject) return;
  auto it = FindNamed(_namedObjects, iName);
  if (it != _namedObjects.end() && it->first == iName)
    it->second = KORBaseUnknown_WR(iObject);
  else
    _namedObjects.emplace(it, std::string(iName), KORBaseUnknown_WR(iObject));
}

std::vector<std::string> KORVidCtl::GetSypNamedObjectNames() const {
  std::vector<std::string> names;
  for (const auto& [name, object] : _namedObjects)
    if (object.IsAlive()) names.push_back(name);
  return names;
}

void KORVidCtl::SetTemplateInstance(std::unique_ptr<KORSYPTemplateInstance> iInstance) {
  _templateInstance = std::move(iInstance);
}

const char* KORVidCtl::GetResourceFilename(int iLevel) const {
  return iLevel == 0 ? "KORVidCtl" : KORVidWidget::GetResourceFilename(iLevel - 1);
}
