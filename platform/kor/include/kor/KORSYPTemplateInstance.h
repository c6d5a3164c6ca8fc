#pragma once
// What one applied style leaves behind on its owner: its bindings (event connections live on
// the connected controls, as weak handlers). Destroyed with the owner (before its children) or
// when the owner's style is applied again.
//
// The bindings sit side by side in one block, sized once for the most the style can make. The
// instance listens for them: once on the owner, and once on each control of a two-way binding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "kor/KORSYPBinding.h"
#include "kor/KORSYPPropertyListener.h"

class KORVidCtl;

class KORSYPTemplateInstance : public KORSYPPropertyListener {
 public:
  explicit KORSYPTemplateInstance(std::size_t iCapacity = 0);
  ~KORSYPTemplateInstance() override;
  KORSYPTemplateInstance(const KORSYPTemplateInstance&) = delete;
  KORSYPTemplateInstance& operator=(const KORSYPTemplateInstance&) = delete;

  // Binds by the rule KORSYPBinding::MakeRule makes of these and keeps the binding; false, with
  // the fault, when there is no such rule or the block is full. ioRule is the rule last made
  // for the same attribute: used when made for these entries, else made again and kept there.
  bool Bind(KORVidCtl* iOwner, KORVidWidget* iControl, const KORSYPPropertyEntry* iControlEntry, std::string_view iText,
            const KORSYPBinding::Expression& iExpression, const KORSYPPropertyEntry* iOwnerEntry,
            const KORSYPBinding::Rule*& ioRule, std::string& oFault);
  std::size_t GetBindingCount() const { return _count; }

  // The owner's and the controls' changes, for the bindings made before each.
  void PropertyModified(KORSYPIntrospectableAdapter* iAdapter, const char* iName) override;
  void PropertyEntryModified(KORSYPIntrospectableAdapter* iAdapter, const KORSYPPropertyEntry* iEntry,
                             const char* iName) override;

 private:
  KORSYPBinding* At(std::size_t iIndex) const {
    return std::launder(reinterpret_cast<KORSYPBinding*>(_storage.get() + iIndex * sizeof(KORSYPBinding)));
  }
  // Whether the instance listens on the control of binding iIndex for it: the first two-way
  // binding of each control.
  bool ListensFor(std::size_t iIndex) const;

  // Room for _capacity bindings, of which the first _count live.
  std::unique_ptr<std::byte[]> _storage;
  KORSYPIntrospectableAdapter* _ownerAdapter = nullptr;  // from the first binding on
  std::uint32_t _capacity;
  std::uint32_t _count = 0;
  // While the bindings are told of a change: set when a refresh destroyed this instance, so
  // that the telling stops.
  bool* _destroyed = nullptr;
};
