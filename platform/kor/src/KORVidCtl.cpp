/*
 * Implements a control whose content can be built from a named style. SetCustomStyle records the
 * name, lets the style engine build and then announces the result through TemplateDataUpdated.
 * Named widgets are held weakly in a list sorted by name, which registration keeps in order and
 * lookups search by halves. All of this sits in a state object created on first need.
 */
#include "kor/KORVidCtl.h"

#include <algorithm>

#include "kor/KORDictionary.h"
#include "kor/KORFailureReport.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPStyleEngine.h"
#include "kor/KORSYPTemplateInstance.h"

KOR_DEFINE_METACLASS(KORVidCtl, KORVidWidget, "KOR")

namespace {
// The variable exists so that the registration runs during static initialisation; the comma
// expression merely gives it a value.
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
  if (_template) _template->instance.reset();
}

KORVidCtl::TemplateState& KORVidCtl::Template() {
  if (!_template) _template = std::make_unique<TemplateState>();
  return *_template;
}

const KORString& KORVidCtl::GetTemplateName() const { return _template ? *_template->name : KORNameTable::Intern({}); }

bool KORVidCtl::SetCustomStyle(const char* iStyleFile, const char* iStyleName, const char* iSubStyleName) {
  // Recorded before building, so the name stays set even if the build fails. TemplateDataUpdated
  // is called in that case too.
  Template().name = &KORNameTable::Intern(iStyleName ? iStyleName : "");
  const bool built = KORSYPStyleEngine::Apply(this, iStyleFile, iStyleName, iSubStyleName ? iSubStyleName : "");
  TemplateDataUpdated();
  return built;
}

namespace {
template <class Entries>
auto FindNamed(Entries& iEntries, std::string_view iName) {
  // Compares the text of the interned names, not their addresses. The result is only where the
  // name belongs, so callers must still check for the end and for equality.
  return std::lower_bound(iEntries.begin(), iEntries.end(), iName,
                          [](const auto& entry, std::string_view name) { return entry.first->str() < name; });
}
}  // namespace

KORBaseUnknown* KORVidCtl::PeekNamedObject(std::string_view iName) const {
  if (!_template) return nullptr;
  auto it = FindNamed(_template->namedObjects, iName);
  return it == _template->namedObjects.end() || it->first->str() != iName ? nullptr : it->second.Peek();
}

KORBaseUnknown* KORVidCtl::TryRetrieveSypNamedObject(const KORUnicodeString& iName) const {
  return PeekNamedObject(iName.str());
}

KORBaseUnknown* KORVidCtl::TryRetrieveSypNamedObject(const char* iName) const {
  return PeekNamedObject(iName ? iName : "");
}

// Unlike the Try variants, a miss is reported here, but null is still returned and callers must
// handle it.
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
  NamedObjects& named = Template().namedObjects;
  auto it = FindNamed(named, iName);
  // Registering a name again replaces its widget. A new name goes in at the found position, so "b"
  // lands between "a" and "c" and the order holds.
  if (it != named.end() && it->first->str() == iName)
    it->second = KORBaseUnknown_WR(iObject);
  else
    named.emplace(it, &KORNameTable::Intern(iName), KORBaseUnknown_WR(iObject));
}

void KORVidCtl::ReserveSypNamedObjects(std::size_t iCount) {
  if (iCount == 0) return;
  NamedObjects& named = Template().namedObjects;
  // reserve takes a total, so the names already present are added.
  named.reserve(named.size() + iCount);
}

std::vector<std::string> KORVidCtl::GetSypNamedObjectNames() const {
  std::vector<std::string> names;
  if (!_template) return names;
  // Entries of destroyed widgets stay in the list and are passed over here. The names come out
  // sorted.
  for (const auto& [name, object] : _template->namedObjects)
    if (object.IsAlive()) names.push_back(name->str());
  return names;
}

void KORVidCtl::SetTemplateInstance(std::unique_ptr<KORSYPTemplateInstance> iInstance) {
  // Clearing a control that never had a template must not create the state. Otherwise the
  // assignment destroys the previous instance and its bindings.
  if (!iInstance && !_template) return;
  Template().instance = std::move(iInstance);
}

const char* KORVidCtl::GetResourceFilename(int iLevel) const {
  // Level 0 is this class; higher levels go to the base one lower, so level 1 is the base's own
  // name.
  return iLevel == 0 ? "KORVidCtl" : KORVidWidget::GetResourceFilename(iLevel - 1);
}
