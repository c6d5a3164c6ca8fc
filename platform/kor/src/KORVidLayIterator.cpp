/*
 * Walks the children a container had when the iterator was made; a null container gives an empty
 * walk.
 */
#include "kor/KORVidLayIterator.h"

#include "kor/KORVidWidget.h"

KOR_DEFINE_METACLASS(KORVidLayIterator, KORBaseUnknown, "KOR")

KORVidLayIterator::KORVidLayIterator(const KORVidWidget* iContainer) {
  for (int i = 0; iContainer && i < iContainer->GetChildCount(); ++i) _children.emplace_back(iContainer->GetChild(i));
}

KORVidWidget* KORVidLayIterator::Next() {
  // Entries that no longer yield an object are skipped, so null means the end.
  while (_next < _children.size())
    if (KORBaseUnknown* child = _children[_next++].Peek()) return static_cast<KORVidWidget*>(child);
  return nullptr;
}
