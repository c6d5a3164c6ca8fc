/*
 * Adds layout constraints to a widget container: a list beside the base class's children pairs a
 * child pointer with its own clone of the constraints. Adding a child stores the constraints and
 * then lets the base class link it, and removing it drops them before the base class unlinks it.
 * Subclasses read them back through GetConstraints.
 */
#include "kor/KORVidLayCollection.h"

#include <algorithm>

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidObservation.h"

KOR_DEFINE_METACLASS(KORVidLayCollection, KORVidWidget, "KOR")

namespace {
template <class Placed>
auto Find(Placed& iPlaced, const KORVidWidget* iChild) {
  return std::find_if(iPlaced.begin(), iPlaced.end(), [iChild](const auto& placed) { return placed.first == iChild; });
}

[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidLayCollectionSYPMetaClassBuilder", &KORVidLayCollection::CreateSYPMetaClassBuilder),
     true);
}  // namespace

// Abstract: templates make its subclasses, never the collection itself.
KORSYPMetaClassBuilder* KORVidLayCollection::CreateSYPMetaClassBuilder() {
  return new KORSYPMetaClassBuilder("KORVidLayCollection", "KORVidWidget");
}

void KORVidLayCollection::AddChild(KORVidWidget* iChild, const KORVidLayConstraints& iConstraints) {
  if (!iChild) return;
  // Asked before linking, because adding a child that is already here only replaces its
  // constraints and announces the placement again.
  const bool alreadyHere = iChild->GetParentWidget() == this;
  // Stored first, so that observers of the placement read the child's constraints.
  if (auto it = Find(_constraints, iChild); it != _constraints.end())
    it->second = iConstraints.Clone();
  else
    _constraints.emplace_back(iChild, iConstraints.Clone());
  if (alreadyHere) {
    if (KORVidObservation::IsObserved()) KORVidObservation::AnnounceChildPlaced(this, iChild);
    return;
  }
  AppendChild(iChild);
  // AppendChild returns nothing, yet it refuses an ancestor of this collection, for example. The
  // parent tells whether the link was made; if not, the constraints stored in advance are taken
  // back.
  if (iChild->GetParentWidget() == this) return;
  if (auto it = Find(_constraints, iChild); it != _constraints.end()) _constraints.erase(it);
}

const KORVidLayConstraints* KORVidLayCollection::GetConstraints(const KORVidWidget* iChild) const {
  auto it = Find(_constraints, iChild);
  return it == _constraints.end() ? nullptr : it->second.get();
}

KORVidWidget* KORVidLayCollection::RemoveChild(KORVidWidget* iChild) {
  // Pointers obtained from GetConstraints for this child are invalid from here on.
  if (auto it = Find(_constraints, iChild); it != _constraints.end()) _constraints.erase(it);
  return KORVidWidget::RemoveChild(iChild);
}

void KORVidLayCollection::ReserveChildren(int iCount) {
  KORVidWidget::ReserveChildren(iCount);
  // The count is of children still to come: with 2 stored and 5 expected, room is made for 7.
  _constraints.reserve(_constraints.size() + static_cast<size_t>(iCount));
}

KORVidLayIterator* KORVidLayCollection::CreateIterator() const { return new KORVidLayIterator(this); }
