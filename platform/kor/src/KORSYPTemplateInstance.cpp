/*
 * Keeps the bindings of one built template in a single block sized up front and listens to the
 * adapters for them. Bind places a binding in the next free slot, starts it, then registers this
 * object once per two-way control and once with the owner, however many bindings share them. A
 * reported change is passed to the bindings in the order they were made. The destructor takes back
 * the same registrations before it ends the bindings.
 */
#include "kor/KORSYPTemplateInstance.h"

#include <new>
#include <utility>

#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORVidCtl.h"

// The block never grows, so bindings keep their addresses. With capacity 0 there is no block, and
// the first Bind is refused.
KORSYPTemplateInstance::KORSYPTemplateInstance(std::size_t iCapacity)
    : _storage(iCapacity ? new std::byte[iCapacity * sizeof(KORSYPBinding)] : nullptr),
      _capacity(static_cast<std::uint32_t>(iCapacity)) {}

KORSYPTemplateInstance::~KORSYPTemplateInstance() {
  // A notification may still be running further up the stack; its flag tells it to stop touching
  // this object.
  if (_destroyed) *_destroyed = true;
  if (_ownerAdapter) _ownerAdapter->RemoveListener(this);
  // ListensFor looks at earlier bindings too, so every registration is removed before the first
  // binding is destroyed.
  for (std::size_t i = 0; i < _count; ++i)
    if (ListensFor(i)) At(i)->ControlAdapter()->RemoveListener(this);
  for (std::size_t i = 0; i < _count; ++i) At(i)->~KORSYPBinding();
}

// True for the first two-way binding of a living control. If bindings 0, 1 and 2 share a control
// and only 0 is one-way, index 1 alone answers true, so the control gets one listener.
bool KORSYPTemplateInstance::ListensFor(std::size_t iIndex) const {
  const KORSYPBinding* binding = At(iIndex);
  KORBaseUnknown* control = binding->PeekControl();
  if (!control || !binding->IsTwoWay()) return false;
  for (std::size_t i = 0; i < iIndex; ++i)
    if (At(i)->IsTwoWay() && At(i)->PeekControl() == control) return false;
  return true;
}

bool KORSYPTemplateInstance::Bind(KORVidCtl* iOwner, KORVidWidget* iControl, const KORSYPPropertyEntry* iControlEntry,
                                  std::string_view iText, const KORSYPBinding::Expression& iExpression,
                                  const KORSYPPropertyEntry* iOwnerEntry, const KORSYPBinding::Rule*& ioRule,
                                  std::string& oFault) {
  if (_count == _capacity) {
    oFault = "more bindings than the style holds";
    return false;
  }
  // The caller keeps ioRule between uses; it is made again only when either end resolves to
  // another property.
  if (!ioRule || ioRule->controlEntry != iControlEntry || ioRule->ownerEntry != iOwnerEntry) {
    // A failure is not kept: each use reports it.
    const KORSYPBinding::Rule* rule =
        KORSYPBinding::MakeRule(iControlEntry, iText, iExpression, iOwnerEntry, iOwner->IsA(), oFault);
    if (!rule) return false;
    ioRule = rule;
  }
  KORSYPIntrospectableAdapter* owner = iOwner->GetIntrospectableAdapter();
  auto* binding = new (_storage.get() + _count * sizeof(KORSYPBinding)) KORSYPBinding(iControl);
  binding->Start(owner, ioRule);
  // Listening starts after the first write, on the control first, as each binding's own did.
  if (ListensFor(_count)) binding->ControlAdapter()->AddListener(this);
  if (!_ownerAdapter) {
    _ownerAdapter = owner;
    _ownerAdapter->AddListener(this);
  }
  ++_count;
  return true;
}

void KORSYPTemplateInstance::PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) {
  PropertyEntryModified(iAdapter, iAdapter->FindProperty(iName), iName);
}

void KORSYPTemplateInstance::PropertyEntryModified(KORSYPIntrospectableAdapter* iAdapter,
                                                   const KORSYPPropertyEntry* iEntry, const char*) {
  if (!iEntry) return;
  bool destroyed = false;
  // Notifications can nest. Each puts its own flag in place and remembers the outer one.
  bool* const outer = std::exchange(_destroyed, &destroyed);
  // Bindings made meanwhile wait for the next change, as listeners added meanwhile do.
  const std::size_t count = _count;
  const bool fromOwner = iAdapter == _ownerAdapter;
  const KORBaseUnknown* control = fromOwner ? nullptr : iAdapter->GetObject();
  for (std::size_t i = 0; i < count && !destroyed; ++i) {
    if (fromOwner)
      At(i)->OwnerModified(_ownerAdapter, iEntry);
    else
      At(i)->ControlModified(_ownerAdapter, control, iEntry);
  }
  // After destruction only locals may be touched, so the outer notification is told through its
  // own flag instead of the member.
  if (!destroyed)
    _destroyed = outer;
  else if (outer)
    *outer = true;
}
