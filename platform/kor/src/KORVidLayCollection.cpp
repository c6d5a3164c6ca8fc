/*
 * Keeps a layout constraint for each placed child, next to the child list of the base widget.
 * AddChild stores a private clone and then links the child, and RemoveChild drops both.
 */
#include "kor/KORVidLayCollection.h"

#include "kor/KORDictionary.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORVidLayIterator.h"
#include "kor/KORVidObservation.h"

KOR_DEFINE_METACLASS(KORVidLayCollection, KORVidWidget, "KOR")

namespace {
[[maybe_unused]] const bool kBuilderRegistered =
    (KORDictionary::Register("KORVidLayCollectionSYPMetaClassBuilder", &KORVidLayCollection::CreateSYPMetaClassBuilder),
     true);
}

// Abstract: templates make its subclasses, never the collection itself.
KORSYPMetaClassBuilder* KORVidLayCollection::CreateSYPMetaClassBuilder() {
  return new KORSYPMetaClassBuilder("KORVidLayCollection", "KORVidWidget");
}

void KORVidLayCollection::AddChild(KORVidWidget* iChild, const KORVidLayConstraints& iConstraints) {
  if (!iChild) return;
  const bool alreadyHere = iChild->GetParentWidget() == this;
  // Stored first, so that observers of the placement read the child's constraints.
  _constraints[iChild] = iConstraints.Clone();
  // Adding a child again only replaces its constraints: its position stays, but the placement is
  // announced once more.
  if (alreadyHere) {
    if (KORVidObservation::IsObserved()) KORVidObservation::AnnounceChildPlaced(this, iChild);
    return;
  }
  AppendChild(iChild);
  // AppendChild refuses the collection itself or one of its ancestors, so the entry stored above
  // is taken back.
  if (iChild->GetParentWidget() != this) _constraints.erase(iChild);
}

const KORVidLayConstraints* KORVidLayCollection::GetConstraints(const KORVidWidget* iChild) const {
  auto it = _constraints.find(iChild);
  return it == _constraints.end() ? nullptr : it->second.get();
}

KORVidWidget* KORVidLayCollection::RemoveChild(KORVidWidget* iChild) {
  // Erased first, so observers told of the removal no longer find constraints for the child.
  _constraints.erase(iChild);
  return KORVidWidget::RemoveChild(iChild);
}

KORVidLayIterator* KORVidLayCollection::CreateIterator() const { return new KORVidLayIterator(this); }
