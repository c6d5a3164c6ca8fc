#pragma once
// Base of the layouts: a container whose children each carry the layout's constraints. A child
// placed without constraints (by its constructor or AppendChild) gets the layout's defaults.
#include <memory>
#include <utility>
#include <vector>

#include "kor/KORVidLayConstraints.h"
#include "kor/KORVidWidget.h"

class KORVidLayIterator;

class KORVidLayCollection : public KORVidWidget {
  KOR_DECLARE_METACLASS(KORVidLayCollection)
 public:
  // Takes the child's ownership reference, as AppendChild does, and a copy of the constraints
  // (adding a child already here only replaces its constraints).
  void AddChild(KORVidWidget* iChild, const KORVidLayConstraints& iConstraints);
  // Null for a child placed without constraints or not in this layout.
  const KORVidLayConstraints* GetConstraints(const KORVidWidget* iChild) const;
  KORVidWidget* RemoveChild(KORVidWidget* iChild) override;
  void ReserveChildren(int iCount) override;

  // A new iterator over the children; the caller releases it.
  KORVidLayIterator* CreateIterator() const;

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  KORVidLayCollection(KORBaseUnknown* iParent, const KORString& iName) : KORVidWidget(iParent, iName) {}
  ~KORVidLayCollection() override = default;

 private:
  // In placing order: a layout holds a few children, found by a short walk.
  std::vector<std::pair<const KORVidWidget*, std::unique_ptr<KORVidLayConstraints>>> _constraints;
};
