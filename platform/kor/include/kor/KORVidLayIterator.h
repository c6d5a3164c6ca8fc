#pragma once
// Walks a layout's children in their order as they were when it was made; children destroyed
// meanwhile are skipped. Reference-counted: whoever asked for it releases it.
#include <vector>

#include "kor/KORBaseUnknown_WR.h"

class KORVidWidget;

class KORVidLayIterator : public KORBaseUnknown {
  KOR_DECLARE_METACLASS(KORVidLayIterator)
 public:
  explicit KORVidLayIterator(const KORVidWidget* iContainer);

  // The next child, null after the last.
  KORVidWidget* Next();

 protected:
  ~KORVidLayIterator() override = default;

 private:
  std::vector<KORBaseUnknown_WR> _children;
  size_t _next = 0;
};
