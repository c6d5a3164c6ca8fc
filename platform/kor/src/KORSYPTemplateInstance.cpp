#include "kor/KORSYPTemplateInstance.h"

#include <new>

#include "kor/KORVidCtl.h"

KORSYPTemplateInstance::KORSYPTemplateInstance(std::size_t iCapacity)
    : _storage(iCapacity ? new std::byte[iCapacity * sizeof(KORSYPBinding)] : nullptr), _capacity(iCapacity) {}

KORSYPTemplateInstance::~KORSYPTemplateInstance() {
  for (std::size_t i = 0; i < _count; ++i) At(i)->~KORSYPBinding();
}

KORSYPBinding* KORSYPTemplateInstance::At(std::size_t iIndex) const {
  return std::launder(reinterpret_cast<KORSYPBinding*>(_storage.get() + iIndex * sizeof(KORSYPBinding)));
}

bool KORSYPTemplateInstance::Bind(KORVidCtl* iOwner, KORVidWidget* iControl, const KORSYPPropertyEntry* iControlEntry,
                                  std::string_view iText, const KORSYPBinding::Expression& iExpression,
                                  const KORSYPPropertyEntry* iOwnerEntry, const KORSYPBinding::Rule*& ioRule,
                                  std::string& oFault) {
  if (_count == _capacity) {
    oFault = "more bindings than the style holds";
    return false;
  }
  if (!ioRule || ioRule->controlEntry != iControlEntry || ioRule->ownerEntry != iOwnerEntry) {
    // A failure is not kept: each use reports it.
    const KORSYPBinding::Rule* rule =
        KORSYPBinding::MakeRule(iControlEntry, iText, iExpression, iOwnerEntry, iOwner->IsA(), oFault);
    if (!rule) return false;
    ioRule = rule;
  }
  auto* binding = new (_storage.get() + _count * sizeof(KORSYPBinding)) KORSYPBinding(iOwner, iControl);
  binding->Start(ioRule);
  ++_count;
  return true;
}
