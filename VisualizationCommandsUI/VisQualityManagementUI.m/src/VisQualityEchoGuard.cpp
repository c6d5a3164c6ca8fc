/*
 * Keeps the names being announced on a stack, pushed and popped around NotifyProperty, and matches
 * setter writes against them by text.
 */
#include "VisQualityEchoGuard.h"

#include <algorithm>

#include "kor/KORVidWidget.h"

void VisQualityEchoGuard::Announce(KORVidWidget* iOwner, const char* iProperty) {
  _announcing.emplace_back(iProperty);
  iOwner->NotifyProperty(iProperty);
  _announcing.pop_back();
}

bool VisQualityEchoGuard::IsEcho(const char* iProperty) const {
  return std::find(_announcing.begin(), _announcing.end(), iProperty) != _announcing.end();
}
