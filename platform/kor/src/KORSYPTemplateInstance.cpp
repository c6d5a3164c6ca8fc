#include "kor/KORSYPTemplateInstance.h"

KORSYPTemplateInstance::KORSYPTemplateInstance(std::size_t iCapacity) : _bindings(iCapacity) {}

KORSYPTemplateInstance::~KORSYPTemplateInstance() = default;

bool KORSYPTemplateInstance::Bind(KORVidCtl* iOwner, KORVidWidget* iControl, const KORSYPPropertyEntry* iControlEntry,
                                  std::string_view iText, const KORSYPBinding::Expression& iExpression,
                                  const KORSYPPropertyEntry* iOwnerEntry, std::string& oFault) {
  if (_count == _bindings.size()) {
    oFault = "more bindings than the style holds";
    return false;
  }
  std::optional<KORSYPBinding>& slot = _bindings[_count];
  slot.emplace(iOwner, iControl);
  if (!slot->Start(iControlEntry, iText, iExpression, iOwnerEntry, oFault)) {
    slot.reset();
    return false;
  }
  ++_count;
  return true;
}
